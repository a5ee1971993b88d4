// The local backend's chat tickets: one in the login reply, a fresh one on request for the signed-in
// account under its nickname now.
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/temp_database.h"
#include "tools/local_backend/chat_ticket.h"
#include "tools/local_backend/local_backend.h"

namespace {

constexpr const char* kKey = "5eb1f2a09c3d4e7f";

// Runs a real backend on loopback for each test, with a database of its own and two accounts,
// Alice and Bobby. The tests speak plain HTTP to it and check the tickets in the replies with the
// same key the backend was given.
class ChatTicketRequestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time from sharing a
        // database.
        database = std::filesystem::temp_directory_path() /
                   ("chat_ticket_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite");
        // Process ids come round again, so a file left by an earlier run that was cut short could
        // have this very name; its accounts would then clash with the sign-ups below.
        test_support::RemoveDatabase(database);
        backend = std::make_unique<local_backend::LocalBackend>();
        backend->configuration().chatTicketKey = kKey;
        std::string error;
        ASSERT_TRUE(backend->LoadDesignTables(std::string(SOURCE_ROOT) + "/content/data/Tables", &error))
            << error;
        // Port 0 leaves the choice of a free port to the system; Post reads the chosen one from
        // the backend.
        ASSERT_TRUE(backend->Start(0, database.string(), &error)) << error;
        for (const char* name : {"Alice", "Bobby"}) {
            const std::string body = nlohmann::ordered_json{
                {"nickname", name},
                {"devicenumber", std::string("dev-") + name},
                {"accessdevicenumber", "uid"},
                {"country", "English"},
                {"ostype", "A"}}.dump();
            // The reply is a JSON string, so its quotes are part of the body.
            ASSERT_EQ(Post("/User/Add_User_Renewal", body)->body, "\"OK\"");
        }
    }
    void TearDown() override {
        // The backend must go first, as its store holds the database open until then.
        backend.reset();
        test_support::RemoveDatabase(database);
    }

    // Each call uses a new client, so nothing carries over between requests except the session a
    // test passes in. An empty session sends no X-Session header at all.
    httplib::Result Post(const std::string& path, const std::string& body, const std::string& session = {}) {
        httplib::Client client("127.0.0.1", backend->port());
        client.set_read_timeout(10);
        httplib::Headers headers;
        if (!session.empty()) headers.emplace("X-Session", session);
        return client.Post(path.c_str(), headers, body, "application/json");
    }
    // With exceptions turned off, a body that is not JSON gives a discarded value, and a request
    // without a response gives null. Both answer false to contains and is_object.
    nlohmann::json Json(const httplib::Result& result) {
        return result ? nlohmann::json::parse(result->body, nullptr, false) : nlohmann::json();
    }

    std::filesystem::path database;
    std::unique_ptr<local_backend::LocalBackend> backend;
};

// Follows one account through login, a nickname change and a ticket request. The ticket must carry
// the account's number and the nickname held at the moment of asking, so the second one names
// Alicia although the session dates from before the change.
TEST_F(ChatTicketRequestsTest, TheLoginAndARequestGiveTheTicketOfTheAccountsNicknameNow) {
    const httplib::Result login = Post("/User/Login_Renewal", R"({"devicenumber":"dev-Alice"})");
    const nlohmann::json body = Json(login);
    ASSERT_TRUE(body.is_object() && body.contains("chat_ticket")) << (login ? login->body : "");
    const int64_t user = body["user_index"].get<int64_t>();
    const std::string session = login->get_header_value("X-Session");
    const auto holder = local_backend::chat_ticket::Check(kKey, body["chat_ticket"].get<std::string>(),
                                                          local_backend::chat_ticket::Now());
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->account, user);
    EXPECT_EQ(holder->nickname, "Alice");

    // After a nickname change the fresh ticket names the new nickname.
    const std::string own = nlohmann::json{{"user_index", std::to_string(user)}}.dump();
    ASSERT_EQ(
        Post("/User/Change_Nickname",
             nlohmann::json{{"user_index", std::to_string(user)}, {"nickname", "Alicia"}}.dump(), session)
            ->body,
        "\"OK\"");
    const nlohmann::json fresh = Json(Post("/User/Chat_Ticket", own, session));
    ASSERT_EQ(fresh.value("msg", ""), "OK");
    const auto renamed = local_backend::chat_ticket::Check(kKey, fresh.value("chat_ticket", ""),
                                                           local_backend::chat_ticket::Now());
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->nickname, "Alicia");
    EXPECT_EQ(fresh.value("nickname", ""), "Alicia");

    // Another installation's session, or none, gets no ticket of this account.
    const httplib::Result bob = Post("/User/Login_Renewal", R"({"devicenumber":"dev-Bobby"})");
    // The body still names Alice's account, so only the session differs: first Bobby's, which is
    // valid for his own account, then an empty one, which Post leaves out.
    for (const std::string& other : {bob->get_header_value("X-Session"), std::string()}) {
        const nlohmann::json refused = Json(Post("/User/Chat_Ticket", own, other));
        EXPECT_FALSE(refused.contains("chat_ticket")) << refused.dump();
    }
}

TEST_F(ChatTicketRequestsTest, WithoutAKeyNoTicketIsIssued) {
    // SetUp has already started the backend with a key, so this relies on the key being read when
    // a request is answered. Login must still succeed, only without a ticket, while the explicit
    // ticket request is answered with NO.
    backend->configuration().chatTicketKey.clear();
    const httplib::Result login = Post("/User/Login_Renewal", R"({"devicenumber":"dev-Alice"})");
    const nlohmann::json body = Json(login);
    ASSERT_EQ(body.value("msg", ""), "OK");
    EXPECT_FALSE(body.contains("chat_ticket"));
    const std::string own =
        nlohmann::json{{"user_index", std::to_string(body["user_index"].get<int64_t>())}}.dump();
    EXPECT_EQ(Json(Post("/User/Chat_Ticket", own, login->get_header_value("X-Session"))).value("msg", ""),
              "NO");
}

// An announcement is granted by comparing its text with what the account holds, and the grant is
// then checked as a chat server would check it, with the key, account, message and time.
TEST_F(ChatTicketRequestsTest, AnAnnouncementIsGrantedOnlyForWhatTheAccountWasGiven) {
    const httplib::Result login = Post("/User/Login_Renewal", R"({"devicenumber":"dev-Alice"})");
    const nlohmann::json body = Json(login);
    ASSERT_EQ(body.value("msg", ""), "OK");
    const int64_t user = body["user_index"].get<int64_t>();
    const std::string session = login->get_header_value("X-Session");
    // A new account holds items 1, 3 and 5 and hero 1 (announced as hero 0); no limited skin.
    struct Case {
        const char* message;
        bool granted;
    };
    // Item numbers stand as they are, but hero numbers count from 0: HERO0 is hero 1, which the
    // account has, and HERO1 would be hero 2, which it lacks. The text must match to the end, so a
    // trailing space or a letter in place of the number is refused.
    const Case cases[] = {
        {"L_ITEM3", true}, {"ITEM5", true},     {"E_ITEM1", true}, {"HERO0", true},
        {"L_HERO0", true}, {"L_ITEM2", false},  {"HERO1", false},  {"L_SKIN0", false},
        {"ITEMx", false},  {"L_ITEM3 ", false}, {"SKIN3", false},
    };
    for (const Case& c : cases) {
        const nlohmann::json reply = Json(
            Post("/User/Chat_Announcement",
                 nlohmann::json{{"user_index", std::to_string(user)}, {"msg", c.message}}.dump(), session));
        EXPECT_EQ(reply.value("msg", ""), c.granted ? "OK" : "NO") << c.message;
        if (!c.granted) continue;
        const std::string grant = reply.value("chat_grant", "");
        // Read after the reply, so now + 61 below is at least 61 seconds past the grant's issue
        // and beyond its minute.
        const int64_t now = local_backend::chat_ticket::Now();
        EXPECT_TRUE(local_backend::chat_ticket::Granted(kKey, user, c.message, grant, now)) << c.message;
        // It grants that announcement of that account only, for a minute.
        EXPECT_FALSE(local_backend::chat_ticket::Granted(kKey, user + 1, c.message, grant, now)) << c.message;
        EXPECT_FALSE(local_backend::chat_ticket::Granted(kKey, user, "L_ITEM99", grant, now)) << c.message;
        EXPECT_FALSE(local_backend::chat_ticket::Granted(kKey, user, c.message, grant, now + 61))
            << c.message;
    }
}

}  // namespace
