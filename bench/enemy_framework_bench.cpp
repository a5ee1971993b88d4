// The enemy framework in a busy room: 60 melee enemies of the framework's template in an arena,
// deciding, chasing the hero on the navigation mesh and attacking with their clips' events, one frame at a
// time, reported also as simulated time per wall-clock second. A second benchmark times the damage
// pipeline of one hit on a lone enemy, with a frame stepped (untimed) after every 64 hits.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "content/content.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_build_input.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/storage/memory_settings_store.h"
#include "game/account/record/player_info.h"
#include "game/enemies/framework/basic_melee_controller.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/hero/player_status.h"
#include "game/battle_core/stage_info.h"

namespace {

using engine::Vector3;

std::filesystem::path ContentRoot() {
    if (const char* root = std::getenv("CONTENT_ROOT"); root && *root) return root;
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "content" / "data";
}

// A closed arena floor of 16 by 24 units with its navigation mesh, the hero standing in its middle (a body
// on the hero's layer that cannot die here) and a room of framework enemies (60 unless told) around it.
struct BusyRoom {
    engine::MemorySettingsStore settings;
    std::unique_ptr<engine::Engine> engine;
    StageInfo* room = nullptr;
    PlayerStatus* hero = nullptr;

    explicit BusyRoom(int32_t count = 60) {
        engine::EngineConfig config;
        config.settings = &settings;
        config.contentRoot = ContentRoot();
        config.frameTime = 1.0f / 60.0f;
        engine = std::make_unique<engine::Engine>(config);
        content::RegisterContent();
        engine::GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>()->SetAttackType(2);
        engine::NavMeshBuildInput floor;
        floor.AddFloor(Vector3(0.0f, 0.0f, 11.0f), engine::Vector2(16.0f, 24.0f));
        if (!engine::NavMesh::Build(floor)) return;
        auto* heroObject = engine::GameObject::Create("Hero");
        heroObject->tag = "Player";
        heroObject->layer = 11;
        heroObject->transform()->SetPosition(Vector3(0.0f, 0.0f, 11.0f));
        heroObject->AddComponent<engine::Rigidbody>()->isKinematic = true;
        auto* body = heroObject->AddComponent<engine::CapsuleCollider>();
        body->radius = 0.4f;
        body->height = 1.6f;
        body->center = Vector3(0.0f, 0.8f, 0.0f);
        hero = heroObject->AddComponent<PlayerStatus>();
        hero->myMaxHp = hero->myCurrentHp = 2000000000;
        const engine::Prefab* enemy = engine::Resources::LoadPrefab("Enemies/FrameworkMelee");
        if (!enemy) return;
        auto* roomObject = engine::GameObject::Create("BusyRoom");
        room = roomObject->AddComponent<StageInfo>();
        for (int32_t i = 0; i < count; ++i) {
            const int32_t row = i / 10;
            const Vector3 at(-6.0f + 1.3f * static_cast<float>(i % 10), 0.0f,
                             1.0f + 1.5f * static_cast<float>(row) + (row >= 3 ? 7.0f : 0.0f));
            engine::GameObject* e =
                engine::Instantiate(*enemy, at, engine::Quaternion::identity, roomObject->transform());
            auto* status = e->GetComponent<EnemyStatus>();
            status->maxHp = status->currentHp = 2000000000;
            room->AddEnemy(status);
        }
        room->livingEnemyCount = count;
        engine->StepFrames(30);
    }
};

void BM_BusyRoomOfFrameworkEnemies(benchmark::State& state) {
    BusyRoom world;
    if (!world.room) {
        state.SkipWithError("the stage or the enemy template did not load");
        return;
    }
    for (auto _ : state) world.engine->StepFrames(1);
    int32_t moving = 0;
    for (const auto& e : world.room->enemyList)
        if (e && e->state == CharacterStatus::CharacterState::Move) ++moving;
    state.counters["moving_at_end"] = moving;
    // Swings that reached the hero (the hero's stand-in loses each hit's damage).
    state.counters["hero_damage_taken"] =
        static_cast<double>(world.hero->myMaxHp) - static_cast<double>(world.hero->myCurrentHp);
    state.counters["sim_seconds_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BusyRoomOfFrameworkEnemies)->Unit(benchmark::kMicrosecond);

void BM_DamagePipelineHit(benchmark::State& state) {
    // One enemy in the room: the untimed frames between the hits stay cheap.
    BusyRoom world(1);
    if (!world.room) {
        state.SkipWithError("the stage or the enemy template did not load");
        return;
    }
    EnemyStatus* target = EnemyStatus::Of(world.room->enemyList[0].get());
    target->knockbackDis = 0.0f;  // the hit alone, without a push
    // A busy room lands a few dozen hits per frame; the frames between them (untimed) let the hit's
    // sparks and delayed removals run their course, as they do in play, instead of piling up.
    constexpr int32_t kHitsPerFrame = 64;
    int32_t hits = 0;
    for (auto _ : state) {
        target->Damaged(Vector3(0.0f, 0.0f, 1.0f), 1.0f, 100, 4, 0, false, 0.0f);
        if (target->currentHp < 1000000000) target->currentHp = 2000000000;
        if (++hits == kHitsPerFrame) {
            hits = 0;
            state.PauseTiming();
            world.engine->StepFrames(1);
            state.ResumeTiming();
        }
    }
    state.counters["sequences_held"] = static_cast<double>(world.engine->coroutines().heldCount());
}
BENCHMARK(BM_DamagePipelineHit)->Unit(benchmark::kNanosecond);

}  // namespace
