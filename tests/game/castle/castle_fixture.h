/*
 * Builds the state a castle test starts from and offers the helpers that change it. SetUp puts the
 * scripted transport, request service, design tables and a player record without heroes in place.
 * A test then edits the record through Own and calls Load or LoadWandering, which seeds the
 * generator, loads the scene and steps the one frame in which the castle places its heroes. That
 * order matters: the castle reads the record at its start, so later edits reach the placed heroes
 * only through another load.
 */
#pragma once

// The castle scene built from the content, with the design tables, a player record whose owned heroes
// each test sets, and the request service on a scripted transport.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/net/http_client_system.h"
#include "engine/net/scripted_http_transport.h"
#include "engine/storage/player_prefs.h"
#include "game/account/backend/http_client.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function.h"
#include "game/castle/screens/castle_hero_special_manager.h"
#include "game/castle/world/castle_hero_ai.h"
#include "game/castle/world/castle_manager.h"
#include "game/castle/world/castle_user_controller.h"
#include "game/foundation/design_data/data_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/player_info_test_access.h"

namespace castle_test {

inline constexpr const char* kHost = "https://game.test";
inline constexpr const char* kClearPath = "/User/Clear_Hero_Special";
inline constexpr int32_t kUser = 77;

// An aggregate, so a test names just the leading fields it needs: {5, 12, 1} is hero 5 at level 12
// with one story step cleared. A skin or chroma of -1 means none.
struct OwnedHero {
    int32_t heroIdx = 0;
    int32_t level = 1;
    int32_t special = 0;
    int32_t skin = -1;
    int32_t chroma = -1;
};

class CastleTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        engine::PlayerPrefs::SetInt("Language", 2);
        content::RegisterContent();
        scripted = &engine::Http().UseScripted();
        engine::GameObject* client = engine::GameObject::Create("HTTPClient");
        // Kept across scene loads, because several tests load the castle more than once and still
        // need the client and the record.
        engine::DontDestroyOnLoad(client);
        client->AddComponent<HTTPClient>();
        service = ServerFunction::CreateDefault();
        service->hostInfo.HOST = kHost;
        service->serverFlags.assign(31, false);
        service->serverFlags_2.assign(31, false);
        data = DataManager::Create();
        // A fatal failure here keeps the test body from running. The message handles a null store
        // before it reads loadError.
        ASSERT_TRUE(data && data->isLoaded) << (data ? data->loadError : std::string("no store"));
        auto* record = engine::GameObject::Create("PlayerInfo");
        engine::DontDestroyOnLoad(record);
        player = record->AddComponent<PlayerInfo>();
        PlayerInfoTestAccess::Edit(*player).userID = kUser;
        PlayerInfoTestAccess::Edit(*player).userNickname = "Keeper";
        PlayerInfoTestAccess::Edit(*player).userRuby = 1000;
        // Sized up front, since Own and the tests write to it by skin index.
        PlayerInfoTestAccess::Edit(*player).my_skin.assign(
            static_cast<size_t>(DataManager::kSkinPortraitCount), false);
        for (int32_t h = 0; h < DataManager::kHeroCount; ++h) {
            userHeroInfo hero;
            hero.heroIdx = h;
            hero.hasHero = false;
            PlayerInfoTestAccess::Edit(*player).userHeroInfo[h] = hero;
        }
    }

    // Marks the hero as owned and returns the live record entry, not a copy.
    userHeroInfo& Own(const OwnedHero& owned) {
        userHeroInfo& hero = PlayerInfoTestAccess::Edit(*player).userHeroInfo[owned.heroIdx];
        hero.hasHero = true;
        hero.heroLevel = owned.level;
        hero.heroSpecial = owned.special;
        hero.heroSkin = owned.skin;
        hero.hero_chroma = owned.chroma;
        // With no skin the index is -1, which would turn into a huge size_t, so the write is
        // skipped.
        if (owned.skin >= 0)
            PlayerInfoTestAccess::Edit(*player).my_skin[static_cast<size_t>(owned.skin)] = true;
        return hero;
    }

    // Loads the castle with the generator seeded and runs its start.
    CastleManager& Load(int32_t seed = 7) {
        engine::Random::InitState(seed);
        engine::SceneManager::LoadScene("TarnhallCastle");
        StepFrames(1);
        EXPECT_NE(CastleManager::instance, nullptr);
        return *CastleManager::instance;
    }

    // Loads the castle with every hero chair taken, so that every hero wanders (in room 0 or 1).
    CastleManager& LoadWandering(int32_t seed = 7) {
        // The castle instance exists as soon as the scene is loaded, but heroes are placed in the
        // first frame. The chairs have to be marked between the two.
        engine::Random::InitState(seed);
        engine::SceneManager::LoadScene("TarnhallCastle");
        CastleManager* castle = CastleManager::instance;
        EXPECT_NE(castle, nullptr);
        for (CastleChairInfo& chair : castle->chairInfosRoom0) chair.isUsed = true;
        for (CastleChairInfo& chair : castle->chairInfosRoom2) chair.isUsed = true;
        StepFrames(1);
        return *castle;
    }

    // Gives null when there is no castle or the hero is not placed in it. The pointer belongs to
    // the loaded castle, so look it up again after another load.
    CastleHeroAI* HeroOf(int32_t heroIdx) const {
        CastleManager* castle = CastleManager::instance;
        const int32_t k = castle ? castle->GetHeroListIdx(heroIdx) : -1;
        return k < 0 ? nullptr : castle->castleHeroAIs[static_cast<size_t>(k)].get();
    }

    // Puts the player's figure at a point of its current room.
    static void PutFigure(const engine::Vector3& at) {
        // Moves the position alone; the figure's currentRoomIdx stays as it was.
        CastleUserController::instance->transform()->SetPosition(at);
    }

    engine::ScriptedHttpTransport* scripted = nullptr;
    ServerFunction* service = nullptr;
    DataManager* data = nullptr;
    PlayerInfo* player = nullptr;
};

}  // namespace castle_test
