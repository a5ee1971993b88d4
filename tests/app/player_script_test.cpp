// Parsing of player scripts: every action form, quoting, conditions, and each kind of bad line.
#include <string>

#include <gtest/gtest.h>

#include "app/client_run.h"
#include "app/player_script.h"

namespace {

using Kind = PlayerScript::Kind;

// The text mixes in what a hand-written file may hold: a comment line, a blank line, a Windows
// line ending, indentation, a trailing comment, and a last line with no newline.
TEST(PlayerScriptParse, ReadsEveryActionFormWithItsLineNumber) {
    PlayerScript::Error error;
    const std::optional<PlayerScript> script = PlayerScript::Parse(
        "# a new player\n"
        "\n"
        "wait_scene Login Lobby\r\n"
        "   click login_ui/sign_in_guest   # trailing comment\n"
        "toggle agree_panel/terms_Toggle_1 on\n"
        "toggle agree_panel/terms_Toggle_2 off\n"
        "type sign_in_panel/input_id \"Two Words \\\"q\\\" \\\\\"\n"
        "wait 1.5\n"
        "wait_active a/b \"c d/e\"\n"
        "timeout 30\n"
        "back\n"
        "if_active login_ui/sign_in_guest click x\n"
        "if_inactive \"Canvas/Loading Panel\" wait 0",
        &error);
    ASSERT_TRUE(script) << error.ToString();
    const auto& actions = script->actions();
    ASSERT_EQ(actions.size(), 11u);

    EXPECT_EQ(actions[0].kind, Kind::WaitScene);
    EXPECT_EQ(actions[0].line, 3);
    // The carriage return after Lobby must not become part of the name, or the scene would never
    // match.
    EXPECT_EQ(actions[0].targets, (std::vector<std::string>{"Login", "Lobby"}));
    EXPECT_EQ(actions[1].kind, Kind::Click);
    EXPECT_EQ(actions[1].line, 4);
    EXPECT_EQ(actions[1].targets, std::vector<std::string>{"login_ui/sign_in_guest"});
    EXPECT_EQ(actions[2].kind, Kind::Toggle);
    EXPECT_TRUE(actions[2].on);
    EXPECT_FALSE(actions[3].on);
    EXPECT_EQ(actions[4].kind, Kind::Type);
    EXPECT_EQ(actions[4].targets[0], "sign_in_panel/input_id");
    EXPECT_EQ(actions[4].text, "Two Words \"q\" \\");
    EXPECT_EQ(actions[5].kind, Kind::Wait);
    EXPECT_FLOAT_EQ(actions[5].seconds, 1.5f);
    EXPECT_EQ(actions[6].kind, Kind::WaitActive);
    // Quotes keep "c d/e" together as one path; without them it would be read as two.
    EXPECT_EQ(actions[6].targets, (std::vector<std::string>{"a/b", "c d/e"}));
    EXPECT_EQ(actions[7].kind, Kind::Timeout);
    EXPECT_FLOAT_EQ(actions[7].seconds, 30.0f);
    EXPECT_EQ(actions[8].kind, Kind::Back);
    EXPECT_FALSE(actions[8].condition);

    EXPECT_EQ(actions[9].kind, Kind::Click);
    // The condition is held by the action it guards, so kind, targets and line are those of the
    // click itself.
    ASSERT_TRUE(actions[9].condition);
    EXPECT_EQ(actions[9].condition->path, "login_ui/sign_in_guest");
    EXPECT_TRUE(actions[9].condition->active);
    EXPECT_EQ(actions[9].line, 12);
    EXPECT_EQ(actions[10].kind, Kind::Wait);
    ASSERT_TRUE(actions[10].condition);
    EXPECT_EQ(actions[10].condition->path, "Canvas/Loading Panel");
    // False here means that the action runs while the object is not active, as if_inactive asks; a
    // missing condition is an empty optional instead.
    EXPECT_FALSE(actions[10].condition->active);
}

// A script with nothing to do is still a valid one: the result holds a value with no actions,
// whereas a failed parse gives an empty result.
TEST(PlayerScriptParse, AnEmptyScriptHasNoActions) {
    PlayerScript::Error error;
    const std::optional<PlayerScript> script = PlayerScript::Parse("\n# nothing\n  \n", &error);
    ASSERT_TRUE(script);
    EXPECT_TRUE(script->actions().empty());
}

TEST(PlayerScriptParse, EachBadLineIsAnErrorNamingItsLine) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Numbers have to be whole arguments within range: "2s" fails for its tail, and "1e9" is a
    // number but lies above 86400. Behind a condition the inner action is checked as strictly as
    // on its own and gives the same message, as the "fly" and "maybe" cases show.
    const Case cases[] = {
        {"jump around", "unknown action \"jump\""},
        {"click", "expected click PATH"},
        {"click a b", "expected click PATH"},
        {"back now", "expected back"},
        {"toggle a", "expected toggle PATH on|off"},
        {"toggle a yes", "a toggle is set \"on\" or \"off\", not \"yes\""},
        {"type a", "expected type PATH TEXT"},
        {"type a two words", "expected type PATH TEXT"},
        {"wait", "expected wait SECONDS"},
        {"wait soon", "\"soon\" is not a number of seconds from 0 to 86400"},
        {"wait -1", "\"-1\" is not a number of seconds from 0 to 86400"},
        {"wait 1e9", "\"1e9\" is not a number of seconds from 0 to 86400"},
        {"wait nan", "\"nan\" is not a number of seconds from 0 to 86400"},
        {"wait 2s", "\"2s\" is not a number of seconds from 0 to 86400"},
        {"timeout inf", "\"inf\" is not a number of seconds from 0 to 86400"},
        {"wait_scene", "expected wait_scene NAME [NAME ...]"},
        {"wait_scene \"\"", "empty scene name"},
        {"wait_active", "expected wait_active PATH [PATH ...]"},
        {"click \"\"", "empty object path"},
        {"click \"open", "unterminated quote"},
        {"click \"a\"b", "a closing quote must end its argument"},
        {"click \"a\\nb\"", "only \\\" and \\\\ may follow a backslash inside quotes"},
        {"if_active a", "expected if_active PATH ACTION"},
        {"if_inactive \"\" click b", "empty object path"},
        {"if_active a if_active b click c", "a condition cannot hold another condition"},
        {"if_active a fly", "unknown action \"fly\""},
        {"if_active a toggle b maybe", "a toggle is set \"on\" or \"off\", not \"maybe\""},
    };
    for (const Case& c : cases) {
        PlayerScript::Error error;
        const std::string text =
            std::string("wait_scene Login\n# fine so far\n") + c.line + "\nclick later\n";
        EXPECT_FALSE(PlayerScript::Parse(text, &error)) << c.line;
        EXPECT_EQ(error.line, 3) << c.line;
        EXPECT_EQ(error.message, c.message) << c.line;
        EXPECT_EQ(error.ToString(), std::string("line 3: ") + c.message);
    }
}

TEST(PlayerScriptLoad, AMissingFileIsAnErrorOfLineZero) {
    PlayerScript::Error error;
    EXPECT_FALSE(PlayerScript::Load("/nonexistent/folder/script.txt", &error));
    EXPECT_EQ(error.line, 0);
    EXPECT_NE(error.message.find("cannot read the script"), std::string::npos);
}

// A folder opens as a file on some systems and reads as nothing: it is refused, not played as an empty
// script, and the client does not start on it.
TEST(PlayerScriptLoad, AFolderIsNoScriptAndTheClientRefusesIt) {
    const std::string folder = std::string(SOURCE_ROOT) + "/content/data/scripts";
    PlayerScript::Error error;
    EXPECT_FALSE(PlayerScript::Load(folder, &error));
    EXPECT_EQ(error.line, 0);
    EXPECT_NE(error.message.find("cannot read the script"), std::string::npos) << error.message;
    // Laid out like the arguments of main, with the program's name first, hence the count of 3.
    const char* const args[] = {"game", "--script", folder.c_str()};
    std::string message;
    EXPECT_FALSE(ClientRun::ParseArguments(3, args, &message));
    EXPECT_NE(message.find("cannot read the script"), std::string::npos) << message;
}

// Checks the shipped script by walking back from its end, so each search below looks for what
// comes earlier in the play. Adding, removing or reordering clicks near the end of that script can
// break this test even if the script still plays.
TEST(PlayerScriptLoad, TheDefaultScriptParses) {
    PlayerScript::Error error;
    const std::optional<PlayerScript> script =
        PlayerScript::Load(std::string(SOURCE_ROOT) + "/content/data/scripts/default_run.txt", &error);
    ASSERT_TRUE(script) << error.ToString();
    // An empty file would parse without error, so success alone does not show that the script has
    // content.
    EXPECT_FALSE(script->actions().empty());
    // It ends with a visit to the plaza, back to the lobby through the plaza's exit.
    const auto& actions = script->actions();
    // Clicks on these paths make up the plaza visit. The walk back skips them to reach the last
    // click made before it.
    const auto isPlaza = [](const std::string& target) {
        return target == "Canvas/Home/Square Button" || target == "Canvas/Sit Button" ||
               target == "Canvas/Exit Button";
    };
    // A reverse iterator: ++ moves towards the start of the script.
    auto lastClick = actions.rbegin();
    while (lastClick != actions.rend() && lastClick->kind != Kind::Click) ++lastClick;
    // Has to stop the test here, as rend() must not be dereferenced by the next line. The same
    // goes for the checks after the other searches.
    ASSERT_NE(lastClick, actions.rend());
    EXPECT_EQ(lastClick->targets.at(0), "Canvas/Exit Button");
    // Before it, the first-lobby tutorial is closed, then the click tutorial its end opens is tapped
    // through and the tax panel it leaves open over the lobby is closed; each touch only while its panel
    // is on screen (a returning player has neither).
    while (lastClick != actions.rend() &&
           (lastClick->kind != Kind::Click || isPlaza(lastClick->targets.at(0))))
        ++lastClick;
    ASSERT_NE(lastClick, actions.rend());
    EXPECT_EQ(lastClick->targets.at(0), "Canvas/Tax/Tax Panel/Close Button");
    ASSERT_TRUE(lastClick->condition);
    EXPECT_TRUE(lastClick->condition->active);
    // Steps first and tests afterwards; a plain while would stop at once on the close button's
    // click that was just found.
    do {
        ++lastClick;
    } while (lastClick != actions.rend() && lastClick->kind != Kind::Click);
    ASSERT_NE(lastClick, actions.rend());
    EXPECT_EQ(lastClick->targets.at(0), "Canvas/LobbyClickTutorialPanel(Clone)/Next Button");
    ASSERT_TRUE(lastClick->condition);
    EXPECT_TRUE(lastClick->condition->active);
    // Searches for one exact path, so other clicks may lie between this one and the tutorial's
    // taps. The kind is tested before targets.at(0), which would throw for an action that has no
    // targets.
    auto exitClick = lastClick;
    while (exitClick != actions.rend() &&
           (exitClick->kind != Kind::Click ||
            exitClick->targets.at(0) != "Canvas/Lobby Tutorial/LobbyTutorialPanel(Clone)/Panel/Exit Button"))
        ++exitClick;
    ASSERT_NE(exitClick, actions.rend());
    ASSERT_TRUE(exitClick->condition);
    EXPECT_TRUE(exitClick->condition->active);
    // The stage run before it fights all twenty rooms.
    int32_t fights = 0;
    // Counts the fight lines as written, including any that stand behind a condition.
    for (const auto& action : actions) fights += action.kind == Kind::Fight ? 1 : 0;
    EXPECT_EQ(fights, 20);
}

}  // namespace
