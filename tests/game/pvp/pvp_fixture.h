#pragma once

// A PvP battle built by hand: the design tables, a player record with an opponent drawn, the stage's
// mode holder with the battle manager and the two side records. Units are bare status objects placed
// by the test.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/pvp/battle/pvp_game_manager.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/skills/pvp_hero.h"
#include "game/pvp/skills/pvp_hero_registry.h"
#include "game/pvp/units/pvp_hero_status.h"
#include "game/stage/game_mode_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/player_info_test_access.h"

namespace pvp_test {

class PvpTest : public test_support::EngineTest {
protected:
    explicit PvpTest(test_support::WorldOptions options = {}) : EngineTest(std::move(options)) {
        // The hero class registry outlives a test: each test starts from the classes it registers itself
        // (directly or through the content registration), whatever ran before it in the same program.
        PvpHeroRegistry::Clear();
        data = DataManager::Create();
        player = engine::GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>();
        PlayerInfoTestAccess::Edit(*player).userNickname = "Me";
        PlayerInfoTestAccess::Edit(*player).pvp_point = 3000;
        PvpVsInfo vs;
        vs.user_nickname = "Rival";
        vs.pvp_point = 1450;
        // The opponent owns heroes 0 and 3, not the grade-6 hero 16.
        vs.hero_index = std::vector<int32_t>{1, 4};
        vs.hero_skin = std::vector<int32_t>{0, 0};
        vs.hero_chroma = std::vector<int32_t>{0, 0};
        vs.hero_combat = std::vector<int32_t>{100, 200};
        PlayerInfoTestAccess::Edit(*player).pvp_vs_info = vs;
    }

    void BuildBattle() {
        engine::Engine::BuildScope scope;
        engine::GameObject* root = engine::GameObject::Create("PvpGameManager");
        modes = root->AddComponent<GameModeManager>();
        mine = engine::GameObject::Create("MyPlayerInfo")->AddComponent<PvpPlayerInfo>();
        mine->isMyCastle = true;
        other = engine::GameObject::Create("OtherPlayerInfo")->AddComponent<PvpPlayerInfo>();
        other->isMyCastle = false;
        manager = root->AddComponent<PvpGameManager>();
        manager->myPlayerInfo = mine;
        manager->otherPlayerInfo = other;
    }

    // A unit of hero `hero` on a side at `position`, first summoned at `star`, past its summon guard
    // unless told otherwise.
    PvpHeroStatus* MakeUnit(int32_t hero, bool isMine, engine::Vector3 position = {}, int32_t star = 1,
                            bool passGuard = true) {
        engine::GameObject* unit = engine::GameObject::Create("Unit");
        unit->tag = isMine ? "PvpPlayer0" : "PvpPlayer1";
        unit->transform()->SetPosition(position);
        PvpHero* skill = PvpHeroRegistry::Create(hero, *unit);
        PvpHeroStatus* status = unit->AddComponent<PvpHeroStatus>();
        PvpPlayerInfo* side = isMine ? mine : other;
        status->Init(hero, star, isMine, skill, nullptr);
        side->summonedHero[static_cast<size_t>(hero)] = status;
        side->isSummonHeroes[static_cast<size_t>(hero)] = true;
        if (passGuard) StepSeconds(1.6f);
        return status;
    }

    DataManager* data = nullptr;
    PlayerInfo* player = nullptr;
    GameModeManager* modes = nullptr;
    PvpGameManager* manager = nullptr;
    PvpPlayerInfo* mine = nullptr;
    PvpPlayerInfo* other = nullptr;
};

}  // namespace pvp_test
