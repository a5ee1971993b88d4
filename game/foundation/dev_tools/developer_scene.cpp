/*
 * Hands the engine a builder that creates the developer scene's objects in code and wires their
 * references by hand. The tools object carries the button-driven components and is the parent of
 * the stage counter, while two helpers add the movement and effect tests as objects of their own.
 * Component fields are filled in right after AddComponent, because the components read them later,
 * in Start or in their updates.
 */
#include "game/foundation/dev_tools/developer_scene.h"
#include "game/foundation/dev_tools/developer_scene_buttons.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/dev_tools/asdasd.h"
#include "game/foundation/dev_tools/check_monster.h"
#include "game/foundation/dev_tools/code_test.h"
#include "game/foundation/dev_tools/material_test.h"
#include "game/foundation/dev_tools/qa_manager.h"
#include "game/foundation/dev_tools/sprite_atlas_test.h"
#include "game/foundation/dev_tools/test.h"
#include "game/foundation/dev_tools/test_cam_pts.h"
#include "game/foundation/dev_tools/test_lang.h"
#include "game/foundation/dev_tools/test_move_body.h"

namespace {

void BuildMovementTest() {
    auto* camera = engine::GameObject::Create("Test Camera");
    camera->AddComponent<engine::Camera>();
    auto* follow = camera->AddComponent<TestCam_pts>();

    auto* walker = engine::GameObject::Create("Test Mover");
    walker->transform()->SetPosition(engine::Vector3(0.0f, 1.0f, 0.0f));
    auto* body = walker->AddComponent<engine::Rigidbody>();
    // Nothing built in this scene serves as a floor, so gravity would pull the mover down from its
    // height of 1.
    body->useGravity = false;
    body->constraints = engine::RigidbodyConstraints::FreezeRotation;
    auto* controller = walker->AddComponent<engine::CharacterController>();
    auto* move = walker->AddComponent<TestMove>();
    move->rb = body;
    move->controller = controller;
    // The two tests refer to each other: TestMove::test flips the camera's isfixupdate together
    // with its own isFixed, and the camera reads the mover's z.
    move->testcam = follow;
    follow->follow_target = walker->transform();
    // This is the same transform TestCam_pts::Awake falls back to, so the result does not depend
    // on whether Awake has already run.
    follow->my_t = camera->transform();
}

void BuildEffectTests() {
    auto* grid = engine::GameObject::Create("Material Test");
    // The 50 by 50 copies cover x 40 to 89 and z 0 to 49, clear of the mover at x 0 and the beam
    // at x -20.
    grid->transform()->SetPosition(engine::Vector3(40.0f, 0.0f, 0.0f));
    grid->AddComponent<Material_Test>()->clone = engine::Resources::LoadPrefab(DeveloperScene::kRimCubePath);

    auto* beamTarget = engine::GameObject::Create("Beam Target");
    beamTarget->transform()->SetPosition(engine::Vector3(-20.0f, 1.0f, 12.0f));
    auto* beamSource = engine::GameObject::Create("Beam Test");
    beamSource->transform()->SetPosition(engine::Vector3(-20.0f, 1.0f, 0.0f));
    auto* beam = beamSource->AddComponent<Test>();
    beam->target = beamTarget->transform();
    beam->beamStartPrefab = engine::Resources::LoadPrefab(DeveloperScene::kBeamStartPath);
    beam->beamEndPrefab = engine::Resources::LoadPrefab(DeveloperScene::kBeamEndPath);
    beam->beamLineRendererPrefab = engine::Resources::LoadPrefab(DeveloperScene::kBeamLinePath);

    auto* marks = engine::GameObject::Create("Developer Marks");
    marks->AddComponent<asdasd>();
    marks->AddComponent<Sprite_Atlas_Test>();
}

}  // namespace

void DeveloperScene::Register() {
    engine::RegisterScene(std::string(kSceneName), [] {
        engine::GameObject* tools = engine::GameObject::Create<engine::RectTransform>("Developer Tools");
        tools->AddComponent<Test_Lang>();
        tools->AddComponent<Check_Monster>();
        tools->AddComponent<Code_Test>();
        tools->AddComponent<Developer_Scene_Buttons>();
        auto* counter = engine::GameObject::Create<engine::RectTransform>("QA Counter", tools->transform());
        auto* qa = counter->AddComponent<QAManager>();
        // QAManager::Update does nothing while this reference is empty, so the text may be added
        // after the component that writes to it.
        qa->a = counter->AddComponent<engine::Text>();
        BuildMovementTest();
        BuildEffectTests();
    });
}
