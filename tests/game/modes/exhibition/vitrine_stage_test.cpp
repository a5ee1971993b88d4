// The exhibition stage scene, headless, built from the content: the rooms and their enemy values, the
// boss templates, the raid arena of the last boss and the end of the run, which keeps and sends nothing.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "game/enemies/framework/exp_ball.h"
#include "game/enemies/raid/vitrine_dragon_controller.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/hero/joy_stick.h"
#include "game/hero/player_controller.h"
#include "game/modes/exhibition/vitrine_game_manager.h"
#include "game/stage/offers/offer_colliders.h"
#include "game/stage/run/move_stage.h"
#include "game/stage/run/pending_run_result.h"
#include "tests/game/stage/stage_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

class VitrineStageTest : public stage_test::StageTest {
protected:
    VitrineGameManager& LoadVitrine(int32_t difficulty) {
        PlayerInfoTestAccess::Edit(*player).selectedChapterDifficulty = difficulty;
        PlayerInfoTestAccess::Edit(*player).selectedChapterIdx = 0;
        // A strong hero: the tests kill the enemies themselves, but the hero must outlive a room.
        PlayerInfoTestAccess::Status(*player, 20)->statusBasic = 1000000;
        engine::SceneManager::LoadScene("Vitrine_Stage");
        StepFrames(2);
        run = VitrineGameManager::Current();
        EXPECT_NE(run, nullptr);
        game = run;
        return *run;
    }

    bool PassVitrineGate() {
        const int32_t before = run->currentStage;
        PlayerStatus* hero = PlayerStatus::instance;
        if (!hero) return false;
        const MoveStage* zone = run->chapterMapGate[1]->GetComponentInChildren<MoveStage>(true);
        if (!zone) return false;
        hero->transform()->SetPosition(zone->transform()->position() + engine::Vector3(0, -1, 0));
        return RunUntil(
            [&] {
                TakePick();
                return run->currentStage == before + 1 && !run->fadePanel->activeSelf() &&
                       (run->gameState == GameState::Start || run->gameState == GameState::Clear);
            },
            600);
    }

    void ClearRoom(int32_t r) {
        KillRoom();
        ASSERT_TRUE(RunUntil(
            [&] {
                TakePick();
                return run->gameState == GameState::Clear || run->gameState == GameState::End;
            },
            600))
            << "room " << r << " was not cleared";
        RunUntil(
            [&] {
                TakePick();
                for (const auto& ball : run->expBalls)
                    if (ball && ball->isUsed) return false;
                return true;
            },
            600);
    }

    VitrineGameManager* run = nullptr;
};

TEST_F(VitrineStageTest, TheValueSetFollowsTheDifficulty) {
    struct Case {
        int32_t difficulty, set;
        float firstHp;
    };
    for (const Case c : {Case{1000, 0, 3000.0f}, Case{2000, 1, 4000.0f}, Case{3000, 2, 5000.0f}}) {
        VitrineGameManager& vitrine = LoadVitrine(c.difficulty);
        EXPECT_EQ(vitrine.valueSet(), c.set) << c.difficulty;
        EXPECT_EQ(vitrine.chapterHp[0], c.firstHp) << c.difficulty;
        EXPECT_EQ(vitrine.stageInfos.size(), 24u);
        EXPECT_EQ(vitrine.bossStageInfos.size(), 6u);
    }
}

// Thirty rooms at difficulty 2000: the scene's rooms with their sections' values (room 11 still the
// section before), a boss template every fifth room followed by the devil, the raid arena for the last,
// and the end of the run without a devil and without a chapter result kept for the backend.
TEST_F(VitrineStageTest, AWholeRunPlaysTheSectionsBossesAndRaidArena) {
    VitrineGameManager& vitrine = LoadVitrine(2000);
    // A signed-in player's record: the stage core would keep a result for such a player.
    PlayerInfoTestAccess::Edit(*player).userID = 77;
    BeginPlay();
    UIManager* ui = UIManager::instance;
    ASSERT_NE(ui, nullptr);
    for (int32_t r = 1; r <= 30; ++r) {
        ASSERT_TRUE(PassVitrineGate())
            << "room " << r << " stage " << vitrine.currentStage << " state "
            << static_cast<int>(vitrine.gameState) << " hero " << (PlayerStatus::instance != nullptr)
            << " fade " << vitrine.fadePanel->activeSelf();
        ASSERT_EQ(vitrine.currentStage, r);
        StageInfo* room = vitrine.currentStageInfo.get();
        ASSERT_NE(room, nullptr) << r;
        if (r % 5 != 0) {
            EXPECT_EQ(room, vitrine.stageInfos[static_cast<size_t>(r - 1 - r / 5)].get()) << r;
            ASSERT_FALSE(room->enemyList.empty()) << r;
            const int32_t damage = r == 11 ? 700 : (r == 12 ? 700 : -1);
            const int32_t hp = r == 11 ? 5000 : (r == 12 ? 7000 : -1);
            for (const auto& enemy : room->enemyList) {
                if (!enemy) continue;
                if (damage > 0) {
                    EXPECT_EQ(enemy->damage, enemy->isSplit ? damage / 2 : damage) << r;
                    EXPECT_EQ(enemy->maxHp, enemy->isSplit ? hp / 2 : hp) << r;
                }
            }
        } else {
            EXPECT_EQ(room, vitrine.bossStageInfos[static_cast<size_t>(r / 5 - 1)].get()) << r;
            EXPECT_EQ(vitrine.mapRaid->activeSelf(), r == 30) << r;
        }
        if (r == 30) {
            ASSERT_FALSE(room->enemyList.empty());
            EXPECT_NE(room->enemyList[0]->GetComponent<VitrineDragonController>(), nullptr);
            EXPECT_FALSE(vitrine.map21->activeSelf());
        }
        ASSERT_NO_FATAL_FAILURE(ClearRoom(r));
        if (r % 5 == 0 && r < 30) {
            EXPECT_TRUE(vitrine.devil->gameObject()->activeSelf()) << r;
            ui->OffDevilPanel(-1);
        }
        if (r == 12) {
            EXPECT_EQ(vitrine.chapterIdx, 2);
        }
    }
    EXPECT_EQ(vitrine.gameState, GameState::End);
    EXPECT_TRUE(vitrine.endedCleared);
    EXPECT_FALSE(vitrine.devil->gameObject()->activeSelf());
    EXPECT_TRUE(PendingRunResult::LoadAll().empty()) << "the exhibition keeps no result to send";
}

// The hero stops at the gate as in the chapter's rooms: it loses its target and a stick held through the
// gate is let go, so that nothing walks or aims it on while the screen goes black.
TEST_F(VitrineStageTest, TheHeroStopsAtTheGate) {
    VitrineGameManager& vitrine = LoadVitrine(1000);
    BeginPlay();
    ASSERT_TRUE(vitrine.joystick && vitrine.playerController);
    ASSERT_FALSE(vitrine.stageInfos.empty() || vitrine.stageInfos[0]->enemyList.empty());
    vitrine.playerController->target = vitrine.stageInfos[0]->enemyList[0];
    vitrine.joystick->isTouch = vitrine.joystick->isPress = true;
    vitrine.MoveToNextStage();
    EXPECT_EQ(vitrine.gameState, GameState::MoveNextStage);
    EXPECT_FALSE(vitrine.playerController->target);
    EXPECT_FALSE(vitrine.joystick->isTouch);
    EXPECT_FALSE(vitrine.joystick->isPress);
    EXPECT_FALSE(vitrine.playerController->canMove);
    ASSERT_TRUE(RunUntil([&] { return vitrine.gameState == GameState::Start; }, 600));
    EXPECT_EQ(vitrine.currentStageInfo.get(), vitrine.stageInfos[0].get());
}

TEST_F(VitrineStageTest, TheReviveIsFreeAndStandsTheHeroUp) {
    VitrineGameManager& vitrine = LoadVitrine(1000);
    BeginPlay();
    const int32_t rubies = player->Record().userRuby;
    vitrine.OnRubyResurrectionPanel();
    UIManager* ui = UIManager::instance;
    EXPECT_TRUE(ui->rubyResurrectionPanel->activeSelf());
    EXPECT_FALSE(ui->canOpenPause);
    vitrine.TouchRubyResurrectionBUtton();
    EXPECT_FALSE(ui->rubyResurrectionPanel->activeSelf());
    EXPECT_TRUE(ui->canOpenPause);
    EXPECT_EQ(vitrine.gameState, GameState::Start);
    StepSeconds(5.0f);
    EXPECT_NE(vitrine.gameState, GameState::End) << "the stopped countdown ended the run";
    EXPECT_EQ(player->Record().userRuby, rubies);
}

TEST_F(VitrineStageTest, AnUnansweredReviveEndsTheRunAfterItsCountdown) {
    VitrineGameManager& vitrine = LoadVitrine(1000);
    BeginPlay();
    vitrine.OnRubyResurrectionPanel();
    StepSeconds(3.5f);
    EXPECT_NE(vitrine.gameState, GameState::End);
    StepSeconds(1.0f);
    EXPECT_EQ(vitrine.gameState, GameState::End);
    EXPECT_FALSE(UIManager::instance->rubyResurrectionPanel->activeSelf());
}

TEST_F(VitrineStageTest, TheExitGoesBackToTheExhibitionLobby) {
    VitrineGameManager& vitrine = LoadVitrine(1000);
    engine::Time::SetTimeScale(0.0f);
    vitrine.ExitStage();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_NE(ScenesManager::instance, nullptr);
    EXPECT_EQ(ScenesManager::instance->sceneIdx, ScenesManager::kVitrineLobby);
    EXPECT_TRUE(
        RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "Vitrine_Lobby"; }, 3000));
}

}  // namespace
