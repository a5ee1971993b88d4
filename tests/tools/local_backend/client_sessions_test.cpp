// The local backend ties each client request to the installation that signed in: a login gives a
// session credential in a reply header, and a request acting for an account must carry that account's.
#include "tests/support/temp_database.h"
#include "tools/local_backend/local_backend.h"
#include "tools/local_backend/platform_proof.h"

#include <httplib.h>
#include <unistd.h>
#include <chrono>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

constexpr const char* kSessionHeader = "X-Session";

// A default Answer, with status 0 and empty text, stands for a request that got no HTTP reply at
// all. It equals no expected status or body in these tests, so a lost connection shows up as a
// failed comparison.
struct Answer {
    int status = 0;
    std::string body;
    std::string session;  // the credential header of the reply, empty when absent
};

// Each test starts with a fresh database, a running backend and two accounts that are both signed
// in. The credentials in alice and bob come from real logins over HTTP, so a test can mix one
// player's account number with the other's credential.
class ClientSessionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name are both part of the file name, so tests run in
        // parallel processes do not open each other's database.
        database = std::filesystem::temp_directory_path() /
                   ("client_sessions_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite");
        test_support::RemoveDatabase(database);
        StartBackend();
        // A sign-up is answered with a bare JSON string and not an object, so the quotation marks
        // belong to the expected body.
        ASSERT_EQ(Post("/User/Add_User_Renewal", SignUpBody("Alice", "device-a")).body, "\"OK\"");
        ASSERT_EQ(Post("/User/Add_User_Renewal", SignUpBody("Bobby", "device-b")).body, "\"OK\"");
        alice = LogIn("device-a");
        bob = LogIn("device-b");
        ASSERT_NE(alice.user, bob.user);
    }
    void TearDown() override {
        // The backend is destroyed before its database is removed, so no running backend still has
        // the file in use.
        backend.reset();
        test_support::RemoveDatabase(database);
    }

    // Builds a whole new backend object on the same database path. After a restart, anything it
    // still knows about accounts and sessions must therefore have come from the file.
    void StartBackend() {
        backend = std::make_unique<local_backend::LocalBackend>();
        std::string error;
        ASSERT_TRUE(backend->LoadDesignTables(std::string(SOURCE_ROOT) + "/content/data/Tables", &error))
            << error;
        // Port 0 lets the system pick a free port. Post asks the backend for the port on each
        // call, so it also finds the new one after a restart.
        ASSERT_TRUE(backend->Start(0, database.string(), &error)) << error;
    }

    static std::string SignUpBody(const std::string& nickname, const std::string& device) {
        return nlohmann::ordered_json{{"nickname", nickname},
                                      {"devicenumber", device},
                                      {"accessdevicenumber", "uid"},
                                      {"country", "English"},
                                      {"ostype", "A"}}
            .dump();
    }

    // Sends one request with a client of its own, so nothing but the credential argument ties two
    // requests together. An empty credential leaves the header out altogether instead of sending
    // it with an empty value.
    Answer Post(const std::string& path, const std::string& body, const std::string& credential = {}) {
        httplib::Client client("127.0.0.1", backend->port());
        client.set_read_timeout(10);
        httplib::Headers headers;
        if (!credential.empty()) headers.emplace(kSessionHeader, credential);
        const httplib::Result result = client.Post(path.c_str(), headers, body, "application/json");
        if (!result) return {};
        return Answer{result->status, result->body, result->get_header_value(kSessionHeader)};
    }

    struct SignedIn {
        int64_t user = 0;
        std::string credential;
    };
    // Signs in by device and takes the account number from the body and the credential from the
    // reply header. It checks with EXPECT because gtest's ASSERT macros need a function that
    // returns void.
    SignedIn LogIn(const std::string& device) {
        const Answer answer = Post("/User/Login_Renewal", nlohmann::json{{"devicenumber", device}}.dump());
        // With exceptions turned off, text that is not JSON parses to a discarded value, which is
        // not an object. The login then counts as failed and the user stays 0.
        const nlohmann::json body = nlohmann::json::parse(answer.body, nullptr, false);
        EXPECT_TRUE(body.is_object() && body.value("msg", "") == "OK") << answer.body;
        return SignedIn{body.is_object() ? body.value("user_index", int64_t{0}) : 0, answer.session};
    }

    // Reads the stored record directly, past the request checks. An account that does not exist
    // gives a JSON null, which is how the deletion test sees that the account is gone.
    nlohmann::ordered_json Record(int64_t user) {
        return backend->WithStore([&](local_backend::BackendStore& store) {
            const auto account = store.FindByIndex(user);
            return account ? account->record : nlohmann::ordered_json();
        });
    }

    // The disassembly of the issue: it pays gold for an owned item and removes it.
    static std::string DisassembleBody(int64_t user) {
        // The account number travels as text, the form the server accepts. Other requests in these
        // tests reuse this body, since it names the account they act for.
        return nlohmann::ordered_json{{"user_index", std::to_string(user)}, {"string_text", "1"}}.dump();
    }

    std::filesystem::path database;
    std::unique_ptr<local_backend::LocalBackend> backend;
    SignedIn alice;
    SignedIn bob;
};

TEST_F(ClientSessionsTest, LoginGivesARandomHexCredentialOfEachSignIn) {
    // 64 hexadecimal digits hold 32 bytes, at 4 bits a digit.
    EXPECT_EQ(alice.credential.size(), 64u);
    EXPECT_EQ(alice.credential.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(alice.credential, bob.credential);
    // Failed sign-ins and every other request give none.
    EXPECT_TRUE(Post("/User/Login_Renewal", R"({"devicenumber":"nobody"})").session.empty());
    EXPECT_TRUE(Post("/User/Server_Version_Check", "{}").session.empty());
    EXPECT_TRUE(Post("/User/Mail_Load", DisassembleBody(alice.user), alice.credential).session.empty());
}

TEST_F(ClientSessionsTest, RequestForAnotherAccountIsRefusedAndChangesNothing) {
    // The whole record is kept, not single fields, so a change anywhere in Bob's account would be
    // noticed.
    const nlohmann::ordered_json before = Record(bob.user);
    const Answer refused = Post("/User/Disassemble_Items", DisassembleBody(bob.user), alice.credential);
    // A refusal is still HTTP 200. Only the msg in the body tells it from success, so both are
    // checked.
    EXPECT_EQ(refused.status, 200);
    EXPECT_EQ(refused.body, R"({"msg":"ERROR"})");
    EXPECT_EQ(Record(bob.user), before);
    // The same request from Bob's own installation goes through.
    const Answer own = Post("/User/Disassemble_Items", DisassembleBody(bob.user), bob.credential);
    EXPECT_NE(own.body.find(R"("msg":"OK")"), std::string::npos) << own.body;
    // The accepted request does change the record, which shows that the unchanged record after the
    // refusal means something.
    EXPECT_NE(Record(bob.user), before);
}

TEST_F(ClientSessionsTest, RequestsWithoutAValidCredentialAreRefusedInTheirOwnReplyForm) {
    struct Case {
        const char* name;
        const char* path;
        std::string credential;
        const char* reply;
    };
    // The forged value has the length and alphabet of a real credential, so its form alone gives
    // no reason to refuse it.
    const std::string forged(64, 'a');
    // Delete_Account answers with a bare string and the other paths with an object, and a refusal
    // must keep the form of its path. The too long case is 128 characters that begin with Alice's
    // valid credential, so matching only the first 64 would let it through.
    const Case cases[] = {
        {"none, raw reply", "/User/Delete_Account", "", "\"ERROR\""},
        {"forged, raw reply", "/User/Delete_Account", forged, "\"ERROR\""},
        {"another account's, raw reply", "/User/Delete_Account", bob.credential, "\"ERROR\""},
        {"too long", "/User/Delete_Account", alice.credential + alice.credential, "\"ERROR\""},
        {"none, JSON reply", "/User/Disassemble_Items", "", R"({"msg":"ERROR"})"},
        {"forged, JSON reply", "/User/Mail_Load", forged, R"({"msg":"ERROR"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const nlohmann::ordered_json before = Record(alice.user);
        const Answer answer = Post(c.path, DisassembleBody(alice.user), c.credential);
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.body, c.reply);
        EXPECT_EQ(Record(alice.user), before);
    }
    // The same body with the right credential is accepted, so the credential alone caused the
    // refusals above. This comes last because it deletes the account that the cases need.
    EXPECT_EQ(Post("/User/Delete_Account", DisassembleBody(alice.user), alice.credential).body, "\"OK\"");
    EXPECT_TRUE(Record(alice.user).is_null());
}

TEST_F(ClientSessionsTest, UserIndexThatIsNotTheAccountsOwnNumberIsRefused) {
    // Alice's credential is valid here, so the text of the number decides. A lenient parser could
    // read a 1 out of " 1" or 1000 out of "1e3"; neither form may pass.
    for (const char* user : {"", "abc", " 1", "1e3", "-1"}) {
        SCOPED_TRACE(user);
        const std::string body = nlohmann::ordered_json{{"user_index", user}}.dump();
        EXPECT_EQ(Post("/User/Mail_Load", body, alice.credential).body, R"({"msg":"ERROR"})");
    }
    // The right account, but sent as a JSON number instead of text, is refused as well.
    const std::string numeric = nlohmann::ordered_json{{"user_index", alice.user}}.dump();
    EXPECT_EQ(Post("/User/Mail_Load", numeric, alice.credential).body, R"({"msg":"ERROR"})");
}

TEST_F(ClientSessionsTest, RequestsBeforeSignInAndWithoutAnAccountNeedNoCredential) {
    EXPECT_NE(Post("/User/Server_Version_Check", "{}").body.find(R"("msg":"OK")"), std::string::npos);
    EXPECT_EQ(Post("/User/Login_Check", R"({"devicenumber":"device-a"})").body, "\"OK\"");
    EXPECT_EQ(Post("/Play/Server_Connect", "{}").body, R"({"msg":"OK"})");
}

TEST_F(ClientSessionsTest, ProfileLookUpsNeedASignedInInstallationButMayNameAnotherPlayer) {
    const std::string body = nlohmann::ordered_json{{"user_index", std::to_string(bob.user)}}.dump();
    // The body names Bob while the credential is Alice's. Here it is enough that the caller is
    // signed in, unlike the requests that act for an account.
    EXPECT_NE(Post("/User/Get_User_Info_Renewal", body, alice.credential).body.find(R"("msg":"OK")"),
              std::string::npos);
    EXPECT_EQ(Post("/User/Get_User_Info_Renewal", body).body, R"({"msg":"ERROR"})");
}

TEST_F(ClientSessionsTest, LinkingAnotherPlayersGuestAccountIsRefused) {
    // With the platform's proof of the social id, so that only the session decides.
    backend->configuration().platformKey = "platform-key";
    // A sign-in's proof runs for an hour on the backend's clock (the system's).
    const int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const std::string proof = local_backend::platform_proof::Sign("platform-key", "social-x", now + 3600);
    // Only the guest account differs between the two link requests, so the different answers come
    // from whose account is linked and not from the proof.
    const auto link = [&proof](int64_t guest) {
        return nlohmann::ordered_json{{"social_id", "social-x"},
                                      {"guest_index", std::to_string(guest)},
                                      {"isOverwrite", "True"},
                                      {"id_token", proof}}
            .dump();
    };
    EXPECT_EQ(Post("/User/Login_Link_2", link(bob.user), alice.credential).body, "\"ERROR\"");
    EXPECT_EQ(Post("/User/Login_Check", R"({"devicenumber":"social-x"})").body, "\"NO\"");
    EXPECT_EQ(Post("/User/Login_Link_2", link(alice.user), alice.credential).body, "\"OK\"");
    // Now a platform account, which is answered only with the proof of its id.
    const std::string check =
        nlohmann::ordered_json{{"devicenumber", "social-x"}, {"id_token", proof}}.dump();
    EXPECT_EQ(Post("/User/Login_Check", check).body, "\"OK\"");
    // Without the proof it is answered as an id that holds no account.
    EXPECT_EQ(Post("/User/Login_Check", R"({"devicenumber":"social-x"})").body, "\"NO\"");
}

TEST_F(ClientSessionsTest, NewerLoginOfTheAccountReplacesTheOlderCredential) {
    const SignedIn again = LogIn("device-a");
    // The device leads back to the same account, so the new credential belongs to the same player
    // and not to a new sign-up.
    ASSERT_EQ(again.user, alice.user);
    EXPECT_NE(again.credential, alice.credential);
    const std::string body = nlohmann::ordered_json{{"user_index", std::to_string(alice.user)}}.dump();
    EXPECT_EQ(Post("/User/Mail_Load", body, alice.credential).body, R"({"msg":"ERROR"})");
    EXPECT_NE(Post("/User/Mail_Load", body, again.credential).body.find(R"("msg":"OK")"), std::string::npos);
}

TEST_F(ClientSessionsTest, CredentialStillSignsInAfterABackendRestart) {
    backend->Stop();
    StartBackend();
    const std::string body = nlohmann::ordered_json{{"user_index", std::to_string(alice.user)}}.dump();
    EXPECT_NE(Post("/User/Mail_Load", body, alice.credential).body.find(R"("msg":"OK")"), std::string::npos);
    // The store keeps digests, not the credentials themselves.
    const std::string file = [&] {
        // The backend is stopped before the file is read, so that it is no longer writing to it.
        backend->Stop();
        std::string text;
        std::FILE* f = std::fopen(database.c_str(), "rb");
        // A file that cannot be opened gives an empty text. The check for emptiness below must
        // stay, since a search in an empty text would find no credential and pass without proving
        // anything.
        if (!f) return text;
        char chunk[4096];
        // The number of bytes read is passed to append, because a database holds zero bytes at
        // which a plain C string would end.
        for (size_t n; (n = std::fread(chunk, 1, sizeof(chunk), f)) > 0;) text.append(chunk, n);
        std::fclose(f);
        return text;
    }();
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.find(alice.credential), std::string::npos);
}

TEST_F(ClientSessionsTest, TheTrustedInProcessEntryNeedsNoSession) {
    const std::string body = nlohmann::ordered_json{{"user_index", std::to_string(bob.user)}}.dump();
    // Handle is called within the process and has no request header, so no credential is involved
    // even though the body names an account.
    EXPECT_NE(backend->Handle("/User/Mail_Load", body).body.find(R"("msg":"OK")"), std::string::npos);
    // Opens a session without a login. The credential it returns is then used over HTTP, which
    // shows that it is accepted there like one from a sign-in.
    const std::optional<std::string> credential = backend->OpenSessionForTests(bob.user);
    ASSERT_TRUE(credential);
    EXPECT_NE(Post("/User/Mail_Load", body, *credential).body.find(R"("msg":"OK")"), std::string::npos);
    // No account has the number 9999 here, so there is nothing to open a session for and the
    // optional comes back empty.
    EXPECT_FALSE(backend->OpenSessionForTests(9999));
}

}  // namespace
