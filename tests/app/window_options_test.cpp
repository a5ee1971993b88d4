// The client's window options: --window is a switch among options with values, the window height and
// the screenshot file are checked, and a build without the front end refuses them plainly.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/client_run.h"

namespace {

// Taking args by value lets the insert below change a copy, so the case table's own lists stay as
// written.
std::optional<ClientRun::Options> Parse(std::vector<const char*> args, std::string* error) {
    args.insert(args.begin(), "game");
    return ClientRun::ParseArguments(static_cast<int>(args.size()), args.data(), error);
}

TEST(ClientWindowOptions, TheWindowSwitchAndItsValuesAreRead) {
    std::string error;
    // --window stands right before another option on purpose: if it took a value, it would swallow
    // "--settings" and leave "memory" as a stray argument.
    const auto options = Parse({"--window", "--settings", "memory", "--window-height", "720", "--screenshot",
                                "/tmp/shot.png", "--frames", "3"},
                               &error);
    // Without a front end the result is empty, so the test must return before the dereferences
    // below.
    if (!ClientRun::HasWindowFrontEnd()) {
        ASSERT_FALSE(options);
        EXPECT_NE(error.find("no window front end"), std::string::npos);
        return;
    }
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->window);
    EXPECT_EQ(options->windowHeight, 720);
    EXPECT_EQ(options->screenshot, "/tmp/shot.png");
    EXPECT_EQ(options->settings, "memory");
    EXPECT_EQ(*options->frames, 3);

    const auto headless = Parse({"--settings", "memory"}, &error);
    ASSERT_TRUE(headless);
    EXPECT_FALSE(headless->window);
    EXPECT_TRUE(headless->screenshot.empty());
}

TEST(ClientWindowOptions, BadValuesAreRefusedWithTheirReason) {
    // Each reason is a fragment looked for in the message. The last two differ: "" is a value that
    // names no file, while a bare --screenshot has no value at all. Both kinds of build must give
    // these reasons.
    const struct {
        std::vector<const char*> args;
        const char* reason;
    } cases[] = {
        {{"--window-height", "99"}, "--window-height"},
        {{"--window-height", "tall"}, "--window-height"},
        {{"--window-height", "10001"}, "--window-height"},
        {{"--screenshot", ""}, "--screenshot needs a file"},
        {{"--screenshot"}, "--screenshot needs a value"},
    };
    for (const auto& c : cases) {
        // A fresh string per case keeps an earlier message from satisfying the search.
        std::string error;
        EXPECT_FALSE(Parse(c.args, &error)) << c.reason;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
