// Heroes 0 to 12 in the battle scene as the game loads it: models under their units, controllers with
// their skill clips, physics and the opponent's AI. Every hero's active is released in a fight on the
// lane: its counter fills and is spent.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/pvp/battle/pvp_game_manager.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/skills/pvp_buff_manager.h"
#include "game/pvp/skills/pvp_hero.h"
#include "game/pvp/skills/pvp_hero_registry.h"
#include "game/pvp/units/pvp_hero_status.h"
#include "tests/support/engine_test.h"
#include "tests/support/player_info_test_access.h"

namespace {

class PvpHeroes0To12BattleTest : public test_support::EngineTest {
protected:
    PvpHeroes0To12BattleTest() {
        PvpHeroRegistry::Clear();
        content::RegisterContent();
        DataManager::Create();
        engine::GameObject* record = engine::GameObject::Create("PlayerInfo");
        engine::DontDestroyOnLoad(record);
        player = record->AddComponent<PlayerInfo>();
        PlayerInfoTestAccess::Edit(*player).userNickname = "Me";
        PlayerInfoTestAccess::Edit(*player).pvp_point = 1200;
        PvpVsInfo vs;
        vs.user_nickname = "Rival";
        vs.pvp_point = 1300;
        vs.hero_index = std::vector<int32_t>{7, 8, 9, 10, 11, 12};
        vs.hero_skin = std::vector<int32_t>(6, 0);
        vs.hero_chroma = std::vector<int32_t>(6, 0);
        vs.hero_combat = std::vector<int32_t>(6, 0);
        PlayerInfoTestAccess::Edit(*player).pvp_vs_info = vs;
        for (int32_t hero = 0; hero < 22; ++hero)
            PlayerInfoTestAccess::Edit(*player).userHeroInfo[hero].heroIdx = hero;
        engine::SceneManager::LoadScene("PVP_Stage");
        StepFrames(2);
        manager = PvpGameManager::Current();
    }
    ~PvpHeroes0To12BattleTest() override { PvpHeroRegistry::Clear(); }

    PlayerInfo* player = nullptr;
    PvpGameManager* manager = nullptr;
};

TEST_F(PvpHeroes0To12BattleTest, EveryHerosActiveIsReleasedInAFightOnTheLane) {
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(RunUntil([&] { return manager->buffManager->isOpen; }, 600));
    manager->buffManager->SelectBuff(0, true);
    ASSERT_TRUE(RunUntil([&] { return manager->gameState == PvpGameState::Start; }, 120));
    // The opponent's AI buys nothing of its own here; both castles hold out for the whole fight.
    manager->otherPlayerInfo->myGold = -1000000;
    struct Fighter {
        int32_t hero;
        bool isMine;
    };
    std::vector<Fighter> roster;
    for (int32_t hero = 0; hero <= 12; ++hero) roster.push_back({hero, hero <= 6});
    for (const Fighter& f : roster) {
        (f.isMine ? manager->myPlayerInfo : manager->otherPlayerInfo)->summonQueue.push_back(f.hero);
    }
    std::array<bool, 13> full{}, released{};
    auto observe = [&] {
        manager->myPlayerInfo->myCastleHp = manager->otherPlayerInfo->myCastleHp = 1000000000;
        bool all = true;
        for (const Fighter& f : roster) {
            PvpHeroStatus* unit = (f.isMine ? manager->myPlayerInfo : manager->otherPlayerInfo)->Hero(f.hero);
            const size_t i = static_cast<size_t>(f.hero);
            if (unit && unit->pvpHero) {
                // Keep the fighters alive: the test is about their actives, not who wins. Several skill
                // hits can land in one frame, so the pool is far above any one frame's damage.
                if (unit->isLiving) unit->myMaxHp = unit->myCurrentHp = 100000000;
                const bool isFull = unit->attackCount == unit->passiveSkillCnt && unit->passiveSkillCnt > 0;
                if (full[i] && !isFull) released[i] = true;
                full[i] = isFull;
            }
            all = all && released[i];
        }
        return all;
    };
    const bool all = RunUntil(observe, 60 * 150);
    for (const Fighter& f : roster) EXPECT_TRUE(released[static_cast<size_t>(f.hero)]) << "hero " << f.hero;
    EXPECT_TRUE(all);
}

}  // namespace
