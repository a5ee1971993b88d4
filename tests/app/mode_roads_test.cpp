// The roads by finger of the game's modes and screens, each played headless against the local backend: a
// new player signs up, the row's preparation readies the account through the backend's database (a mode
// locked for a new player is opened there), and the road's script plays from the start panel by taps,
// drags and held fingers at screen points to its result and back to the lobby.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/client_run.h"
#include "app/player_script.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/events/event_mode_manager.h"
#include "game/hero/player_status.h"
#include "game/lobby/lobby_manager.h"
#include "tests/app/mode_roads.h"
#include "tests/app/screen_reading.h"
#include "tests/app/scripted_run_fixture.h"

namespace {

#include "mode_roads_rows.inc"

std::vector<ModeRoad> AllRoads() {
    std::vector<ModeRoad> roads;
    for (const auto& [begin, end] : kRoadTables) roads.insert(roads.end(), begin, end);
    return roads;
}

class ModeRoadTest : public ScriptedRunTest, public ::testing::WithParamInterface<ModeRoad> {
protected:
    ModeRoadTest() : ScriptedRunTest("mode_road") {}
};

TEST_P(ModeRoadTest, IsPlayedByFingerToItsResultAndBackToTheLobby) {
    const ModeRoad& road = GetParam();
    using Kind = PlayerScript::Kind;
    StartServers();
    SignUp("Roader1");
    bool prepared = backend.WithStore([&](local_backend::BackendStore& store) {
        const std::optional<local_backend::Account> account = store.FindByDevice(StoredDeviceId());
        if (!account) return false;
        RoadAccount ready{store, account->userIndex};
        road.prepare(ready);
        return true;
    });
    ASSERT_TRUE(prepared) << "the signed-up account is not in the backend";

    ClientRun::Options options = Options(std::string(SOURCE_ROOT) + "/" + road.script);
    ASSERT_TRUE(options.script);
    // Only what a finger and a keyboard do, and waits for what the player would see.
    for (const PlayerScript::Action& action : options.script->actions()) {
        const bool byFinger = action.kind == Kind::Tap || action.kind == Kind::Drag ||
                              action.kind == Kind::Press || action.kind == Kind::Move ||
                              action.kind == Kind::Release || action.kind == Kind::Keys;
        const bool waits = action.kind == Kind::Wait || action.kind == Kind::WaitScene ||
                           action.kind == Kind::WaitActive || action.kind == Kind::WaitUntil ||
                           action.kind == Kind::Timeout;
        EXPECT_TRUE(byFinger || waits)
            << road.script << " line " << action.line << " acts otherwise than by a finger";
        if (action.kind == Kind::Tap) {
            EXPECT_FALSE(action.aim.empty())
                << road.script << " line " << action.line << ": a tap names the object it means";
        }
    }
    // A folder for the screens a road shows, to look at while writing one.
    if (const char* screens = std::getenv("MODE_ROADS_SCREENS"))
        options.screensFolder = std::filesystem::path(screens) / road.name;
    const ClientRun::Result run = ClientRun::Run(options);
    EXPECT_EQ(run.exitCode, 0) << AllOf(run.log);
    EXPECT_EQ(run.endScene, "Lobby") << AllOf(run.log);
    // The result was accepted, and the run ended in the lobby after it (a road of the lobby's own pages
    // never leaves it; a mode's road comes back to it, the last scene the run loaded).
    ExpectInOrder(run.log,
                  {std::string("request: ") + road.resultRequest + " -> OK", "ended in scene: Lobby"});
}

INSTANTIATE_TEST_SUITE_P(Roads, ModeRoadTest, ::testing::ValuesIn(AllRoads()),
                         [](const ::testing::TestParamInfo<ModeRoad>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// A mode's road played on an account the modes' preparation readied, with a look at chosen screens.
class ModeScreensTest : public ScriptedRunTest {
protected:
    ModeScreensTest() : ScriptedRunTest("mode_screens") {}

    ClientRun::Result Play(const std::string& road, const std::function<void(const std::string&)>& onScreen) {
        StartServers();
        SignUp("Roader1");
        EXPECT_TRUE(backend.WithStore([&](local_backend::BackendStore& store) {
            const std::optional<local_backend::Account> account = store.FindByDevice(StoredDeviceId());
            if (!account) return false;
            RoadAccount ready{store, account->userIndex};
            mode_roads_modes::PrepareModes(ready);
            return true;
        }));
        ClientRun::Options options =
            Options(std::string(SOURCE_ROOT) + "/content/data/scripts/roads/" + road + ".txt");
        options.onScreen = onScreen;
        return ClientRun::Run(options);
    }
};

// Survival opens on its story, whose lines a tap leads on; then the hero stands on the field, the horde
// comes at it over the field and is fought (the hero levels up on what it leaves), and the run's clock
// counts, as the result of the run shows. The result measures the run by the time the hero held out,
// not by rooms, which survival has none of; the run's result brings the backend the tokens the clock paid
// (one for every ten seconds held out), which the HUD counted.
TEST_F(ModeScreensTest, SurvivalStartsAndItsClockRuns) {
    std::optional<std::string> clock;
    std::string measureLabel;
    std::string measure;
    std::string tokensShown;
    bool heroShown = false;
    int32_t heroLevel = 0;
    const ClientRun::Result run = Play("survival", [&](const std::string& screen) {
        if (screen != "Survival_Stage_GameResultPanel") return;
        if (const engine::GameObject* goods = engine::GameObject::Find("Canvas/HUD/GoldText"))
            tokensShown = goods->GetComponent<engine::Text>()->text;
        if (const engine::GameObject* timer = engine::GameObject::Find("Canvas/Survival Timer"))
            clock = timer->GetComponent<engine::Text>()->text;
        if (const engine::GameObject* label = engine::GameObject::Find("Canvas/GameResultPanel/RoomsLabel"))
            measureLabel = label->GetComponent<engine::Text>()->text;
        if (const engine::GameObject* figure = engine::GameObject::Find("Canvas/GameResultPanel/StageText"))
            measure = figure->GetComponent<engine::Text>()->text;
        const engine::GameObject* hero = engine::GameObject::FindWithTag("Player");
        heroShown = hero && hero->activeInHierarchy();
        if (const PlayerStatus* status = PlayerStatus::instance) heroLevel = status->level;
    });
    EXPECT_EQ(run.exitCode, 0) << AllOf(run.log);
    ASSERT_TRUE(clock) << "the run never reached its result:\n" << AllOf(run.log);
    // The horde is fought for minutes: "mm : ss" past the first minute.
    ASSERT_EQ(clock->size(), 7u) << *clock;
    EXPECT_GE(std::stoi(clock->substr(0, 2)), 1) << *clock;
    EXPECT_GT(heroLevel, 5) << "the horde never reached the hero, or was never fought";
    EXPECT_EQ(measure, *clock);
    EXPECT_EQ(measureLabel, "Time survived");
    EXPECT_TRUE(heroShown);
    const int32_t seconds = std::stoi(clock->substr(0, 2)) * 60 + std::stoi(clock->substr(5, 2));
    const int64_t tokens = std::min(seconds, 300) / 10;
    EXPECT_EQ(tokensShown, std::to_string(tokens)) << "the HUD counts the tokens";
    const std::optional<int64_t> stored = backend.WithStore([&](local_backend::BackendStore& store) {
        const std::optional<local_backend::Account> account = store.FindByDevice(StoredDeviceId());
        return account ? std::optional<int64_t>(account->record.value("side_survival_token", int64_t{-1}))
                       : std::nullopt;
    });
    EXPECT_EQ(stored, std::optional<int64_t>(tokens)) << "the result's tokens, credited";
    ExpectInOrder(run.log,
                  {"scene: Survival_Stage", "request: /Event/SubStory2_Result -> OK", "scene: Lobby"});
}

// The tower's picker names each hero on its cell, a tap on the cell of a hero the tower takes picks it,
// and the start then enters the tower.
TEST_F(ModeScreensTest, TheTowersHeroTileTakesATap) {
    std::vector<std::string> names;
    bool firstTileReached = false;
    const ClientRun::Result run = Play("tower", [&](const std::string&) {
        const LobbyManager* lobby = LobbyManager::instance;
        const Event_Mode_Manager* start = lobby ? lobby->event_mode_manager.get() : nullptr;
        if (!start || !start->character_select_panel ||
            !start->character_select_panel->gameObject()->activeInHierarchy())
            return;
        for (const auto& slot : start->hero_select_slots) {
            if (slot && slot->gameObject()->activeInHierarchy() && slot->name_text)
                names.push_back(slot->name_text->text);
        }
        firstTileReached = screen_reading::TapReaches("Canvas/Event Mode Hero Picker/Content/Hero 0");
    });
    EXPECT_EQ(run.exitCode, 0) << AllOf(run.log);
    ASSERT_FALSE(names.empty()) << "the picker never showed";
    for (const std::string& name : names) EXPECT_FALSE(name.empty());
    EXPECT_NE(names.front(), names.back());
    EXPECT_TRUE(firstTileReached);
    ExpectInOrder(run.log, {"request: /Event/Ranking_Top_Start -> OK",
                            "request: /Event/Ranking_Top_Result_New -> OK", "scene: Lobby"});
}

// An event run the player leaves is not called lost: its result says the run ended, and shows the rooms
// it reached without the chapter's stage label, which no event run fills.
TEST_F(ModeScreensTest, AnEventRunThePlayerLeftSaysItEndedWithoutAStageLabel) {
    std::optional<std::string> title;
    bool stageLabelShown = true;
    const ClientRun::Result run = Play("event_stage", [&](const std::string& screen) {
        if (screen != "Event_Stage_GameResultPanel") return;
        if (const engine::GameObject* shown = engine::GameObject::Find("Canvas/GameResultPanel/Title"))
            title = shown->GetComponent<engine::Text>()->text;
        const engine::GameObject* label = engine::GameObject::Find("Canvas/GameResultPanel/ChapterLabel");
        stageLabelShown = label && label->activeInHierarchy();
    });
    EXPECT_EQ(run.exitCode, 0) << AllOf(run.log);
    ASSERT_TRUE(title) << "the run never showed its result:\n" << AllOf(run.log);
    EXPECT_EQ(*title, "Run ended");
    EXPECT_FALSE(stageLabelShown);
}

}  // namespace
