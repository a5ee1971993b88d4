// The two tower scenes as the content builds them: the hero wears the scene's health bar, the enemies
// of a floor get theirs, the bars float over their owners as the scene's camera sees them, and the
// ultimate button shows the weapon's picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/net/http_client_system.h"
#include "engine/net/scripted_http_transport.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "game/account/backend/http_client.h"
#include "game/backend_api/server_function.h"
#include "game/battle_core/hp_bar.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/encount_enemy_status.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/enemies/framework/exp_ball.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/hero/joy_stick.h"
#include "game/hero/player_hp_bar.h"
#include "game/hero/player_status.h"
#include "game/modes/tower/top_game_manager.h"
#include "game/modes/tower/top_path_game_manager.h"
#include "game/modes/tower/tower_rules.h"
#include "game/stage/camera/follow_cam.h"
#include "game/stage/objects/encount_stage.h"
#include "game/stage/objects/encount_stage_room.h"
#include "game/stage/offers/offer_colliders.h"
#include "game/stage/ui/hp_canvas_manager.h"
#include "game/stage/ui_manager.h"
#include "tests/game/stage/stage_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

using engine::ScriptedReply;

struct TowerScene {
    const char* scene;
    int32_t sceneIdx;
    bool straight;  // the straight tower's manager rather than the live tower's
};

struct Weapon {
    int32_t type;
    const char* picture;
    bool offCentre;  // the crossbow's and the staff's pictures sit at (5, 5)
};

void PrintTo(const TowerScene& tower, std::ostream* out) {
    *out << tower.scene;
}
void PrintTo(const Weapon& weapon, std::ostream* out) {
    *out << "weapon " << weapon.type;
}

// Bars are placed in the frame's late step, and what they follow may still move a little after it
// (an enemy's sequence, the camera's own follow): a bar within a pixel of its spot is over its owner.
void ExpectOver(const engine::Vector3& bar, const engine::Vector3& spot) {
    EXPECT_NEAR(bar.x, spot.x, 1.0f);
    EXPECT_NEAR(bar.y, spot.y, 1.0f);
    EXPECT_EQ(bar.z, 0.0f);
}

constexpr TowerScene kScenes[] = {{"Top_Stage_Path", 10, false}, {"Top_Stage", 6, true}};
constexpr Weapon kWeapons[] = {{3, "BowUltimate", false}, {4, "CrossbowUltimate", true}};

// A tower scene loaded from the content for a hero of a weapon type, the requests on a scripted
// transport, the scene service ending the loading as the scene asks; the hero has entered.
class TowerSceneTest : public stage_test::StageTest,
                       public ::testing::WithParamInterface<std::tuple<TowerScene, Weapon>> {
protected:
    void SetUp() override {
        StageTest::SetUp();
        scripted = &engine::Http().UseScripted();
        scripted->SetReply("/Event/Ranking_Top_Start", ScriptedReply::Ok("\"OK\""));
        engine::GameObject* client = engine::GameObject::Create("HTTPClient");
        engine::DontDestroyOnLoad(client);
        client->AddComponent<HTTPClient>();
        ServerFunction* server = ServerFunction::CreateDefault();
        engine::DontDestroyOnLoad(server->gameObject());
        server->hostInfo.HOST = "https://game.test";
        server->serverFlags.assign(31, false);
        server->serverFlags_2.assign(31, false);
        const auto& [tower, weapon] = GetParam();
        PlayerInfoTestAccess::Edit(*player).userID = 7;
        PlayerInfoTestAccess::Edit(*player).currentHeroIdx = 3;
        PlayerInfoTestAccess::Edit(*player).selected_hero_index = 3;
        PlayerInfoTestAccess::Edit(*player).playerWeaponType = weapon.type;
        PlayerInfoTestAccess::Edit(*player).playerAttackType = PlayerInfo::AttackTypeOfWeapon(weapon.type);
        PlayerInfoTestAccess::Edit(*player).selectedGameMode =
            PlayerInfoTestAccess::Edit(*player).playerAttackType;
        PlayerInfoTestAccess::Edit(*player).topModeCounts.assign(3, 0);
        PlayerInfoTestAccess::Edit(*player).top_ranking.assign(3, 0);
        PlayerInfoTestAccess::Edit(*player).top_floor.assign(3, 0);
        PlayerInfoTestAccess::Edit(*player).userDailyMissionInfo.assign(15, 0);
        PlayerInfoTestAccess::Edit(*player).userWeeklyMissionInfo.assign(10, 0);
        userHeroInfo& hero = PlayerInfoTestAccess::Edit(*player).userHeroInfo[3];
        hero.hasHero = true;
        hero.heroIdx = 3;
        PlayerInfoTestAccess::Status(*player, 20)->statusBasic = 1000000;
        scenes = engine::GameObject::Create("ScenesManager")->AddComponent<ScenesManager>();
        scenes->sceneIdx = tower.sceneIdx;
        engine::SceneManager::LoadScene(tower.scene);
        StepFrames(2);
        tops = TopPathGameManager::Current();
        ASSERT_NE(tops, nullptr);
        ASSERT_EQ(dynamic_cast<TopGameManager*>(tops) != nullptr, tower.straight);
        game = tops;
        // The loading ends, play begins and the hero enters.
        ASSERT_TRUE(RunUntil([] { return SkillChoiceOpen(); }, 600)) << "the hero did not enter";
        hero_ = PlayerStatus::instance;
        ASSERT_NE(hero_, nullptr);
    }

    // The screen point a bar over `owner` takes: 4 units above it, at depth 0.
    engine::Vector3 Over(const engine::Transform& owner) const {
        const engine::Vector3 screen = tops->hpCanvasManager->cam->WorldToScreenPoint(
            owner.position() + engine::Vector3(0.0f, 4.0f, 0.0f));
        return engine::Vector3(screen.x, screen.y, 0.0f);
    }

    bool Straight() const { return std::get<0>(GetParam()).straight; }

    // From the start room into floor 1, whose enemies appear a second after the entry; the live tower's
    // chosen path is made of `path` (from floor 1 on), normal floors after it.
    void EnterFirstFloor(std::vector<int32_t> path = {}) {
        TakePick();
        if (Straight()) {
            tops->MoveToNextStage();
        } else {
            tops->pathTypes[0].fill(tower_rules::kNormal);
            for (size_t i = 0; i < path.size() && i < tops->pathTypes[0].size(); ++i)
                tops->pathTypes[0][i] = path[i];
            tops->SelectPath(0);
            // As the path node's touch does: the map closes with the choice.
            UIManager::instance->OffTopPathPanel();
        }
        ASSERT_TRUE(RunUntil(
            [this] {
                TakePick();
                return tops->currentStage == 1 && tops->gameState == GameState::Start;
            },
            600));
        tops->StartStage();
        StepSeconds(1.2f);
    }

    // Through the open exit of the floor into the next one.
    void WalkToNextFloor() {
        const StageInfo* left = tops->currentStageInfo.get();
        tops->MoveToNextStage();
        ASSERT_TRUE(RunUntil([this, left] { return tops->currentStageInfo.get() != left; }, 120));
        tops->StartStage();
        StepSeconds(1.2f);
    }

    static int32_t Golds(const StageInfo& room) {
        int32_t n = 0;
        for (const ExpBall* ball : room.gameObject()->GetComponentsInChildren<ExpBall>(true))
            n += ball ? 1 : 0;
        return n;
    }

    engine::ScriptedHttpTransport* scripted = nullptr;
    ScenesManager* scenes = nullptr;
    TopPathGameManager* tops = nullptr;
    PlayerStatus* hero_ = nullptr;
};

TEST_P(TowerSceneTest, TheHeroWearsTheScenesBarAndTheButtonTheWeaponsPicture) {
    const Weapon weapon = std::get<1>(GetParam());
    HpCanvasManager* bars = tops->hpCanvasManager.get();
    ASSERT_NE(bars, nullptr);
    PlayerHpBar* sceneBar = bars->playerHpBar.get();
    ASSERT_NE(sceneBar, nullptr);
    EXPECT_EQ(hero_->myHpBar.get(), sceneBar);
    EXPECT_TRUE(sceneBar->gameObject()->activeInHierarchy());
    EXPECT_FLOAT_EQ(sceneBar->FrontWidth(), PlayerHpBar::WidthForMaxHp(hero_->MaxHp()));
    // The bar the hero template carries over its head stays hidden: one bar per hero.
    for (PlayerHpBar* own : hero_->gameObject()->GetComponentsInChildren<PlayerHpBar>(true)) {
        if (own != sceneBar) {
            EXPECT_FALSE(own->gameObject()->activeInHierarchy());
        }
    }

    const engine::Image* button = tops->joystick ? tops->joystick->ultimateImage.get() : nullptr;
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->sprite, nullptr);
    EXPECT_EQ(button->sprite->name, weapon.picture);
    const auto* rect = dynamic_cast<const engine::RectTransform*>(button->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->anchoredPosition() == engine::Vector2(5.0f, 5.0f), weapon.offCentre);
}

TEST_P(TowerSceneTest, TheBarsLieUnderTheInterfaceAndSeeThroughTheFollowCamera) {
    HpCanvasManager* bars = tops->hpCanvasManager.get();
    ASSERT_NE(bars, nullptr);
    ASSERT_NE(bars->cam, nullptr);
    ASSERT_NE(tops->mainCam, nullptr);
    EXPECT_EQ(tops->mainCam->mainCam.get(), bars->cam.get());
    EXPECT_EQ(bars->cam->gameObject(), tops->mainCam->gameObject());
    EXPECT_EQ(bars->hpBarPrefab, engine::Resources::LoadPrefab("UI/EnemyHpBar"));
    // Drawn before the interface (its panels and the sticks come after it on the canvas).
    const engine::Transform* hud = UIManager::instance->transform();
    ASSERT_EQ(bars->transform()->parent(), hud->parent());
    EXPECT_LT(bars->transform()->GetSiblingIndex(), hud->GetSiblingIndex());
    const JoyStick* sticks = tops->joystick.get();
    ASSERT_NE(sticks, nullptr);
    const engine::Transform* stick = sticks->transform();
    while (stick && stick->parent() != hud->parent()) stick = stick->parent();
    ASSERT_NE(stick, nullptr);
    EXPECT_LT(bars->transform()->GetSiblingIndex(), stick->GetSiblingIndex());

    // The hero's bar follows the hero.
    PlayerHpBar* sceneBar = bars->playerHpBar.get();
    StepFrames(1);
    ExpectOver(sceneBar->transform()->position(), Over(*hero_->transform()));
    const engine::Vector3 before = sceneBar->transform()->position();
    hero_->transform()->SetPosition(hero_->transform()->position() + engine::Vector3(3.0f, 0.0f, 0.0f));
    StepFrames(1);
    ExpectOver(sceneBar->transform()->position(), Over(*hero_->transform()));
    EXPECT_NE(sceneBar->transform()->position(), before);
}

TEST_P(TowerSceneTest, TheRoomsWallsKeepTheHeroOnItsFloorAndInTheCamerasView) {
    EnterFirstFloor();
    auto* body = hero_->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    engine::Camera* view = tops->hpCanvasManager->cam.get();
    ASSERT_NE(view, nullptr);
    const engine::Vector3 start = hero_->transform()->position();
    // Pushed hard to each side and forward (the fought floor's exit is shut), the hero stops at a wall
    // with a floor under it, where the follow camera still shows the whole hero.
    const engine::Vector3 pushes[] = {engine::Vector3(30.0f, 0.0f, 0.0f), engine::Vector3(-30.0f, 0.0f, 0.0f),
                                      engine::Vector3(0.0f, 0.0f, 30.0f)};
    for (const engine::Vector3& push : pushes) {
        body->MovePosition(start + push);
        StepFrames(3);
        const engine::Vector3 at = hero_->transform()->position();
        // Sideways a side wall stops the hero; forward it may walk on up the corridor of a cleared floor.
        if (push.x != 0.0f) EXPECT_LT(std::abs(at.x - start.x), 9.0f) << "a side wall stops the hero";
        bool floor = false;
        for (engine::BoxCollider* box : engine::FindObjectsOfType<engine::BoxCollider>(false)) {
            if (!box->enabled() || box->isTrigger.get()) continue;
            const engine::Bounds b = box->bounds();
            floor = floor || (b.max().y <= 0.1f && b.min().x <= at.x && at.x <= b.max().x &&
                              b.min().z <= at.z && at.z <= b.max().z);
        }
        EXPECT_TRUE(floor) << "a floor under the hero at x " << at.x << ", z " << at.z;
        for (const float side : {-0.4f, 0.4f}) {
            const engine::Vector3 seen = view->WorldToViewportPoint(at + engine::Vector3(side, 0.8f, 0.0f));
            EXPECT_GT(seen.x, 0.0f) << "pushed by " << push.x << ", " << push.z;
            EXPECT_LT(seen.x, 1.0f) << "pushed by " << push.x << ", " << push.z;
            EXPECT_GT(seen.y, 0.0f);
            EXPECT_LT(seen.y, 1.0f);
        }
        body->MovePosition(start);
        StepFrames(3);
    }
}

TEST_P(TowerSceneTest, EveryEnemyOfAFloorGetsItsOwnBarOverIt) {
    EnterFirstFloor();
    StageInfo* room = tops->currentStageInfo.get();
    ASSERT_NE(room, nullptr);
    ASSERT_FALSE(room->enemyList.empty());
    HpCanvasManager* bars = tops->hpCanvasManager.get();
    std::set<const HpBar*> given;
    int32_t enemies = 0;
    for (const auto& enemy : room->enemyList) {
        if (!enemy) continue;
        ++enemies;
        const HpBar* bar = enemy->myHpBar.get();
        ASSERT_NE(bar, nullptr) << enemy->gameObject()->name;
        EXPECT_TRUE(bar->isUsing);
        EXPECT_TRUE(given.insert(bar).second) << "two enemies share a bar";
    }
    EXPECT_EQ(bars->UsedCount(), enemies);
    // A bar made from the enemy bar template, over its living enemy.
    StepFrames(1);
    for (const auto& enemy : room->enemyList) {
        if (!enemy || !enemy->living || !enemy->myHpBar->gameObject()->activeInHierarchy()) continue;
        EXPECT_NE(enemy->myHpBar->myRectTransform, nullptr);
        ExpectOver(enemy->myHpBar->transform()->position(), Over(*enemy->transform()));
    }
    // A room change hands every bar back to the pool.
    bars->OffEnemyHpBar();
    EXPECT_EQ(bars->UsedCount(), 0);
}

// An encounter node: the room comes from its template with the gold goblin, the goblin spills gold when
// hit, and the room ends on its countdown, not when the goblin ends: its exit opens at 30 s. The next
// encounter room gets a full countdown of its own.
TEST_P(TowerSceneTest, AnEncounterNodeSpillsGoldAndEndsOnItsCountdown) {
    if (Straight()) GTEST_SKIP() << "the straight tower has no encounter nodes";
    EnterFirstFloor({tower_rules::kEncounter, tower_rules::kEncounter});
    StageInfo* room = tops->currentStageInfo.get();
    ASSERT_NE(room, nullptr);
    auto* driver = room->GetComponent<EncountStageRoom>();
    ASSERT_NE(driver, nullptr) << "not the encounter room template";
    EXPECT_TRUE(driver->started);
    ASSERT_EQ(room->enemyList.size(), 1u);
    auto* goblin = dynamic_cast<EncountEnemyStatus*>(room->enemyList[0].get());
    ASSERT_NE(goblin, nullptr);
    EXPECT_TRUE(goblin->gameObject()->activeInHierarchy());
    ASSERT_NE(UIManager::instance->encountStageTimer, nullptr);
    EXPECT_TRUE(UIManager::instance->encountStageTimer->gameObject()->activeSelf());

    // A bow hero's basic hits count one point each: the sixth spills one gold pick-up.
    ASSERT_FALSE(UIManager::instance->OnUIPanel) << "a panel holds the battle";
    for (int32_t hit = 0; hit < 6; ++hit)
        goblin->Damaged(engine::Vector3::zero, 1.0f, 100, 0, 0, false, 0.0f);
    EXPECT_EQ(goblin->maxDamagedCnt, 6) << "refused hits";
    EXPECT_EQ(Golds(*room), 1);
    EXPECT_EQ(goblin->currentHp, goblin->maxHp);

    // The goblin ends after its 20 s; the room stays closed until its countdown runs out.
    StepSeconds(22.0f);
    EXPECT_FALSE(goblin->living);
    EXPECT_NE(tops->gameState, GameState::Clear);
    ASSERT_TRUE(RunUntil([this] { return tops->gameState == GameState::Clear; }, 600));
    EXPECT_TRUE(driver->ended);
    EXPECT_FALSE(driver->goldSpawner->enabled());
    EXPECT_FALSE(UIManager::instance->encountStageTimer->gameObject()->activeSelf());

    WalkToNextFloor();
    StageInfo* next = tops->currentStageInfo.get();
    ASSERT_NE(next, room);
    ASSERT_NE(next->GetComponent<EncountStageRoom>(), nullptr);
    StepSeconds(5.0f);
    EXPECT_NE(tops->gameState, GameState::Clear) << "the second room's countdown started at 0";
    EXPECT_TRUE(UIManager::instance->encountStageTimer->inStartTimer);
}

// Angel and devil nodes: each is its own prepared room, standing the stage's figure wired to its offer
// panel, and its exit opens on entry.
TEST_P(TowerSceneTest, AngelAndDevilNodesStandTheirFigureInTheirOwnRoom) {
    if (Straight()) GTEST_SKIP() << "the straight tower has no angel or devil nodes";
    ASSERT_NE(tops->angel, nullptr);
    ASSERT_NE(tops->devil, nullptr);
    EXPECT_NE(tops->angel->angel, nullptr);
    EXPECT_NE(tops->devil->devil, nullptr);
    EnterFirstFloor({tower_rules::kAngel, tower_rules::kDevil});
    struct Case {
        StageInfo* room;
        engine::GameObject* figure;
    };
    const Case cases[] = {{tops->angelStageInfo.get(), tops->angel->gameObject()},
                          {tops->devilStageInfo.get(), tops->devil->gameObject()}};
    ASSERT_NE(cases[0].room, cases[1].room);
    for (const Case& c : cases) {
        ASSERT_NE(c.room, nullptr);
        EXPECT_EQ(tops->currentStageInfo.get(), c.room) << tops->currentStage;
        EXPECT_TRUE(c.figure->activeSelf()) << tops->currentStage;
        const engine::Vector3 at = tops->towerMapPos[static_cast<size_t>(tops->currentStage % 10)];
        EXPECT_EQ(c.figure->transform()->position(), at);
        EXPECT_EQ(tops->gameState, GameState::Clear);
        if (&c == &cases[0]) WalkToNextFloor();
    }
    EXPECT_FALSE(tops->angel->gameObject()->activeSelf());
}

// The straight tower: every section boss floor has its room, and the ninth room holds the gold goblin
// at spawn spot 15.
TEST_P(TowerSceneTest, StraightBossFloorsHaveRoomsAndTheNinthRoomItsGoblin) {
    if (!Straight()) GTEST_SKIP() << "the live tower's bosses come from the boss table";
    for (int32_t id : tops->bossIdx) EXPECT_FALSE(TopGameManager::StraightBossPath(id).empty()) << id;
    ASSERT_EQ(tops->bossStageInfos.size(), 1u);
    EXPECT_NE(tops->bossStageInfos[0], nullptr) << "floor 10 has no room";
    ASSERT_EQ(tops->stageInfos.size(), 9u);
    const StageInfo* ninth = tops->stageInfos[8].get();
    ASSERT_NE(ninth, nullptr);
    int32_t goblins = 0;
    for (const auto& enemy : ninth->enemyList) {
        if (!enemy || !enemy->isEncountEnemy) continue;
        ++goblins;
        EXPECT_EQ(enemy->spawnPos, 15);
    }
    EXPECT_EQ(goblins, 1);
}

INSTANTIATE_TEST_SUITE_P(Towers, TowerSceneTest,
                         ::testing::Combine(::testing::ValuesIn(kScenes), ::testing::ValuesIn(kWeapons)),
                         [](const auto& info) {
                             const TowerScene tower = std::get<0>(info.param);
                             return std::string(tower.straight ? "Straight" : "Path") + "Tower" +
                                    std::get<1>(info.param).picture;
                         });

}  // namespace
