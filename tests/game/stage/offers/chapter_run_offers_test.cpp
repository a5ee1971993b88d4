// A whole chapter stage played headless: the first pick, the angel in rooms 5 and 15, the devil after
// the elite room 10 and the boss in room 20.
#include <gtest/gtest.h>

#include "engine/storage/player_prefs.h"
#include "game/hero/skill_manager.h"
#include "game/stage/offers/offer_colliders.h"
#include "tests/game/stage/offers/offer_fixture.h"

namespace stage_test {
namespace {

class ChapterRunTest : public OfferTest {
protected:
    // Walks the hero through the open exit gate of the room in play.
    bool LeaveRoom() {
        const int32_t before = game->currentStage;
        if (game->isAngelStage) {
            // The angel room's exit zone lies outside the hero's small-room bounds in this arena (the
            // hero is put back at the room's start before it reaches the zone): leave the way the zone
            // would.
            game->MoveToNextStage();
        } else {
            const engine::Vector3 zone =
                game->chapterMapGate[1]->transform()->position() + engine::Vector3(0, 0, 1);
            PlayerStatus::instance->transform()->SetPosition(zone);
        }
        return RunUntil(
            [&] {
                return game->currentStage == before + 1 && !game->fadePanel->activeSelf() &&
                       (game->gameState == GameState::Start || game->gameState == GameState::Clear);
            },
            600);
    }
};

TEST_F(ChapterRunTest, TwentyRoomsWithTheAngelsTheDevilAndTheBoss) {
    // The first pick came with the hero's entry.
    ASSERT_EQ(SkillManager::instance->acquiredSkillList.size(), 1u);
    PlayerStatus& hero = *PlayerStatus::instance;
    hero.StatSlot(20)->statusBasic = 2000;
    hero.SetPlayerMaxHp(false);
    int32_t angels = 0;
    for (int32_t room = 1; room <= 20; ++room) {
        ASSERT_TRUE(LeaveRoom()) << "into room " << room;
        ASSERT_EQ(game->currentStage, room);
        if (room == 5 || room == 15) {
            ASSERT_TRUE(game->isAngelStage) << room;
            ASSERT_TRUE(WalkOnto(*game->angel, [&] { return ui->angelPanel->activeSelf(); })) << room;
            Angel& angel = *ui->angelPanel->GetComponent<Angel>();
            const int32_t skill = angel.skillIdx;
            const int32_t level = hero.playerSkills[static_cast<size_t>(skill)];
            angel.SelectAngelSkillButton1();
            EXPECT_EQ(hero.playerSkills[static_cast<size_t>(skill)], level + 1) << room;
            EXPECT_FALSE(ui->OnUIPanel);
            ++angels;
            continue;
        }
        EXPECT_FALSE(game->isAngelStage) << room;
        KillRoom();
        // A level-up that came with the room's last kill.
        StepSeconds(0.5f);
        TakePick();
        if (room == 20) break;
        ASSERT_EQ(game->gameState, GameState::Clear) << room;
        if (room == 10) {
            ASSERT_TRUE(game->devil->gameObject()->activeSelf());
            ASSERT_TRUE(RunUntil([&] { return game->devil->boxCollider->enabled(); }, 120));
            ASSERT_TRUE(WalkOnto(*game->devil, [&] { return ui->devilPanel->activeSelf(); }));
            const int32_t maxHp = hero.MaxHp();
            // The bargain takes 20 points of the base maximum HP's percentage; read with an offer that
            // does not change the maximum HP itself (skill 3, attack speed).
            Devil& devil = *ui->devilPanel->GetComponent<Devil>();
            devil.skillIdx = 3;
            devil.SelectDevillSkillButton1();
            EXPECT_EQ(hero.MaxHp(), maxHp - 2000 * 20 / 100);
            EXPECT_GT(hero.MaxHp(), 1);
            EXPECT_EQ(hero.devilCount, 1);
        }
    }
    EXPECT_EQ(angels, 2);
    EXPECT_EQ(game->gameState, GameState::End);
    // Level-ups on the way, each answered (some within the fights).
    EXPECT_GE(hero.level, 3);
    EXPECT_FALSE(SkillChoiceOpen());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("OnAngelPanel", 0), 0);
}

}  // namespace
}  // namespace stage_test
