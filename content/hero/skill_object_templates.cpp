/*
 * Builds the objects behind the hero's random skills in two ways. RegisterSkillObjectTemplates
 * ties resource paths to builder functions, which put the collider, body and script on an empty
 * root. BuildSkillManager instead makes live objects at once: a manager with two rings of circles
 * that start hidden. Both use the same kind of hit volume, a trigger sphere with a kinematic
 * rigidbody on kHeroShotLayer. The judgment sword manager depends on the sword's own template,
 * which it loads by path.
 */
#include <cmath>
#include <string>

#include "content/hero/hero_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/battle_core/rotator.h"
#include "game/hero/info_slot_manager.h"
#include "game/hero/player_skill_objects.h"
#include "game/hero/roata_elemental_manager.h"
#include "game/hero/skill_manager.h"

namespace content::hero {

namespace {

using engine::GameObject;

// A flying skill object's hit volume: a trigger sphere on the hero's shot layer, moved kinematically.
engine::SphereCollider* FlyingBody(GameObject& root, float radius) {
    root.layer = kHeroShotLayer;
    auto* body = root.AddComponent<engine::SphereCollider>();
    body->radius = radius;
    body->isTrigger = true;
    root.AddComponent<engine::Rigidbody>()->isKinematic = true;
    // Returned so that the caller can store it in its script's myCollider.
    return body;
}

}  // namespace

void RegisterSkillObjectTemplates() {
    engine::RegisterTemplate("SkillEffect/62", [](GameObject& root) {
        engine::SphereCollider* body = FlyingBody(root, 0.8f);
        root.AddComponent<PlayerWindCutter>()->myCollider = body;
    });
    engine::RegisterTemplate("SkillEffect/63", [](GameObject& root) {
        engine::SphereCollider* body = FlyingBody(root, 0.4f);
        auto* bolt = root.AddComponent<PlayerFireBolt>();
        bolt->myCollider = body;
        bolt->skillEffect = GameObject::Create("Bolt", root.transform());
        bolt->hitEffect = GameObject::Create("Hit", root.transform());
    });
    engine::RegisterTemplate("SkillEffect/64", [](GameObject& root) { root.AddComponent<PlayerIceNova>(); });
    engine::RegisterTemplate("SkillEffect/JudgmentSword",
                             [](GameObject& root) { root.AddComponent<PlayerSwordJudgment>(); });
    engine::RegisterTemplate("SkillEffect/71", [](GameObject& root) {
        // The load runs inside the builder, not during registration, and the sword's path is
        // registered just above, so it is known by then.
        root.AddComponent<PlayerSwordJudgmentManager>()->swordPrefab =
            engine::Resources::LoadPrefab("SkillEffect/JudgmentSword");
    });
    for (const char* path : {"SkillEffect/Skill69", "SkillEffect/Skill70", "SkillEffect/Skill72"})
        engine::RegisterTemplate(path, [](GameObject&) {});
}

}  // namespace content::hero

namespace content::hero {

namespace {

// A ring of eight circles at radius 1.6: the 1-, 2- and 4-pair layout places opposite pairs a quarter
// turn apart, then the diagonals; the 3-pair layout spaces six circles a sixth of a turn apart.
engine::GameObject* BuildRing(const char* name, bool sword) {
    constexpr float kRadius = 1.6f;
    // The order matters because smaller layouts use the front of the list: two entries give 0 and
    // 180, four add 90 and 270, and all eight add the diagonals.
    constexpr float kDegrees[8] = {0, 180, 90, 270, 45, 225, 135, 315};
    constexpr float kDegrees3[6] = {0, 180, 60, 240, 120, 300};
    engine::GameObject* ring = GameObject::Create(name);
    auto* manager = ring->AddComponent<RoataElementalManager>();
    // Degrees run from +z towards +x: 0 gives (0, 0, 1.6) and 90 gives (1.6, 0, 0).
    const auto at = [](float degrees) {
        const float r = degrees * 3.14159265f / 180.0f;
        return engine::Vector3(kRadius * std::sin(r), 0.0f, kRadius * std::cos(r));
    };
    // The three lists are filled in step, so one index gives a circle's place, its trail's place
    // and its turn about y.
    for (float d : kDegrees) {
        manager->circlesPositions.push_back(at(d));
        manager->circlesTrailPositions.push_back(at(d));
        manager->rotateAngles.push_back(engine::Vector3(0.0f, d, 0.0f));
    }
    for (float d : kDegrees3) {
        manager->circles3Positions.push_back(at(d));
        manager->circles3TrailPositions.push_back(at(d));
        manager->rotate3Angles.push_back(engine::Vector3(0.0f, d, 0.0f));
    }
    for (size_t i = 0; i < manager->circles.size(); ++i) {
        GameObject* circle = GameObject::Create(
            std::string(sword ? "Sword" : "Elemental") + std::to_string(i), ring->transform());
        circle->layer = kHeroShotLayer;
        auto* body = circle->AddComponent<engine::SphereCollider>();
        body->radius = 0.4f;
        body->isTrigger = true;
        circle->AddComponent<engine::Rigidbody>()->isKinematic = true;
        // Neighbours in the list, which face each other on the ring, share a type: indices 0 and 1
        // give 0, 2 and 3 give 1.
        circle->AddComponent<Elemental>()->elementalType = static_cast<int32_t>(i / 2);
        circle->SetActive(false);
        manager->circles[i] = circle;
        if (!sword) {
            GameObject* trail = GameObject::Create("Trail" + std::to_string(i), ring->transform());
            manager->trails[i] = trail;
        }
    }
    ring->AddComponent<Rotator>()->x = sword ? 1.5f : 1.0f;
    // The ring and its circles are switched off separately, so a circle shows only once both have
    // been activated.
    ring->SetActive(false);
    return ring;
}

}  // namespace

SkillManager* BuildSkillManager(InfoSlotManager* statusRow) {
    GameObject* holder = GameObject::Create("SkillManager");
    // The holder stays inactive while the fields are filled and is switched on last, so the
    // manager is not active with its rings or status row unset.
    holder->SetActive(false);
    auto* skills = holder->AddComponent<SkillManager>();
    skills->elemental = BuildRing("Elementals", false);
    skills->elementalsword = BuildRing("Swords", true);
    skills->infoSlotManager =
        statusRow
            ? statusRow
            : GameObject::Create("InfoSlotManager", holder->transform())->AddComponent<InfoSlotManager>();
    holder->SetActive(true);
    return skills;
}

}  // namespace content::hero
