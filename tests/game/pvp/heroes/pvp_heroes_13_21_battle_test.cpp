// Heroes 13 to 21 in the battle scene as the game loads it: models under their units, controllers,
// physics and the opponent's AI. Every hero's active fires in a fight on the lane.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/pvp/battle/pvp_game_manager.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/heroes/pvp_hero18.h"
#include "game/pvp/skills/pvp_buff_manager.h"
#include "game/pvp/skills/pvp_hero.h"
#include "game/pvp/skills/pvp_hero_registry.h"
#include "game/pvp/units/pvp_hero_status.h"
#include "tests/support/engine_test.h"
#include "tests/support/player_info_test_access.h"

namespace {

// Plays heroes 13 to 21 in the loaded battle scene, with real frames driving units, physics and
// the opponent. The constructor fills a persistent player record before the scene loads, since the
// battle starts from that record. Both tests then follow one order: wait for the buff choice,
// select a buff, wait for the Start state, queue heroes, and poll until something has been seen.
// The polling lambdas also act on the battle, topping up castles and units on each call so that
// nobody falls before the check.
class PvpHeroes13To21BattleTest : public test_support::EngineTest {
protected:
    PvpHeroes13To21BattleTest() {
        content::RegisterContent();
        DataManager::Create();
        engine::GameObject* record = engine::GameObject::Create("PlayerInfo");
        // The record has to outlive the scene change below; as an ordinary scene object it would
        // go when PVP_Stage loads.
        engine::DontDestroyOnLoad(record);
        player = record->AddComponent<PlayerInfo>();
        PlayerInfoTestAccess::Edit(*player).userNickname = "Me";
        PlayerInfoTestAccess::Edit(*player).pvp_point = 1200;
        PvpVsInfo vs;
        vs.user_nickname = "Rival";
        vs.pvp_point = 1300;
        vs.hero_index = std::vector<int32_t>{18, 19, 20, 21};
        vs.hero_skin = std::vector<int32_t>{0, 0, 0, 0};
        vs.hero_chroma = std::vector<int32_t>{0, 0, 0, 0};
        vs.hero_combat = std::vector<int32_t>{0, 0, 0, 0};
        PlayerInfoTestAccess::Edit(*player).pvp_vs_info = vs;
        // Entries 0 to 21 get their own index as heroIdx, which covers the highest hero number
        // used here, 21.
        for (int32_t hero = 0; hero < 22; ++hero)
            PlayerInfoTestAccess::Edit(*player).userHeroInfo[hero].heroIdx = hero;
        engine::SceneManager::LoadScene("PVP_Stage");
        StepFrames(2);
        // Read two frames after the load. It can still be null, so both tests assert it before
        // touching the battle.
        manager = PvpGameManager::Current();
    }
    // The registry is reached through static calls and outlives the fixture, so its entries would
    // otherwise carry over into the next test.
    ~PvpHeroes13To21BattleTest() override { PvpHeroRegistry::Clear(); }

    PlayerInfo* player = nullptr;
    PvpGameManager* manager = nullptr;
};

TEST_F(PvpHeroes13To21BattleTest, EveryHerosActiveFiresInAFightOnTheLane) {
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(RunUntil([&] { return manager->buffManager->isOpen; }, 600));
    // A buff can be selected once the choice is open, hence the wait before it; the Start state is
    // awaited after it.
    manager->buffManager->SelectBuff(0, true);
    ASSERT_TRUE(RunUntil([&] { return manager->gameState == PvpGameState::Start; }, 120));
    // The opponent's AI buys nothing of its own here; both castles hold out for the whole fight.
    manager->otherPlayerInfo->myGold = -1000000;
    // The opponent's four heroes are the ones listed in vs.hero_index; 13 to 17 fight on the
    // player's side.
    const struct {
        int32_t hero;
        bool isMine;
    } roster[] = {{13, true},  {14, true},  {15, true},  {16, true}, {17, true},
                  {18, false}, {19, false}, {20, false}, {21, false}};
    for (const auto& r : roster)
        (r.isMine ? manager->myPlayerInfo : manager->otherPlayerInfo)->summonQueue.push_back(r.hero);
    // Indexed by hero number, so it needs 22 slots although just 13 to 21 are used. An entry is
    // never set back to false, because an active may be over again by the next poll.
    std::array<bool, 22> fired{};
    auto observe = [&] {
        manager->myPlayerInfo->myCastleHp = manager->otherPlayerInfo->myCastleHp = 1000000000;
        for (const auto& r : roster) {
            PvpHeroStatus* unit = (r.isMine ? manager->myPlayerInfo : manager->otherPlayerInfo)->Hero(r.hero);
            if (!unit || !unit->pvpHero) continue;
            // Keep the fighters alive: the test is about their actives, not who wins.
            if (unit->isLiving) unit->myCurrentHp = 100000000;
            // The cast to PvpHero18 further down relies on the hero number being tested first in
            // the same condition.
            PvpHero* skill = unit->pvpHero.get();
            if (skill->isOnActive) fired[static_cast<size_t>(r.hero)] = true;
            // Hero 17 shields the most wounded of its side, not always itself.
            if (r.isMine && unit->isOnHero17Active) fired[17] = true;
            if (r.hero == 18 && static_cast<PvpHero18*>(skill)->myPassive) fired[18] = true;
        }
        for (const auto& r : roster)
            if (!fired[static_cast<size_t>(r.hero)]) return false;
        return true;
    };
    // The result is kept rather than asserted at once, so that a timeout first names the heroes
    // that never fired.
    const bool all = RunUntil(observe, 60 * 150);
    for (const auto& r : roster) EXPECT_TRUE(fired[static_cast<size_t>(r.hero)]) << "hero " << r.hero;
    EXPECT_TRUE(all);
}

TEST_F(PvpHeroes13To21BattleTest, HeroSixteensAreaFlagsTheMeleeEnemyAttackingItAndItsDeathReleasesIt) {
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(RunUntil([&] { return manager->buffManager->isOpen; }, 600));
    manager->buffManager->SelectBuff(0, true);
    ASSERT_TRUE(RunUntil([&] { return manager->gameState == PvpGameState::Start; }, 120));
    manager->otherPlayerInfo->myGold = -1000000;
    manager->myPlayerInfo->summonQueue.push_back(16);
    manager->otherPlayerInfo->summonQueue.push_back(3);  // melee: it fights from inside the area
    // Declared outside the lambda because the checks after the wait use them; they are null until
    // the queued units have been summoned.
    PvpHeroStatus* hero16 = nullptr;
    PvpHeroStatus* melee = nullptr;
    const bool flagged = RunUntil(
        [&] {
            manager->myPlayerInfo->myCastleHp = manager->otherPlayerInfo->myCastleHp = 1000000000;
            hero16 = manager->myPlayerInfo->Hero(16);
            melee = manager->otherPlayerInfo->Hero(3);
            for (PvpHeroStatus* unit : {hero16, melee})
                if (unit && unit->isLiving) unit->myCurrentHp = 100000000;
            return melee && melee->inHero16Passive;
        },
        60 * 60);
    ASSERT_TRUE(flagged);
    ASSERT_NE(hero16, nullptr);
    // The death of hero 16 releases the unit its area flagged, though the unit stands where it was.
    hero16->myCurrentHp = 1;
    // The top-up lambda no longer runs, so the health of 1 set above stands and this hit is fatal.
    hero16->Damaged(-1, 1.0f, PvpHeroStatus::kSkillHit, 100000000, 0, 0, 0);
    ASSERT_FALSE(hero16->isLiving);
    EXPECT_FALSE(melee->inHero16Passive);
}

}  // namespace
