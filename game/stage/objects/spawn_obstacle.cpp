/*
 * Rolls how much of an obstacle group stands and fits the parts that depend on it. OnObstacle
 * switches the group on and calls RandomSetObstacle, which branches on type. For types 0 and 1 one
 * drawn obstacleCount drives the visible elements, the box collider, the navigation blocker and
 * the shadow, so these agree with each other. Type 2 rolls place by place and leaves collider,
 * blocker and shadow untouched.
 */
#include "game/stage/objects/spawn_obstacle.h"

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/box_collider.h"
#include "engine/rendering/renderer.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

void SpawnObstacle::OnObstacle() {
    gameObject()->SetActive(true);
    RandomSetObstacle();
}

void SpawnObstacle::OffObstacle() {
    gameObject()->SetActive(false);
}

void SpawnObstacle::RandomSetObstacle() {
    const int32_t elements = static_cast<int32_t>(obstacleArr.size());
    switch (type) {
        case 0: {
            // Pairs: the first `obstacleCount` pairs stand.
            obstacleCount = engine::Random::Range(0, elements / 2);
            for (int32_t i = 0; i < elements; ++i)
                Show(obstacleArr[static_cast<size_t>(i)], i / 2 < obstacleCount);
            // Only the size entries, 1 and 3, are read here, so the centre stays put. With the
            // default tables two pairs give a collider width of 2.2 + 3.3 * 2 = 8.8 and a blocker
            // width of 1 + 3.5 * 2 = 8.
            const auto& c = typeColliderInfo[0];
            const auto& o = typeObstacleInfo[0];
            const float n = static_cast<float>(obstacleCount);
            if (boxCollider) {
                engine::Vector3 size = boxCollider->size;
                size.x = c[1] + c[3] * n;
                boxCollider->size = size;
            }
            if (navMeshObstacle) navMeshObstacle->size.x = o[1] + o[3] * n;
            if (shadow) shadow->SetLocalScale(engine::Vector3(2.0f * n + 1.5f, 1.0f, 1.5f));
            break;
        }
        case 1: {
            // A row: elements 1 to `obstacleCount` stand beside element 0.
            obstacleCount = elements > 2 ? engine::Random::Range(1, elements - 1) : std::max(elements - 1, 0);
            for (int32_t i = 1; i < elements; ++i)
                Show(obstacleArr[static_cast<size_t>(i)], i <= obstacleCount);
            const auto& c = typeColliderInfo[1];
            const auto& o = typeObstacleInfo[1];
            const float n = static_cast<float>(obstacleCount);
            if (boxCollider) {
                engine::Vector3 center = boxCollider->center;
                engine::Vector3 size = boxCollider->size;
                // The default centre shifts by half of what the width gains, so one end stays
                // fixed. For a count of 2 the centre is 1 - 1.65 = -0.65 and the width 4.5 + 3.3 =
                // 7.8, which puts the right edge at 3.25, as it is for any other count.
                center.x = c[0] + c[2] * n;
                size.x = c[1] + c[3] * n;
                boxCollider->center = center;
                boxCollider->size = size;
            }
            if (navMeshObstacle) {
                navMeshObstacle->center.x = o[0] + o[2] * n;
                navMeshObstacle->size.x = o[1] + o[3] * n;
            }
            if (shadow) {
                shadow->SetLocalPosition(engine::Vector3(n * 0.5f - 3.0f, -0.93f, 0.0f));
                shadow->SetLocalScale(engine::Vector3(n + 1.5f, 1.0f, 1.5f));
            }
            break;
        }
        case 2: {
            // Places of stone or water: the leading `swapIdx` places hold one of them or nothing, every
            // further element stands at even odds.
            const size_t places = std::max(obstacleArr.size(), waterArr.size());
            for (size_t i = 0; i < places; ++i) {
                const engine::Ref<engine::GameObject> stone =
                    i < obstacleArr.size() ? obstacleArr[i] : nullptr;
                const engine::Ref<engine::GameObject> water = i < waterArr.size() ? waterArr[i] : nullptr;
                if (static_cast<int32_t>(i) < swapIdx) {
                    // A single roll serves both tests, so stone and water exclude each other: 30
                    // in 100 for stone, 30 for water and 40 for an empty place.
                    tempNum = engine::Random::Range(0, 100);
                    Show(stone, tempNum < 30);
                    Show(water, tempNum >= 30 && tempNum < 60);
                } else {
                    // Two separate rolls, so a place can show stone, water, both or neither.
                    Show(stone, engine::Random::Range(0, 100) < 50);
                    Show(water, engine::Random::Range(0, 100) < 50);
                }
            }
            break;
        }
        default:
            break;
    }
}

void SpawnObstacle::UpdateObstacleMaterial(const std::shared_ptr<engine::Material>& material) {
    for (const auto& mesh : obstacleMeshes)
        if (mesh) mesh->SetSharedMaterial(material);
}

void SpawnObstacle::UpdateWaterMaterial(const std::shared_ptr<engine::Material>& material) {
    for (const auto& mesh : waterMeshes)
        if (mesh) mesh->SetSharedMaterial(material);
}
