/*
 * Compares the request paths written in the client's sources with the backend's route table in
 * both directions, then checks that paths outside the table are refused. ClientPaths reads source
 * text at run time, so the first test needs the source tree under SOURCE_ROOT, and it finds a path
 * only where it stands as one whole literal. The second test calls Handle directly on an in-memory
 * database and compares one account's record before and after the refused requests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "tools/local_backend/local_backend.h"

namespace local_backend {
namespace {

// Every request path the client's sources send: the quoted "/User/...", "/Event/...", "/Play/..." and
// "/Manager/..." texts under game/.
std::set<std::string> ClientPaths() {
    static const std::string_view kAreas[] = {"/User/", "/Event/", "/Play/", "/Manager/"};
    std::set<std::string> paths;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(SOURCE_ROOT) / "game")) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        const std::string source = text.str();
        for (size_t quote = source.find("\"/"); quote != std::string::npos;
             quote = source.find("\"/", quote + 1)) {
            const std::string_view rest = std::string_view(source).substr(quote + 1);
            const bool served = std::any_of(std::begin(kAreas), std::end(kAreas),
                                            [&](std::string_view area) { return rest.starts_with(area); });
            if (!served) continue;
            // The area match guarantees a second slash, so the search cannot fail here. For
            // "/User/Login_Renewal" that slash is at 5, end starts at 6 and the loop stops at 19,
            // on the closing quote.
            size_t end = rest.find_first_of('/', 1) + 1;
            while (end < rest.size() &&
                   (std::isalnum(static_cast<unsigned char>(rest[end])) || rest[end] == '_'))
                ++end;
            // Only a closing quote right after the name accepts the text, so a literal that goes
            // on with a third slash or a "?" is dropped whole, not cut short. A bare "/User/"
            // would be collected, and would then need a route.
            if (end < rest.size() && rest[end] == '"') paths.emplace(rest.substr(0, end));
        }
    }
    return paths;
}

TEST(RoutesTest, EveryClientRequestHasExactlyOneRouteAndEveryRouteIsSent) {
    const std::set<std::string> client = ClientPaths();
    // The scan found the client's requests at all (the login, a shop purchase, a mode's result).
    ASSERT_GT(client.size(), 100u);
    ASSERT_TRUE(client.count("/User/Login_Renewal"));

    std::map<std::string, int> rows;
    for (const LocalBackend::Route& route : LocalBackend::Routes()) {
        ++rows[std::string(route.path)];
        EXPECT_NE(route.handler, nullptr) << route.path;
        // Compares addresses, not contents: the lookup must return this very row of the table, so
        // a second row with the same path fails here too.
        EXPECT_EQ(LocalBackend::FindRoute(route.path), &route) << route.path;
    }
    for (const auto& [path, count] : rows) {
        EXPECT_EQ(count, 1) << path << " is declared " << count << " times";
        EXPECT_TRUE(client.count(path)) << path << " has a route but the client never sends it";
    }
    // The map holds a path at most once, so this count only tells present from absent; duplicate
    // rows are caught by the loop above.
    for (const std::string& path : client) EXPECT_EQ(rows.count(path), 1u) << path << " has no route";
}

TEST(RoutesTest, PathsOutsideTheTableGetTheGenericFailureAndChangeNothing) {
    LocalBackend backend;
    ASSERT_TRUE(backend.Start(0, ":memory:"));
    const std::string signUp = nlohmann::ordered_json{
        {"nickname", "Router"},
        {"devicenumber", "device-r"},
        {"accessdevicenumber", "uid"},
        {"country", "English"},
        {"ostype", "A"}}.dump();
    ASSERT_EQ(backend.Handle("/User/Add_User_Renewal", signUp).body, "\"OK\"");
    const std::optional<Account> account =
        backend.WithStore([](BackendStore& store) { return store.FindByDevice("device-r"); });
    ASSERT_TRUE(account);
    const std::string body = "{\"user_index\":\"" + std::to_string(account->userIndex) + "\"}";
    // A served request first, so that the account's energy and day are already brought up to date.
    ASSERT_NE(backend.Handle("/User/Mail_Load", body).body, R"({"msg":"ERROR"})");
    // This snapshot must come after the served request, or that request's own updates would show
    // up as a difference at the end.
    const std::optional<Account> before =
        backend.WithStore([&](BackendStore& store) { return store.FindByIndex(account->userIndex); });
    ASSERT_TRUE(before);
    // Near misses of served paths: unknown members of a family of requests, a family's bare prefix, another
    // case, a trailing slash, none at all.
    for (const char* path : {"/Event/Bingo_Nothing", "/Event/Bingo_", "/User/Golden_Carriage_Nothing",
                             "/user/login_renewal", "/User/Buy_Gold/", "/User/", ""}) {
        EXPECT_EQ(LocalBackend::FindRoute(path), nullptr) << path;
        EXPECT_EQ(backend.Handle(path, body).body, R"({"msg":"ERROR"})") << path;
    }
    const std::optional<Account> after =
        backend.WithStore([&](BackendStore& store) { return store.FindByIndex(before->userIndex); });
    ASSERT_TRUE(after);
    // Compares the account's whole record, so a change to any member by one of the refused
    // requests fails the test.
    EXPECT_EQ(after->record, before->record);
    backend.Stop();
}

}  // namespace
}  // namespace local_backend
