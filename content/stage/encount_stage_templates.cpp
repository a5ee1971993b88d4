/*
 * Registers the builders that make the encounter room and its coin. Building the room creates an
 * inactive monster group and a disabled coin spawner, puts the goblin in the group, and then links
 * goblin, spawner, room information and room component to one another. The coin is registered
 * beside the room because the spawner loads it by its path while the room is being built.
 */
#include "content/stage/encount_stage_templates.h"

#include "content/enemies/framework_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/physics/sphere_collider.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/encount_enemy_status.h"
#include "game/enemies/framework/gold_goblin_controller.h"
#include "game/stage/objects/encount_stage.h"
#include "game/stage/objects/encount_stage_room.h"

namespace content::stage {

namespace {

void BuildEncountGold(engine::GameObject& root) {
    // The pick-up trigger is turned on when the coin lands.
    auto* trigger = root.AddComponent<engine::SphereCollider>();
    trigger->radius = 0.3f;
    trigger->isTrigger = true;
    trigger->SetEnabled(false);
    auto* gold = root.AddComponent<EncountGold>();
    gold->enterCollider = trigger;
}

void BuildEncountStage(engine::GameObject& root) {
    auto* room = root.AddComponent<StageInfo>();
    room->size = 1;
    // The goblin waits in the hidden monster group: the run shows the group when the room is played,
    // and the goblin's own 20-second timer starts only then.
    engine::GameObject* monsters = engine::GameObject::Create("Monsters", root.transform());
    monsters->SetActive(false);
    room->monsterParent = monsters;

    engine::GameObject* spawner = engine::GameObject::Create("EncountStageManager", root.transform());
    auto* shower = spawner->AddComponent<EncountStageManager>();
    shower->goldPrefab = engine::Resources::LoadPrefab(kEncountGoldPath);
    shower->SetEnabled(false);

    // Without the goblin's prefab the room is still built, only with nothing in its monster group.
    if (const engine::Prefab* prefab = engine::Resources::LoadPrefab(enemies::kGoldGoblinPath)) {
        engine::GameObject* goblin = engine::Instantiate(*prefab, monsters->transform());
        goblin->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 2.0f));
        if (auto* status = goblin->GetComponent<EncountEnemyStatus>()) {
            room->AddEnemy(status);
            shower->encountEnemyStatuses.emplace_back(status);
        }
        // The controller receives the spawner's object, not the component on it.
        if (auto* controller = goblin->GetComponent<GoldGoblinController>())
            controller->encountStageManager = spawner;
    }
    // Read after the goblin has been added: the number is a snapshot of the list's size and does
    // not follow later additions.
    room->livingEnemyCount = static_cast<int32_t>(room->enemyList.size());

    auto* driver = root.AddComponent<EncountStageRoom>();
    driver->stageInfo = room;
    driver->goldSpawner = shower;
}

}  // namespace

void RegisterEncountStageTemplates() {
    engine::RegisterTemplate(kEncountGoldPath, BuildEncountGold);
    engine::RegisterTemplate(kEncountStagePath, BuildEncountStage);
}

}  // namespace content::stage
