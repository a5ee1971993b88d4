/*
 * Gives the request tests a small game world and the helpers to drive it. A test scripts a reply
 * for a path, sends a request through a Send, and steps frames; the reported code lands in codes
 * and screen refreshes land in calls as text. CodeOf does this for one reply, while ExpectBodies
 * and ExpectCodes run whole tables. RecordSnapshot copies the player values that a refused reply
 * must leave alone.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/net/http_client_system.h"
#include "engine/net/scripted_http_transport.h"
#include "game/account/backend/http_client.h"
#include "game/account/record/player_info.h"
#include "game/account/record/record_screen_hooks.h"
#include "game/account/record/top_bar_view.h"
#include "game/backend_api/refresh_hooks.h"
#include "game/backend_api/server_function.h"
#include "game/backend_api/server_function_game.h"
#include "game/foundation/design_data/data_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/hook_scope.h"
#include "tests/support/player_info_test_access.h"

namespace backend_api_test {

inline constexpr const char* kHost = "https://game.test";
inline constexpr int32_t kUser = 1234;

// The lobby's top bar, recording its energy redraws by name.
class RecordingTopBar : public TopBarView {
public:
    // Keeps a reference, so the list has to outlive the bar.
    explicit RecordingTopBar(std::vector<std::string>& calls) : calls_(calls) {}
    // Gold and ruby redraws leave no entry, so tests that compare the whole call list need not
    // expect them.
    void UpdateGoldUI() override {}
    void UpdateRubyUI() override {}
    void UpdateEnergyUI() override { calls_.push_back("UpdateEnergyUI"); }

private:
    std::vector<std::string>& calls_;
};

// A world with the real transport on the scripted HTTP layer, the request service (for its host and
// server switches), a player record with a filled bag, hero map and scroll list, small design tables,
// and the game requests with every screen refresh recorded by name.
// One request of a family: what it posts to and the exact body it sends.
using Send = std::function<void(ServerFunctionGame&, ServerFunctionGame::CodeCallback)>;
// Holds plain pointers, which suits the string literals the tables are written with.
struct BodyCase {
    const char* path;
    Send send;
    const char* body;
};
// One reply of a family and the code its handler reports.
struct CodeCase {
    // Label shown in the trace when this row fails.
    const char* name;
    const char* path;
    engine::ScriptedReply reply;
    Send send;
    const char* code;
};

// Every test gets a newly built world. The constructor works from the bottom up: transport,
// service, tables, player, requests, and the recording hooks last.
class GameApiTest : public test_support::EngineTest {
protected:
    GameApiTest() {
        // Comes before anything that could send, so requests meet scripted replies instead of a
        // network.
        scripted = &engine::Http().UseScripted();
        client = engine::GameObject::Create("HTTPClient")->AddComponent<HTTPClient>();
        service = ServerFunction::CreateDefault();
        // ExpectBodies compares against this host plus the path, so the two must use the same
        // constant.
        service->hostInfo.HOST = kHost;
        // Puts 31 switches in place, all off; a test turns on the one it needs.
        service->serverFlags.assign(31, false);
        data = DataManager::Create();
        BuildTables(*data);
        player = engine::GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>();
        FillPlayer(*player);
        game = std::make_unique<ServerFunctionGame>();
        // Comes after the player is filled, so refreshes caused by the setup itself are not
        // recorded and calls starts empty.
        RecordHooks();
    }
    ~GameApiTest() override {
        // The static pointer must not outlive the bar, which is a member here. It is cleared only
        // if it still points to this bar, so one set by someone else stays.
        if (TopBarView::current == &topBar) TopBarView::current = nullptr;
    }

    static void BuildTables(DataManager& tables) {
        // Emptied first, so that the rows added here are the only ones a test can meet.
        tables.itemInfo.clear();
        for (int32_t item : {101, 102, 405}) {
            ItemInfo info;
            info.itemIdx = item;
            // Whole-number division takes the type from the index: 101 and 102 give 1, 405 gives
            // 4.
            info.itemType = item / 100;
            tables.itemInfo[item] = info;
        }
        tables.heroInfo.clear();
        // Indexed by hero: hero 3 has the highest grade, 6, and hero 4 the lowest, 2.
        const int32_t grades[6] = {3, 4, 5, 6, 2, 3};
        for (int32_t h = 0; h < 6; ++h) {
            HeroInfo hero;
            hero.heroIdx = h;
            hero.heroGrade = grades[h];
            tables.heroInfo[h] = hero;
        }
        tables.stageInfo.clear();
        for (int32_t key = 0; key < 40; ++key) {
            StageMonsterInfo stage;
            stage.stage_index = key;
            // Both types stay within 1 to 8 and sit three steps apart on that ring, so they
            // differ: stage 0 has 1 and 4, stage 7 has 8 and 3.
            stage.scroll_type_1 = 1 + key % 8;
            stage.scroll_type_2 = 1 + (key + 3) % 8;
            tables.stageInfo[key] = stage;
        }
        // The one stage whose two scroll types are equal. The formula gave it 8 and 3; now both
        // are 8, for tests of a stage that names the same scroll twice.
        tables.stageInfo[39].scroll_type_2 = tables.stageInfo[39].scroll_type_1;
        tables.levelInfo.clear();
        for (int32_t l = 1; l <= 64; ++l) tables.levelInfo[l] = UserLevelInfo{l, 1000, 0, 0, 0};
    }

    static void FillPlayer(PlayerInfo& p) {
        PlayerInfoTestAccess::Edit(p).userID = kUser;
        PlayerInfoTestAccess::Edit(p).userLevel = 10;
        PlayerInfoTestAccess::Edit(p).userExp = 0;
        PlayerInfoTestAccess::Edit(p).userEnergy = 30;
        PlayerInfoTestAccess::Edit(p).userGold = 5000;
        PlayerInfoTestAccess::Edit(p).userRuby = 100;
        PlayerInfoTestAccess::Edit(p).clear_ticket = 3;
        // Thirteen kinds with 10 each, so a credit or a cost shows as the distance from 10.
        p.FillScrolls(std::vector<int32_t>(13, 10));
        // The lengths set here are the limits the requests meet: six token slots mean that indexes
        // 0 to 5 exist and nothing above.
        PlayerInfoTestAccess::Edit(p).userHeroTokenInfo.assign(6, 0);
        PlayerInfoTestAccess::Edit(p).userWeeklyMissionInfo.assign(10, 0);
        PlayerInfoTestAccess::Edit(p).userAchieveInfo.assign(14, 0);
        PlayerInfoTestAccess::Edit(p).top_ranking.assign(3, 0);
        PlayerInfoTestAccess::Edit(p).top_floor.assign(3, 0);
        for (int32_t h = 0; h < 6; ++h) {
            userHeroInfo hero;
            hero.heroIdx = h;
            PlayerInfoTestAccess::Edit(p).userHeroInfo[h] = hero;
        }
        // The bag starts with a single item under key 500; tests that add items use other keys.
        InvenItem held;
        held.invenIdx = 500;
        held.itemIdx = 101;
        held.itemType = 1;
        held.itemLv = 3;
        p.AddInvenItem(held);
    }

    void RecordHooks() {
        // The bar is found through this static pointer, so it is set here and taken back in the
        // destructor.
        TopBarView::current = &topBar;
        screenHooks.Set(RecordScreenHooks::startEnergyTimer, [this] { calls.push_back("StartEnergyTimer"); });
        // The argument becomes part of the recorded text, so comparing the list checks the call,
        // its value and its order together.
        screenHooks.Set(RefreshHooks::initInvenPage, [this](bool check) {
            calls.push_back(check ? "InitInvenPage(1)" : "InitInvenPage(0)");
        });
        screenHooks.Set(RefreshHooks::initUserScroll, [this] { calls.push_back("InitUserScroll"); });
        screenHooks.Set(RefreshHooks::updateScrollSlotSpecial, [this](int32_t slot) {
            calls.push_back("UpdateScrollSlotSpecial(" + std::to_string(slot) + ")");
        });
        screenHooks.Set(RecordScreenHooks::updateNewItemCount, [this](int32_t v) {
            calls.push_back("UpdateNewItemCount(" + std::to_string(v) + ")");
        });
        screenHooks.Set(RecordScreenHooks::updateNewHeroCount, [this](int32_t v) {
            calls.push_back("UpdateNewHeroCount(" + std::to_string(v) + ")");
        });
        screenHooks.Set(RecordScreenHooks::systemChatHero,
                        [this](int32_t h) { calls.push_back("Chat_Hero(" + std::to_string(h) + ")"); });
        screenHooks.Set(RecordScreenHooks::systemChatHeroLegend, [this](int32_t h) {
            calls.push_back("Chat_Hero_Legend(" + std::to_string(h) + ")");
        });
        screenHooks.Set(RecordScreenHooks::canRewardAchieve, [this] { calls.push_back("CanRewardAchieve"); });
        screenHooks.Set(RefreshHooks::canRewardWeeklyMission,
                        [this] { calls.push_back("CanRewardWeeklyMission"); });
    }

    // Appends instead of overwriting, so a callback that runs twice is noticed. The callback holds
    // this fixture and must not run after it is gone.
    ServerFunctionGame::CodeCallback Collect() {
        return [this](const std::string& code) { codes.push_back(code); };
    }
    // Scripted replies come at the next pump; a resent failure needs one more.
    void Answer() { StepFrames(4); }

    // Sends one request against a standing reply and returns the single code it reported ("<none>" when
    // the callback did not run, "<many>" when it ran more than once).
    std::string CodeOf(const std::string& path, const engine::ScriptedReply& reply,
                       const std::function<void(ServerFunctionGame::CodeCallback)>& send) {
        // Old codes are dropped and the reply is set before sending, so what is counted below
        // belongs to this request alone.
        codes.clear();
        scripted->SetReply(path, reply);
        send(Collect());
        Answer();
        // The markers in angle brackets match no expected code, so a missing or repeated callback
        // fails the comparison in the caller.
        if (codes.empty()) return "<none>";
        if (codes.size() > 1) return "<many>";
        return codes[0];
    }

    // Each request posts once, to the host plus its path, with exactly its body.
    void ExpectBodies(const std::vector<BodyCase>& cases) {
        // Gives each request an answer, so that it is finished before the next one is sent. The
        // code it reports is not looked at here.
        scripted->SetDefaultReply(Raw("ERROR"));
        for (const BodyCase& c : cases) {
            SCOPED_TRACE(c.path);
            scripted->ClearLog();
            c.send(*game, Collect());
            Answer();
            // A wrong count ends the whole table, as the lines below index the first entry.
            ASSERT_EQ(scripted->requests().size(), 1u);
            EXPECT_EQ(scripted->requests()[0].url, std::string(kHost) + c.path);
            EXPECT_EQ(scripted->requests()[0].body, c.body);
        }
    }
    // Each reply gives its code, exactly once.
    void ExpectCodes(const std::vector<CodeCase>& cases) {
        for (const CodeCase& c : cases) {
            SCOPED_TRACE(c.name);
            // Binds the shared game object, because CodeOf expects a function that takes only the
            // callback.
            EXPECT_EQ(CodeOf(c.path, c.reply, [&](auto cb) { c.send(*game, cb); }), c.code);
        }
    }

    // The single request body sent since the log was cleared.
    std::string LastBody() const {
        // Takes the latest request, with a marker instead of a read from an empty list.
        return scripted->requests().empty() ? std::string("<none>") : scripted->requests().back().body;
    }

    static engine::ScriptedReply Json(const std::string& body) { return engine::ScriptedReply::Ok(body); }
    // Wraps the code in quotes to make it a JSON string: OK is sent as "OK", quotes included.
    static engine::ScriptedReply Raw(const std::string& code) {
        return engine::ScriptedReply::Ok("\"" + code + "\"");
    }
    // Takes a body too, so a test can show that a good body under status 500 is still a failure.
    static engine::ScriptedReply Failed(const std::string& body) {
        return engine::ScriptedReply::Status(500, body);
    }

    engine::ScriptedHttpTransport* scripted = nullptr;
    HTTPClient* client = nullptr;
    ServerFunction* service = nullptr;
    DataManager* data = nullptr;
    PlayerInfo* player = nullptr;
    // The one game object this fixture owns through a smart pointer; the plain pointers above only
    // refer to theirs.
    std::unique_ptr<ServerFunctionGame> game;
    std::vector<std::string> codes;
    // Must stay above topBar, which binds to this list when it is built.
    std::vector<std::string> calls;
    RecordingTopBar topBar{calls};
    // The screens' refresh slots this world records, cleared when it goes.
    test_support::HookScope screenHooks;
};

// What a test compares to see that the record is unchanged.
struct RecordSnapshot {
    // The order of the fields matters, because Of fills them by position. A new field needs its
    // value at the same place there.
    int32_t energy, level, exp, clearTicket, pvpPoint, token;
    int64_t gold, ruby;
    std::vector<int32_t> scrolls, heroTokens, weekly, topRanking, topFloor;
    std::vector<bool> anniversary;
    bool substory;
    // Only the number of items is kept, so a change inside an item has to be checked separately.
    size_t items;
    std::vector<bool> owned;
    std::vector<int32_t> combat;

    static RecordSnapshot Of(const PlayerInfo& p) {
        RecordSnapshot s{p.Record().userEnergy,
                         p.Record().userLevel,
                         p.Record().userExp,
                         p.Record().clear_ticket,
                         p.Record().pvp_point,
                         p.Record().anniversary_token,
                         p.Record().userGold,
                         p.Record().userRuby,
                         p.Record().userScrollInfo,
                         p.Record().userHeroTokenInfo,
                         p.Record().userWeeklyMissionInfo,
                         p.Record().top_ranking,
                         p.Record().top_floor,
                         p.Record().anniversary_clear,
                         p.Record().is_substory_clear,
                         p.Record().invenItems.size(),
                         {},
                         {}};
        // Fills the two lists left empty above. Both grow in the same pass, so equal positions
        // describe the same hero.
        for (const auto& [h, hero] : p.Record().userHeroInfo) {
            s.owned.push_back(hero.hasHero);
            s.combat.push_back(hero.hero_combat);
        }
        return s;
    }
    // Compares field by field, so a field added to the struct takes part without further code.
    bool operator==(const RecordSnapshot&) const = default;
};

}  // namespace backend_api_test
