// The roads by finger of the game's modes and screens, each played headless against the local backend: a
// new player signs up, the row's preparation readies the account through the backend's database (a mode
// locked for a new player is opened there), and the road's script plays from the start panel by taps,
// drags and held fingers at screen points to its result and back to the lobby.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/client_run.h"
#include "app/player_script.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/events/event_mode_manager.h"
#include "game/hero/joy_stick.h"
#include "game/hero/player_status.h"
#include "game/lobby/lobby_manager.h"
#include "game/social/chat_child.h"
#include "game/social/chat_manager.h"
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

    ClientRun::Result Play(const std::string& road, const std::function<void(const std::string&)>& onScreen,
                           const std::function<void()>& onFrame = {},
                           void (*prepare)(RoadAccount&) = mode_roads_modes::PrepareModes) {
        StartServers();
        SignUp("Roader1");
        EXPECT_TRUE(backend.WithStore([&](local_backend::BackendStore& store) {
            const std::optional<local_backend::Account> account = store.FindByDevice(StoredDeviceId());
            if (!account) return false;
            userIndex = account->userIndex;
            RoadAccount ready{store, account->userIndex};
            prepare(ready);
            return true;
        }));
        ClientRun::Options options =
            Options(std::string(SOURCE_ROOT) + "/content/data/scripts/roads/" + road + ".txt");
        options.onScreen = onScreen;
        options.onFrame = onFrame;
        return ClientRun::Run(options);
    }

    int64_t userIndex = 0;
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
    std::string tokensName;
    bool heroShown = false;
    int32_t heroLevel = 0;
    const ClientRun::Result run = Play("survival", [&](const std::string& screen) {
        if (screen != "Survival_Stage_GameResultPanel") return;
        if (const engine::GameObject* goods = engine::GameObject::Find("Canvas/HUD/GoldText"))
            tokensShown = goods->GetComponent<engine::Text>()->text;
        if (const engine::GameObject* name = engine::GameObject::Find("Canvas/HUD/GoldText/Caption"))
            tokensName = name->GetComponent<engine::Text>()->text;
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
    EXPECT_EQ(tokensName, "Survival Token") << "and says what it counts";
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

// The dash slider of a run's pause reaches the stick at once: dragged to its left end it turns the flick
// dash off, so the next flick only moves the hero; dragged to its right end it turns it on again, and the
// next flick dashes.
TEST_F(ModeScreensTest, TheDashSliderChangesTheNextFlick) {
    bool switchedOff = false;
    int32_t dashesWhileOff = 0;
    int32_t dashesAfter = 0;
    bool wasCooling = false;
    const ClientRun::Result run = Play(
        "dash", [](const std::string&) {},
        [&] {
            const JoyStick* stick = JoyStick::instance;
            if (!stick) return;
            // A dash starts the stick's cool-down.
            const bool dashed = stick->isDashCool && !wasCooling;
            wasCooling = stick->isDashCool;
            if (!stick->isOnDashOption) {
                switchedOff = true;
                if (dashed) ++dashesWhileOff;
            } else if (switchedOff && dashed) {
                ++dashesAfter;
            }
        });
    EXPECT_EQ(run.exitCode, 0) << AllOf(run.log);
    EXPECT_TRUE(switchedOff) << "the slider never reached the stick";
    EXPECT_EQ(dashesWhileOff, 0);
    EXPECT_GE(dashesAfter, 1) << "the flick after the slider's right end did not dash";
    ExpectInOrder(run.log, {"request: /User/Game_Result_Event_Gold_New -> OK", "scene: Lobby"});
}

// The lobby chat's field and send button put a typed line in the chat under the player's name; the
// nickname changed in the account tab is the name the next line is shown under, and the backend keeps
// it; the support list's six buttons each open their category's mail; the sign-out leads to the login,
// from which the player comes back to the lobby.
TEST_F(ModeScreensTest, TheChatShowsASentLineUnderTheNicknameAndTheAccountSignsOutAndIn) {
    std::set<std::string> lines;
    std::set<std::string> links;
    const ClientRun::Result run = Play(
        "account", [](const std::string&) {},
        [&] {
            links.insert(engine::Application::lastOpenedURL());
            const engine::GameObject* chat = engine::GameObject::Find("Canvas/Chat");
            const Chat_Manager* window = chat ? chat->GetComponent<Chat_Manager>() : nullptr;
            if (!window || !window->chat_panel || !window->chat_panel->gameObject()->activeInHierarchy())
                return;
            for (const auto& line : window->chat_script) {
                if (line && line->gameObject()->activeInHierarchy() && line->chat_text)
                    lines.insert(line->chat_text->text);
            }
        },
        mode_roads_pages::PrepareAccount);
    EXPECT_EQ(run.exitCode, 0) << AllOf(run.log);
    const auto shown = [&](const std::string& name, const std::string& text) {
        for (const std::string& line : lines) {
            if (line.find(name) != std::string::npos && line.find(text) != std::string::npos) return true;
        }
        return false;
    };
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    EXPECT_TRUE(shown("Roader1", "Hello lobby")) << all;
    EXPECT_TRUE(shown("Renamed7", "Hello again")) << all;
    EXPECT_FALSE(shown("Roader1", "Hello again")) << all;
    std::string stored;
    backend.WithStore([&](local_backend::BackendStore& store) {
        if (const auto account = store.FindByIndex(userIndex)) stored = account->nickname;
        return true;
    });
    EXPECT_EQ(stored, "Renamed7");
    // The mails' subjects (the game review's is the other inquiry's in English).
    std::set<std::string> subjects;
    for (const std::string& link : links) {
        const size_t at = link.find("?subject=");
        if (link.rfind("mailto:", 0) == 0 && at != std::string::npos)
            subjects.insert(link.substr(at + 9, link.find('&', at) - at - 9));
    }
    EXPECT_EQ(subjects, (std::set<std::string>{"%5BBug%20Report%5D", "%5BAccount%20Problem%5D",
                                               "%5BPayment%20Problem%5D", "%5BEtc%20Problem%5D",
                                               "%5BAccount%20Suspension%5D"}));
    ExpectInOrder(run.log, {"request: /User/Change_Nickname -> OK", "scene: Login", "scene: Lobby"});
}

}  // namespace
