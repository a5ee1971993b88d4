#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/content.h"
#include "engine/core/scene_manager.h"
#include "engine/net/http_client_system.h"
#include "engine/net/scripted_http_transport.h"
#include "engine/platform/platform.h"
#include "engine/storage/player_prefs.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/foundation/scenes/scene_music.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/player_info_test_access.h"

namespace scenes_test {

// A world running the game's content from its first scene: after construction the login scene is
// loaded, with the scene flow manager, the design data store and the player record.
class ScenesTest : public test_support::EngineTest {
protected:
    ScenesTest() {
        engine::PlayerPrefs::SetInt("Language", 2);
        SceneMusic::ResetForTests();
        content::RegisterContent();
        // The login scene's version check goes to a scripted backend that refuses it, never to the
        // network; the scene then shows its retry panel and the transport's overlay is down.
        engine::ScriptedHttpTransport& scripted = engine::Http().UseScripted();
        scripted.SetDefaultReply(engine::ScriptedReply::Ok("{}"));
        // A chapter stage sends its start request when it opens; the backend lets the run start.
        scripted.SetReply("/User/Game_Start", engine::ScriptedReply::Ok("{\"msg\":\"OK\",\"energy\":10}"));
        // So does an event stage.
        scripted.SetReply("/User/Game_Start_Event",
                          engine::ScriptedReply::Ok("{\"msg\":\"OK\",\"energy\":10}"));
        // And the tower registers its climb.
        scripted.SetReply("/Event/Ranking_Top_Start", engine::ScriptedReply::Ok("\"OK\""));
        // And the raid its entry.
        scripted.SetReply("/Event/Ranking_Raid_Start_New", engine::ScriptedReply::Ok("\"OK\""));
        // The lobby tutorial's step saves are stored.
        scripted.SetReply("/User/Tutorial_Save", engine::ScriptedReply::Ok("\"OK\""));
        engine::SceneManager::LoadScene(content::kFirstScene);
        RunUntil([] { return ScenesManager::instance != nullptr && PlayerInfo::instance != nullptr; }, 20);
        // The event stage plays the level the lobby chose: the first.
        if (PlayerInfo::instance)
            PlayerInfoTestAccess::Edit(*PlayerInfo::instance).selectedEventDifficulty = 0;
        // This session's news was read at its login: no news panel opens over the lobby by itself.
        if (ServerFunctionAccount::instance) ServerFunctionAccount::instance->is_news_read = true;
    }
    ~ScenesTest() override { SceneMusic::ResetForTests(); }

    ScenesManager& scenes() { return *ScenesManager::instance; }
    PlayerInfo& player() { return *PlayerInfo::instance; }

    // Starts a change and runs until its arrival actions are done; false if it never completes.
    bool Change(int32_t idx, int32_t maxFrames = 3000) {
        const int32_t before = scenes().arrivalCount();
        scenes().LoadScene(idx);
        return RunUntil([&] { return scenes().arrivalCount() > before && !scenes().isLoading; }, maxFrames);
    }

    static std::string CrashCode() {
        return engine::Platform::Services().localCrashReports().CustomKey("Loading");
    }
    static std::vector<std::string> CrashCodes() {
        return engine::Platform::Services().localCrashReports().History("Loading");
    }
    static void SaveRun(int32_t hp, int32_t mode = 0, int32_t chapter = 0, int32_t stage = 0) {
        engine::PlayerPrefs::SetInt("HasInGameData", 1);
        engine::PlayerPrefs::SetInt("PlayerCurrentHp", hp);
        engine::PlayerPrefs::SetInt("GameMode", mode);
        engine::PlayerPrefs::SetInt("ChapterIdx", chapter);
        engine::PlayerPrefs::SetInt("ChapterStage", stage);
    }
};

}  // namespace scenes_test
