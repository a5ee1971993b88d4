/*
 * Keeps a pool of ghost children and shows one per interval. MotionTrail's loop picks a hidden
 * child, hands it the pose source and the fade settings, and switches it on; that runs the ghost's
 * OnEnable, which bakes the mesh and starts the fade. The settings must therefore be written
 * before the child is activated. When the fade ends the ghost switches itself off, which is what
 * marks it free again.
 */
#include "game/stage/effects/motion_trail.h"

#include "engine/core/transform.h"
#include "engine/rendering/mesh_filter.h"
#include "engine/rendering/renderer.h"

void MotionTrailRenderer::OnEnable() {
    StopCoroutine(fade_);
    // The mesh is made once per ghost and baked into again at each reuse.
    if (!BakedMeshResult) BakedMeshResult = std::make_shared<engine::Mesh>("Ghost");
    if (SkinMesh) SkinMesh->BakeMesh(*BakedMeshResult);
    if (auto* filter = gameObject()->GetComponent<engine::MeshFilter>()) filter->SetMesh(BakedMeshResult);
    fade_ = StartCoroutine(Fade());
}

engine::Routine MotionTrailRenderer::Fade() {
    engine::Renderer* renderer = gameObject()->GetComponent<engine::Renderer>();
    double e = 0.0;
    while (true) {
        if (renderer && renderer->material())
            renderer->material()->SetFloat(ValueName, static_cast<float>(e));
        co_await engine::WaitForSeconds(ValueTimeDelay);
        e += static_cast<double>(ValueDetail);
        // A step of 0 or less would never reach the end: such a ghost ends after its first step.
        if (!(e < 1.1) || ValueDetail <= 0.0f) {
            gameObject()->SetActive(false);
            co_return;
        }
    }
}

void MotionTrail::OnEnable() {
    if (!TargetSkinMesh || ValueName.empty()) return;
    StopAllCoroutines();
    StartCoroutine(GhostSequence());
    if (UseLifeTime) StartCoroutine(LifeTimeSequence());
}

engine::Routine MotionTrail::GhostSequence() {
    while (true) {
        PlaceGhost();
        co_await engine::WaitForSeconds(ExportSpeedDelay);
    }
}

engine::Routine MotionTrail::LifeTimeSequence() {
    co_await engine::WaitForSeconds(EffectLifeTime);
    // Stops new ghosts; those already shown finish their fades in their own coroutines.
    StopAllCoroutines();
}

void MotionTrail::PlaceGhost() {
    NeedObject = false;
    // Fixed before the loop, since AddGhost raises the child count while it runs.
    const int32_t limit = transform()->childCount() + 1;
    for (int32_t i = 1; i <= limit; ++i) {
        // Child i does not exist (only the template so far): the copy made now becomes child i and is
        // used, rather than the search running on past it.
        if (i >= transform()->childCount() && !AddGhost()) return;
        NeedObject = CreateTrailMotion(i);
        if (NeedObject) return;
    }
}

bool MotionTrail::AddGhost() {
    if (!ghostPrefab) return false;
    engine::GameObject* ghost = engine::Instantiate(*ghostPrefab, transform());
    ghost->SetActive(false);
    return true;
}

bool MotionTrail::CreateTrailMotion(int32_t ArrayNum) {
    const int32_t count = transform()->childCount();
    if (ArrayNum < count) {
        engine::GameObject* child = transform()->GetChild(ArrayNum)->gameObject();
        if (!child->activeSelf()) {
            engine::Transform* target = TargetSkinMesh ? TargetSkinMesh->transform() : transform();
            child->transform()->SetPositionAndRotation(target->position(), target->rotation());
            if (auto* ghost = child->GetComponent<MotionTrailRenderer>()) {
                ghost->SkinMesh =
                    TargetSkinMesh ? TargetSkinMesh->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
                ghost->ValueName = ValueName;
                ghost->ValueTimeDelay = ValueTimeDelay;
                ghost->ValueDetail = ValueDetail;
            }
            child->SetActive(true);
            return true;
        }
        // With children 0 to 2 and both ghosts busy, child 1 just reports false, child 2 also adds
        // child 3, and PlaceGhost's next step uses it.
        if (ArrayNum < count - 1) return false;
    }
    AddGhost();
    return false;
}
