// Requests a client could forge with a valid session, each refused by the local backend with the record
// unchanged: pass rows without a bought pass, side-story results sent the moment their run started, a
// link, a platform check, sign-up or login without the platform's proof or with another account's proof,
// and a proved platform login aimed at a plain account signed up under the id. Beside each,
// the honest request that is paid, so that a refusal is the rule's and not a broken request's.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/platform_proof.h"
#include "tests/support/temp_database.h"
#include "tools/local_backend/local_backend.h"
#include "tools/local_backend/platform_proof.h"

namespace {

using nlohmann::ordered_json;
namespace proof = local_backend::platform_proof;

constexpr const char* kKey = "platform-key-of-the-test";

class ForgedRequestsTest : public ::testing::Test {
public:
    // Public: the table's cases below build their requests from the fixture.
    void SetUp() override {
        database = std::filesystem::temp_directory_path() /
                   ("forged_requests_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite");
        test_support::RemoveDatabase(database);
        backend.configuration().clock = [this] { return now.load(); };
        backend.configuration().platformKey = kKey;
        ASSERT_TRUE(backend.Start(0, database.string()));
        user = AddUser("Forger", "device-forger");
        other = AddUser("Holder", "platform-id-of-holder");
        ASSERT_GT(user, 0);
        ASSERT_GT(other, 0);
        // An account made with the platform's proof of its id.
        ASSERT_EQ(Send("/User/Add_User_Renewal", {{"nickname", "Owner"},
                                                  {"devicenumber", "platform-id-of-owner"},
                                                  {"accessdevicenumber", "uid"},
                                                  {"country", "KR"},
                                                  {"ostype", "A"},
                                                  {"id_token", Proof("platform-id-of-owner")}}),
                  "OK");
    }
    void TearDown() override {
        backend.Stop();
        test_support::RemoveDatabase(database);
    }

    int64_t AddUser(const std::string& nickname, const std::string& device) {
        int64_t index = 0;
        backend.WithStore([&](local_backend::BackendStore& store) {
            return store.AddUser(nickname, device, device, "KR", "A", &index);
        });
        return index;
    }
    ordered_json Record(int64_t index) {
        return backend.WithStore([&](local_backend::BackendStore& store) {
            const std::optional<local_backend::Account> account = store.FindByIndex(index);
            return account ? account->record : ordered_json();
        });
    }
    std::optional<std::string> DeviceOf(int64_t index) {
        return backend.WithStore([&](local_backend::BackendStore& store) -> std::optional<std::string> {
            const std::optional<local_backend::Account> account = store.FindByIndex(index);
            if (!account) return std::nullopt;
            return account->devicenumber;
        });
    }
    // The result code of a reply: its bare quoted code or its "msg".
    std::string Send(const std::string& path, const ordered_json& body) {
        return CodeOf(backend.Handle(path, body.dump()).body);
    }
    // The result code of a request sent by an installation holding `credential`.
    std::string SendAs(const std::string& credential, const std::string& path, const ordered_json& body) {
        return CodeOf(backend.HandleFromClient(path, body.dump(), credential, nullptr).body);
    }
    static std::string CodeOf(const std::string& reply) {
        const ordered_json parsed = ordered_json::parse(reply, nullptr, false);
        if (parsed.is_string()) return parsed.get<std::string>();
        if (parsed.is_object() && parsed.contains("msg") && parsed["msg"].is_string())
            return parsed["msg"].get<std::string>();
        return reply;
    }
    std::string U(int64_t index) const { return std::to_string(index); }
    // The forger's energy made up again (a start costs energy); the records are compared after it.
    void Refill() {
        backend.WithStore([&](local_backend::BackendStore& store) {
            std::optional<local_backend::Account> account = store.FindByIndex(user);
            if (!account) return false;
            account->record["energy"] = 100;
            return store.SetRecord(user, account->record);
        });
    }
    std::string Proof(const std::string& subject) const { return proof::Sign(kKey, subject, now + 600); }

    std::filesystem::path database;
    local_backend::LocalBackend backend;
    std::atomic<int64_t> now{1'700'000'000};
    int64_t user = 0;
    int64_t other = 0;
};

struct ForgedCase {
    const char* name;
    // Sets the scene up (a run started, time passed); may be empty.
    std::function<void(ForgedRequestsTest&)> before;
    const char* path;
    std::function<ordered_json(ForgedRequestsTest&)> body;
    const char* refusal;
};

TEST_F(ForgedRequestsTest, EachForgedRequestIsRefusedWithTheRecordUnchanged) {
    const auto startSurvival = [](ForgedRequestsTest& t) {
        t.Send("/Event/SubStory2_Start", {{"user_index", t.U(t.user)}});
    };
    const auto startDungeon = [](ForgedRequestsTest& t) {
        t.Send("/Event/Anniversary_Start", {{"user_index", t.U(t.user)}});
    };
    // A start with the energy it costs, so that the start's time is the one the case means.
    const auto startDungeonNow = [&startDungeon](ForgedRequestsTest& t) {
        t.Refill();
        startDungeon(t);
    };
    const std::vector<ForgedCase> cases = {
        {"a survival result of a whole run at 0 s", startSurvival, "/Event/SubStory2_Result",
         [](ForgedRequestsTest& t) {
             return ordered_json{{"user_index", t.U(t.user)}, {"result_token", "100"}, {"is_clear", "True"}};
         },
         "NO"},
        {"a survival clear a minute into its five-minute clock",
         [&](ForgedRequestsTest& t) {
             startSurvival(t);
             t.now += 60;
         },
         "/Event/SubStory2_Result",
         [](ForgedRequestsTest& t) {
             return ordered_json{{"user_index", t.U(t.user)}, {"result_token", "10"}, {"is_clear", "True"}};
         },
         "NO"},
        {"the survival skin at 0 s", startSurvival, "/User/Substory_Reward",
         [](ForgedRequestsTest& t) {
             return ordered_json{{"user_index", t.U(t.user)}, {"byte_index", "2"}};
         },
         "NO"},
        {"thirty dungeon floors at 0 s", startDungeon, "/Event/Anniversary_Result_First",
         [](ForgedRequestsTest& t) {
             return ordered_json{{"user_index", t.U(t.user)},
                                 {"clear_stage", "30"},
                                 {"result_token", "300"},
                                 {"is_clear", "True"}};
         },
         "NO"},
        {"thirty dungeon floors in ten seconds",
         [&](ForgedRequestsTest& t) {
             startDungeon(t);
             t.now += 10;
         },
         "/Event/Anniversary_Result",
         [](ForgedRequestsTest& t) {
             return ordered_json{{"user_index", t.U(t.user)}, {"clear_stage", "30"}, {"result_token", "300"}};
         },
         "NO"},
        {"a dungeon clear of 0 floors after the shortest clear's time",
         [&](ForgedRequestsTest& t) {
             startDungeonNow(t);
             t.now += 61;
         },
         "/Event/Anniversary_Result_First",
         [](ForgedRequestsTest& t) {
             return ordered_json{{"user_index", t.U(t.user)},
                                 {"clear_stage", "0"},
                                 {"result_token", "0"},
                                 {"is_clear", "True"}};
         },
         "NO"},
        {"the dungeon board's skin after a clear of 0 floors sent at once",
         [&](ForgedRequestsTest& t) {
             startDungeonNow(t);
             t.Send("/Event/Anniversary_Result_First", {{"user_index", t.U(t.user)},
                                                        {"clear_stage", "0"},
                                                        {"result_token", "0"},
                                                        {"is_clear", "True"}});
         },
         "/Event/Anniversary_Reward",
         [](ForgedRequestsTest& t) {
             return ordered_json{{"user_index", t.U(t.user)}, {"byte_index", "1"}};
         },
         "NO"},
        {"the dungeon skin half a minute into the run",
         [&](ForgedRequestsTest& t) {
             startDungeonNow(t);
             t.now += 30;
         },
         "/User/Substory_Reward",
         [](ForgedRequestsTest& t) {
             return ordered_json{{"user_index", t.U(t.user)}, {"byte_index", "1"}};
         },
         "NO"},
        {"the survival skin after the whole clock with no result sent",
         [&](ForgedRequestsTest& t) {
             startSurvival(t);
             t.now += 301;
         },
         "/User/Substory_Reward",
         [](ForgedRequestsTest& t) {
             return ordered_json{{"user_index", t.U(t.user)}, {"byte_index", "2"}};
         },
         "NO"},
        {"a link with no proof, overwriting", nullptr, "/User/Login_Link_2",
         [](ForgedRequestsTest& t) {
             return ordered_json{{"social_id", "platform-id-of-holder"},
                                 {"guest_index", t.U(t.user)},
                                 {"isOverwrite", "True"}};
         },
         "ERROR"},
        {"a link with another platform account's proof", nullptr, "/User/Login_Link_2",
         [](ForgedRequestsTest& t) {
             return ordered_json{{"social_id", "platform-id-of-holder"},
                                 {"guest_index", t.U(t.user)},
                                 {"isOverwrite", "True"},
                                 {"id_token", t.Proof("platform-id-of-forger")}};
         },
         "ERROR"},
        {"a link with an expired proof", nullptr, "/User/Login_Link_2",
         [](ForgedRequestsTest& t) {
             return ordered_json{{"social_id", "platform-id-of-holder"},
                                 {"guest_index", t.U(t.user)},
                                 {"isOverwrite", "True"},
                                 {"id_token", proof::Sign(kKey, "platform-id-of-holder", t.now - 1)}};
         },
         "ERROR"},
        {"a platform login with no proof", nullptr, "/User/Login_New_5",
         [](ForgedRequestsTest&) {
             return ordered_json{{"devicenumber", "platform-id-of-holder"}};
         },
         "NO"},
        {"a platform login with another account's proof", nullptr, "/User/Login_New_5",
         [](ForgedRequestsTest& t) {
             return ordered_json{{"devicenumber", "platform-id-of-holder"},
                                 {"id_token", t.Proof("platform-id-of-forger")}};
         },
         "NO"},
        // The same answer as for an id nobody holds: the check tells nobody which ids hold accounts.
        {"a platform check with no proof", nullptr, "/User/Login_Check",
         [](ForgedRequestsTest&) {
             return ordered_json{{"devicenumber", "platform-id-of-owner"}};
         },
         "NO"},
        {"a platform check with another account's proof", nullptr, "/User/Login_Check",
         [](ForgedRequestsTest& t) {
             return ordered_json{{"devicenumber", "platform-id-of-owner"},
                                 {"id_token", t.Proof("platform-id-of-forger")}};
         },
         "ERROR"},
        {"a guest login of a platform account's id", nullptr, "/User/Login_Renewal",
         [](ForgedRequestsTest&) {
             return ordered_json{{"devicenumber", "platform-id-of-owner"}};
         },
         "NO"},
        {"a sign-up under a platform id with another account's proof", nullptr, "/User/Add_User_Renewal",
         [](ForgedRequestsTest& t) {
             return ordered_json{{"nickname", "Newcomer"},
                                 {"devicenumber", "platform-id-of-newcomer"},
                                 {"accessdevicenumber", "uid"},
                                 {"country", "KR"},
                                 {"ostype", "A"},
                                 {"id_token", t.Proof("platform-id-of-forger")}};
         },
         "ERROR"},
        {"a guest sign-up over a platform account's id", nullptr, "/User/Add_User_Renewal",
         [](ForgedRequestsTest&) {
             return ordered_json{{"nickname", "Squatter"},
                                 {"devicenumber", "platform-id-of-owner"},
                                 {"accessdevicenumber", "uid"},
                                 {"country", "KR"},
                                 {"ostype", "A"}};
         },
         "NO2"},
        {"a platform login with a proof that runs for two days", nullptr, "/User/Login_New_5",
         [](ForgedRequestsTest& t) {
             return ordered_json{{"devicenumber", "platform-id-of-owner"},
                                 {"id_token", proof::Sign(kKey, "platform-id-of-owner", t.now + 2 * 86400)}};
         },
         "NO"},
        {"a platform check with a proof that runs for two days", nullptr, "/User/Login_Check",
         [](ForgedRequestsTest& t) {
             return ordered_json{{"devicenumber", "platform-id-of-owner"},
                                 {"id_token", proof::Sign(kKey, "platform-id-of-owner", t.now + 2 * 86400)}};
         },
         "ERROR"},
        {"a link without overwrite onto a platform account's id", nullptr, "/User/Login_Link_2",
         [](ForgedRequestsTest& t) {
             return ordered_json{{"social_id", "platform-id-of-owner"},
                                 {"guest_index", t.U(t.user)},
                                 {"isOverwrite", "False"},
                                 {"id_token", t.Proof("platform-id-of-owner")}};
         },
         "ERROR"},
        {"a sign-up under the key form of a moved account", nullptr, "/User/Add_User_Renewal",
         [](ForgedRequestsTest& t) {
             return ordered_json{{"nickname", "Blocker"},
                                 {"devicenumber", "unproved:" + t.U(t.other)},
                                 {"accessdevicenumber", "uid"},
                                 {"country", "KR"},
                                 {"ostype", "A"}};
         },
         "ERROR"},
        {"a sign-up under a made-up moved key", nullptr, "/User/Add_User_Renewal",
         [](ForgedRequestsTest&) {
             return ordered_json{{"nickname", "Blocker"},
                                 {"devicenumber", "moved:0123456789abcdef"},
                                 {"accessdevicenumber", "uid"},
                                 {"country", "KR"},
                                 {"ostype", "A"}};
         },
         "ERROR"},
        {"a proved platform login into a plain account under the id", nullptr, "/User/Login_New_5",
         [](ForgedRequestsTest& t) {
             return ordered_json{{"devicenumber", "platform-id-of-holder"},
                                 {"id_token", t.Proof("platform-id-of-holder")}};
         },
         "NO"},
    };
    // Both accounts signed in once: their day's counters are rolled before the records are compared.
    ASSERT_EQ(Send("/User/Login_Renewal", {{"devicenumber", "device-forger"}}), "OK");
    ASSERT_EQ(Send("/User/Login_Renewal", {{"devicenumber", "platform-id-of-holder"}}), "OK");
    for (const ForgedCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.before) c.before(*this);
        const ordered_json mine = Record(user), theirs = Record(other);
        const std::optional<std::string> device = DeviceOf(user), holder = DeviceOf(other);
        EXPECT_EQ(Send(c.path, c.body(*this)), c.refusal);
        // The player's side of both records is unchanged (a refused side-story result closes its run).
        ordered_json after = Record(user);
        for (const char* key : {"side_start_survival", "side_start_dungeon"}) after.erase(key);
        ordered_json expected = mine;
        for (const char* key : {"side_start_survival", "side_start_dungeon"}) expected.erase(key);
        EXPECT_EQ(after, expected);
        EXPECT_EQ(Record(other), theirs) << "the other account is untouched";
        EXPECT_EQ(DeviceOf(user), device);
        EXPECT_EQ(DeviceOf(other), holder) << "the holder keeps its account and key";
    }
}

// The platform stand-ins' proofs are the ones the backend checks: the same key, subject and expiry give
// the same proof on both sides, and any other key, subject or an expired proof proves nothing.
TEST_F(ForgedRequestsTest, TheStandInsProofsAreTheOnesTheBackendChecks) {
    const std::string issued = engine::PlatformProof::Sign(kKey, "platform-id-of-holder", now + 60);
    EXPECT_EQ(issued, proof::Sign(kKey, "platform-id-of-holder", now + 60));
    EXPECT_TRUE(proof::Proves(kKey, "platform-id-of-holder", issued, now));
    EXPECT_FALSE(proof::Proves(kKey, "platform-id-of-forger", issued, now));
    EXPECT_FALSE(proof::Proves("another key", "platform-id-of-holder", issued, now));
    EXPECT_FALSE(proof::Proves(kKey, "platform-id-of-holder", issued, now + 61));
    EXPECT_FALSE(proof::Proves("", "platform-id-of-holder", issued, now)) << "no key proves nothing";
    // A proof runs for a day at most: a longer one was not issued for use now.
    const std::string day = proof::Sign(kKey, "platform-id-of-holder", now + 86400);
    EXPECT_TRUE(proof::Proves(kKey, "platform-id-of-holder", day, now));
    EXPECT_FALSE(proof::Proves(kKey, "platform-id-of-holder", day, now - 1));
    const std::string forever = proof::Sign(kKey, "platform-id-of-holder", INT64_MAX);
    EXPECT_FALSE(proof::Proves(kKey, "platform-id-of-holder", forever, now));
    EXPECT_TRUE(engine::PlatformProof::Sign("", "platform-id-of-holder", now + 60).empty());
}

// The honest counterparts: the pass pays its rows to every account, a run that took its time is paid, a link
// with the platform's proof of its id goes through and makes the account one that signs in only with it.
TEST_F(ForgedRequestsTest, TheHonestRequestsArePaid) {
    const auto ruby = [&] { return Record(user).value("ruby", 0); };
    const int64_t before = ruby();
    // Every row and both daily rubies are every account's: nothing was bought.
    EXPECT_EQ(Send("/Event/SeasonPass_Daily_Ruby",
                   {{"user_index", U(user)}, {"is_special", "True"}, {"is_premium", "True"}}),
              "OK");
    EXPECT_EQ(ruby(), before + 400);
    EXPECT_EQ(
        Send("/Event/SeasonPass_Reward_New",
             {{"user_index", U(user)}, {"pass_index", "61"}, {"pass_grade", "2"}, {"pass_isitem", "False"}}),
        "OK");

    // A survival run that lasted its clock.
    Send("/Event/SubStory2_Start", {{"user_index", U(user)}});
    now += 300;
    EXPECT_EQ(Send("/Event/SubStory2_Result",
                   {{"user_index", U(user)}, {"result_token", "100"}, {"is_clear", "True"}}),
              "OK");
    EXPECT_EQ(Send("/User/Substory_Reward", {{"user_index", U(user)}, {"byte_index", "2"}}), "OK");
    // Dungeon floors at their pace.
    Send("/Event/Anniversary_Start", {{"user_index", U(user)}});
    now += 20;
    EXPECT_EQ(Send("/Event/Anniversary_Result",
                   {{"user_index", U(user)}, {"clear_stage", "10"}, {"result_token", "100"}}),
              "OK");

    // The link with the proof of the holder's platform id overwrites the holder's account.
    EXPECT_EQ(Send("/User/Login_Link_2", {{"social_id", "platform-id-of-holder"},
                                          {"guest_index", U(user)},
                                          {"isOverwrite", "True"},
                                          {"id_token", Proof("platform-id-of-holder")}}),
              "OK");
    EXPECT_FALSE(DeviceOf(other)) << "the proved overwrite replaced the holder's account";
    EXPECT_EQ(DeviceOf(user), "platform-id-of-holder");
    // Now a platform account: its key signs in only with the proof, by either login.
    EXPECT_EQ(Send("/User/Login_Renewal", {{"devicenumber", "platform-id-of-holder"}}), "NO");
    EXPECT_EQ(Send("/User/Login_Renewal",
                   {{"devicenumber", "platform-id-of-holder"}, {"id_token", Proof("platform-id-of-holder")}}),
              "OK");
    EXPECT_EQ(Send("/User/Login_New_5",
                   {{"devicenumber", "platform-id-of-holder"}, {"id_token", Proof("platform-id-of-holder")}}),
              "OK");
}

// A guest sign-up under a player's platform id before that player came, and a second one under the key
// an older server moved such accounts to: the player's proved check finds the id free, the proved sign-up
// takes it and moves the plain account to a random key, and the player's platform logins land in the
// player's own account. Nobody signs the moved account in by its key; only the id's proof does.
TEST_F(ForgedRequestsTest, ASquattedPlatformIdGoesToItsProvedOwner) {
    const auto signUp = [&](const char* nickname, const std::string& device, bool withProof) {
        ordered_json body{{"nickname", nickname},
                          {"devicenumber", device},
                          {"accessdevicenumber", "uid"},
                          {"country", "KR"},
                          {"ostype", "A"}};
        if (withProof) body["id_token"] = Proof(device);
        return Send("/User/Add_User_Renewal", body);
    };
    const ordered_json proved{{"devicenumber", "platform-id-of-victim"},
                              {"id_token", Proof("platform-id-of-victim")}};
    ASSERT_EQ(signUp("Squatter", "platform-id-of-victim", false), "OK");
    const std::optional<int64_t> squatter = backend.WithStore([](local_backend::BackendStore& store) {
        const std::optional<local_backend::Account> account = store.FindByDevice("platform-id-of-victim");
        return account ? std::optional<int64_t>(account->userIndex) : std::nullopt;
    });
    ASSERT_TRUE(squatter.has_value());
    EXPECT_EQ(signUp("Blocker", "unproved:" + U(*squatter), false), "ERROR")
        << "no sign-up takes the key form of a moved account";
    const std::optional<std::string> squatterSession = backend.OpenSessionForTests(*squatter);
    ASSERT_TRUE(squatterSession.has_value());
    ASSERT_EQ(SendAs(*squatterSession, "/User/Mail_Load", {{"user_index", U(*squatter)}}), "OK");
    EXPECT_EQ(Send("/User/Login_New_5", proved), "NO")
        << "the owner's login never lands in the squatter's account";
    EXPECT_EQ(Send("/User/Login_Check", proved), "NO") << "to its proved owner the id is free";
    ASSERT_EQ(signUp("Victim", "platform-id-of-victim", true), "OK");
    const std::optional<std::string> moved = DeviceOf(*squatter);
    ASSERT_TRUE(moved.has_value()) << "the plain account is kept";
    EXPECT_EQ(moved->rfind("moved:", 0), 0u);
    EXPECT_GE(moved->size(), 6u + 32u) << "the moved key is random, not counted";
    EXPECT_EQ(Record(*squatter).value("moved_from", ""), "platform-id-of-victim");
    EXPECT_EQ(Send("/User/Login_Check", proved), "OK");
    const ordered_json login =
        ordered_json::parse(backend.Handle("/User/Login_New_5", proved.dump()).body, nullptr, false);
    ASSERT_TRUE(login.is_object());
    EXPECT_EQ(login.value("msg", ""), "OK");
    EXPECT_EQ(login.value("nickname", ""), "Victim");
    EXPECT_EQ(Send("/User/Login_Renewal", {{"devicenumber", "platform-id-of-victim"}}), "NO");

    // The moved account: its key signs nothing in without the id's proof, and the squatter's session
    // ended with the move.
    for (const char* path : {"/User/Login_Renewal", "/User/Login_Check", "/User/Login_New_5"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Send(path, {{"devicenumber", *moved}}), "NO");
        EXPECT_EQ(Send(path, {{"devicenumber", *moved}, {"id_token", Proof(*moved)}}), "NO");
    }
    EXPECT_EQ(
        Send("/User/Login_Renewal", {{"devicenumber", *moved}, {"id_token", Proof("platform-id-of-victim")}}),
        "OK")
        << "the id's owner may still reach it";
    EXPECT_EQ(SendAs(*squatterSession, "/User/Mail_Load", {{"user_index", U(*squatter)}}), "ERROR");
}

// An account an older server signed up under a platform id without the proof (a platform sign-in of a
// build from before the proofs): nobody signs it in without the proof any more, and its owner's proof
// takes it back whole, by the check and login or by the sign-up; whoever had signed it in is signed out.
TEST_F(ForgedRequestsTest, AnAccountFromBeforeTheProofsKeepsItsProgressForItsOwner) {
    for (const bool bySignUp : {false, true}) {
        SCOPED_TRACE(bySignUp ? "by the sign-up" : "by the check and login");
        const std::string id = bySignUp ? "platform-id-of-veteran-2" : "platform-id-of-veteran-1";
        int64_t veteran = 0;
        backend.WithStore([&](local_backend::BackendStore& store) {
            if (store.AddUser(bySignUp ? "Veteran2" : "Veteran1", id, "device-of-veteran", "KR", "A",
                              &veteran) != local_backend::AddUserResult::Ok)
                return false;
            std::optional<local_backend::Account> account = store.FindByIndex(veteran);
            if (!account) return false;
            // As an older server left it: no mark of the proofs, and its progress.
            account->record.erase("proof_era");
            account->record["gold"] = 123456;
            account->record["player_level"] = 17;
            return store.SetRecord(veteran, account->record);
        });
        ASSERT_GT(veteran, 0);
        const std::optional<std::string> earlier = backend.OpenSessionForTests(veteran);
        ASSERT_TRUE(earlier.has_value());
        ASSERT_EQ(SendAs(*earlier, "/User/Mail_Load", {{"user_index", U(veteran)}}), "OK");
        const ordered_json plain{{"devicenumber", id}};
        const ordered_json proved{{"devicenumber", id}, {"id_token", Proof(id)}};
        EXPECT_EQ(Send("/User/Login_Renewal", plain), "NO") << "its id is no secret";
        EXPECT_EQ(Send("/User/Login_Check", plain), "NO");
        if (bySignUp) {
            EXPECT_EQ(Send("/User/Add_User_Renewal", {{"nickname", "Newname"},
                                                      {"devicenumber", id},
                                                      {"accessdevicenumber", "device-of-veteran"},
                                                      {"country", "KR"},
                                                      {"ostype", "A"},
                                                      {"id_token", Proof(id)}}),
                      "OK");
        }
        EXPECT_EQ(Send("/User/Login_Check", proved), "OK");
        const ordered_json login =
            ordered_json::parse(backend.Handle("/User/Login_New_5", proved.dump()).body, nullptr, false);
        ASSERT_TRUE(login.is_object());
        EXPECT_EQ(login.value("msg", ""), "OK");
        EXPECT_EQ(login.value("user_index", int64_t{0}), veteran);
        EXPECT_EQ(login.value("gold", int64_t{0}), 123456);
        EXPECT_EQ(login.value("player_level", int64_t{0}), 17);
        EXPECT_EQ(DeviceOf(veteran), id) << "kept under its id, not moved";
        EXPECT_EQ(Send("/User/Login_Renewal", plain), "NO");
        EXPECT_EQ(SendAs(*earlier, "/User/Mail_Load", {{"user_index", U(veteran)}}), "ERROR")
            << "whoever signed it in before its owner came is signed out";
    }
}

// The day's energy gift is taken once; the login afterwards shows it taken, so the client offers it no
// more that day.
TEST_F(ForgedRequestsTest, TheDaysEnergyGiftIsTakenOnceAndTheNextLoginShowsIt) {
    const auto gotEnergy = [&] {
        const ordered_json login = ordered_json::parse(
            backend.Handle("/User/Login_Renewal", ordered_json{{"devicenumber", "device-forger"}}.dump())
                .body,
            nullptr, false);
        return login.is_object() ? login.value("is_got_energy", true) : true;
    };
    EXPECT_FALSE(gotEnergy());
    const int64_t before = Record(user).value("energy", int64_t{0});
    EXPECT_EQ(Send("/Event/Event_Energy", {{"user_index", U(user)}}), "OK");
    EXPECT_GT(Record(user).value("energy", int64_t{0}), before);
    EXPECT_TRUE(gotEnergy());
    const ordered_json after = Record(user);
    EXPECT_EQ(Send("/Event/Event_Energy", {{"user_index", U(user)}}), "NO");
    EXPECT_EQ(Record(user), after);
}

// The bingo's advertisement mission counts towards the advertisement missions in the stored record, the
// way the client counts it, so a new start of the client (its counters from the login) keeps it; a
// mission claim is no advertisement.
TEST_F(ForgedRequestsTest, TheBingoAdvertCountsTowardsTheAdvertMissionsAcrossARestart) {
    const auto counters = [&] {
        const ordered_json r = Record(user);
        return std::vector<int64_t>{r.value("daily_10", int64_t{0}), r.value("daily_11", int64_t{0}),
                                    r.value("weekly_10", int64_t{0})};
    };
    // Signed in once, so that the day's counters are rolled before they are read.
    ASSERT_EQ(Send("/User/Login_Renewal", {{"devicenumber", "device-forger"}}), "OK");
    const std::vector<int64_t> before = counters();
    ASSERT_EQ(Send("/Event/Bingo_Load", {{"user_index", U(user)}}), "OK");
    EXPECT_EQ(Send("/Event/Bingo_Watch_Ad", {{"user_index", U(user)}}), "OK");
    EXPECT_EQ(counters(), (std::vector<int64_t>{before[0] + 1, before[1] + 1, before[2] + 1}));
    EXPECT_EQ(Send("/Event/Bingo_Watch_Ad", {{"user_index", U(user)}}), "NO");
    backend.Stop();
    ASSERT_TRUE(backend.Start(0, database.string()));
    const ordered_json login = ordered_json::parse(
        backend.Handle("/User/Login_Renewal", ordered_json{{"devicenumber", "device-forger"}}.dump()).body,
        nullptr, false);
    ASSERT_TRUE(login.is_object());
    EXPECT_EQ(login.value("daily_10", int64_t{0}), before[0] + 1);
    EXPECT_EQ(login.value("weekly_10", int64_t{0}), before[2] + 1);
    EXPECT_EQ(Send("/Event/Bingo_Watch_Ad", {{"user_index", U(user)}}), "NO") << "taken once a day";
}

// A chapter start opens a chapter run, whatever game type it names: it cannot stand in for a side
// story's start, which a side story's result would then finish and be paid for.
TEST_F(ForgedRequestsTest, AChapterStartOpensNoOtherModesRun) {
    const auto survivalTokens = [&] { return Record(user).value("side_survival_token", int64_t{0}); };
    const auto result = [&] {
        return Send("/Event/SubStory2_Result",
                    {{"user_index", U(user)}, {"result_token", "100"}, {"is_clear", "True"}});
    };
    backend.WithStore([&](local_backend::BackendStore& store) {
        std::optional<local_backend::Account> account = store.FindByIndex(user);
        account->record["energy"] = 200;
        return store.SetRecord(user, account->record);
    });
    ASSERT_EQ(Send("/Event/SubStory2_Start", {{"user_index", U(user)}}), "OK");
    now += 300;
    ASSERT_EQ(result(), "OK") << "the honest run is paid";
    const int64_t paid = survivalTokens();
    EXPECT_EQ(paid, 100);
    for (const char* type : {"42", "41", "11", "100"}) {
        SCOPED_TRACE(type);
        ASSERT_EQ(Send("/User/Game_Start", {{"user_index", U(user)}, {"byte_index", type}}), "OK");
        now += 300;
        EXPECT_EQ(result(), "NO");
        EXPECT_EQ(survivalTokens(), paid);
        EXPECT_TRUE(backend.WithStore([&](local_backend::BackendStore& store) {
            return store.OpenRunStart(user, 0).has_value();
        })) << "it opened a chapter run, which a chapter result finishes";
    }
}

// The proved link of a guest account to a platform id that someone else's plain account holds: the
// player was offered the plain link (the proved check finds the id free), and it goes through, moving
// the plain account aside.
TEST_F(ForgedRequestsTest, ALinkOverASquatterMovesItAside) {
    ASSERT_EQ(Send("/User/Login_Check",
                   {{"devicenumber", "platform-id-of-holder"}, {"id_token", Proof("platform-id-of-holder")}}),
              "NO");
    EXPECT_EQ(Send("/User/Login_Link_2", {{"social_id", "platform-id-of-holder"},
                                          {"guest_index", U(user)},
                                          {"isOverwrite", "False"},
                                          {"id_token", Proof("platform-id-of-holder")}}),
              "OK");
    EXPECT_EQ(DeviceOf(user), "platform-id-of-holder");
    const std::optional<std::string> moved = DeviceOf(other);
    ASSERT_TRUE(moved.has_value()) << "the plain account is kept";
    EXPECT_EQ(moved->rfind("moved:", 0), 0u);
    EXPECT_EQ(Send("/User/Login_Renewal", {{"devicenumber", *moved}}), "NO");
}

}  // namespace
