// The chapter run's result rules of the local backend: a result finishes a start, asks no more than the
// run could earn, and is credited once per seed, across restarts of the backend.
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/temp_database.h"
#include "tools/local_backend/local_backend.h"

namespace {

using nlohmann::ordered_json;

class RunResultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        database = std::filesystem::temp_directory_path() /
                   ("run_results_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite");
        test_support::RemoveDatabase(database);
        Open();
        ASSERT_EQ(backend->WithStore([&](local_backend::BackendStore& store) {
            return store.AddUser("Runner", "device-1", "uid", "Korean", "A", &user);
        }),
                  local_backend::AddUserResult::Ok);
    }
    void TearDown() override {
        backend.reset();
        test_support::RemoveDatabase(database);
    }
    void Open() {
        backend.reset();
        backend = std::make_unique<local_backend::LocalBackend>();
        ASSERT_TRUE(backend->Start(0, database.string()));
    }
    std::string Start() {
        return Msg(
            backend
                ->Handle("/User/Game_Start",
                         ordered_json{{"user_index", std::to_string(user)}, {"byte_index", "0"}}.dump())
                .body);
    }
    std::string Result(int32_t cleared, int32_t kills, int32_t gold, int32_t exp, const std::string& seed,
                       bool hell = false) {
        const ordered_json body = {{"user_index", std::to_string(user)},
                                   {"game_type", hell ? "True" : "False"},
                                   {"chapter", "1"},
                                   {"stage", "1"},
                                   {"clear_stage", std::to_string(cleared)},
                                   {"monster_kill", std::to_string(kills)},
                                   {"result_gold", std::to_string(gold)},
                                   {"result_exp", std::to_string(exp)},
                                   {"result_scroll_hero", "0"},
                                   {"result_scroll_1", "0"},
                                   {"result_scroll_2", "0"},
                                   {"result_item", ""},
                                   {"weapon_type", "1"},
                                   {"random_seed", seed}};
        return Msg(backend->Handle("/User/Game_Result_Renewal", body.dump()).body);
    }
    static std::string Msg(const std::string& body) {
        const auto j = nlohmann::json::parse(body, nullptr, false);
        return j.is_object() && j.contains("msg") ? j["msg"].get<std::string>() : body;
    }
    int64_t Gold() {
        return backend->WithStore([&](local_backend::BackendStore& s) { return s.FindByIndex(user); })
            ->record["gold"]
            .get<int64_t>();
    }

    std::filesystem::path database;
    std::unique_ptr<local_backend::LocalBackend> backend;
    int64_t user = 0;
};

TEST_F(RunResultsTest, AResultWithoutAStartIsRefusedAndOneStartTakesOneResult) {
    const int64_t gold = Gold();
    EXPECT_EQ(Result(3, 10, 100, 10, "seedAAAA"), "NO");
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Start(), "OK");
    EXPECT_EQ(Result(3, 10, 100, 10, "seedAAAA"), "OK");
    EXPECT_EQ(Result(3, 10, 100, 10, "seedBBBB"), "NO");  // a second result for the same start
    EXPECT_EQ(Gold(), gold + 100);
}

TEST_F(RunResultsTest, ResultIsCreditedOncePerSeedAcrossARestart) {
    const int64_t gold = Gold();
    ASSERT_EQ(Start(), "OK");
    ASSERT_EQ(Result(5, 20, 300, 30, "seedCCCC"), "OK");
    Open();  // the backend restarts on its database
    EXPECT_EQ(Result(5, 20, 300, 30, "seedCCCC"), "OK");
    EXPECT_EQ(Gold(), gold + 300);
    // A start made before the restart is still open for its result.
    ASSERT_EQ(Start(), "OK");
    Open();
    EXPECT_EQ(Result(1, 3, 10, 1, "seedDDDD"), "OK");
    EXPECT_EQ(Gold(), gold + 310);
}

TEST_F(RunResultsTest, AResultEarnsTenSpecialTokensOnceAndNoneWhileTheEventIsOff) {
    const std::string today = local_backend::LocalBackend::ServerZoneNow().substr(0, 10);
    const auto tokens = [&] {
        return backend->WithStore(
            [&](local_backend::BackendStore& s) { return s.SpecialEventVisit(user, 1, today)->token; });
    };
    ASSERT_EQ(Start(), "OK");
    ASSERT_EQ(Result(3, 10, 100, 10, "seedTOK1"), "OK");
    EXPECT_EQ(tokens(), 10);
    EXPECT_EQ(Result(3, 10, 100, 10, "seedTOK1"), "OK");  // sent again: its first reply, nothing more
    EXPECT_EQ(tokens(), 10);
    backend->configuration().serverFlags |= 1 << 26;
    ASSERT_EQ(Start(), "OK");
    ASSERT_EQ(Result(3, 10, 100, 10, "seedTOK2"), "OK");
    EXPECT_EQ(tokens(), 10);
}

struct EarningCase {
    int32_t cleared;
    int32_t kills;
    int32_t gold;
    int32_t exp;
    bool hell;
    const char* answer;
};

TEST_F(RunResultsTest, GoldAndExperienceAreBoundedByWhatTheRunCouldEarn) {
    // Chapter 1 stage 1: 8 gold and 4 experience per enemy, 400 and 150 per boss; each kill drops up to
    // five balls of one more, times three for the run's bonuses, twice in hell.
    backend->configuration().stageEarnings[0] = {8, 4, 400, 150};
    // Chapter 1 cleared in normal, so that its hell runs can be launched.
    {
        auto record =
            backend->WithStore([&](local_backend::BackendStore& s) { return s.FindByIndex(user); })->record;
        record["chapter_clear"] = 100;
        ASSERT_TRUE(
            backend->WithStore([&](local_backend::BackendStore& s) { return s.SetRecord(user, record); }));
    }
    const EarningCase cases[] = {
        {3, 10, 1350, 750, false, "OK"},  // 15 x 9 x 10, 15 x 5 x 10
        {3, 10, 1351, 10, false, "NO"},  {3, 10, 10, 751, false, "NO"},
        {3, 10, 2700, 1500, true, "OK"}, {10, 10, 1350 + 15 * 401, 10, false, "OK"},  // a boss room cleared
        {3, 0, 1, 0, false, "NO"},                                                    // gold without a kill
        {21, 10, 10, 10, false, "NO"},  // more rooms than a chapter run has
        {0, 101, 10, 10, false, "NO"},  // more enemies than one room holds
    };
    int32_t n = 0;
    for (const EarningCase& c : cases) {
        ASSERT_EQ(Start(), "OK");
        const int64_t gold = Gold();
        const std::string answer =
            Result(c.cleared, c.kills, c.gold, c.exp, "seed" + std::to_string(n++), c.hell);
        EXPECT_EQ(answer, c.answer) << c.cleared << " " << c.kills << " " << c.gold << " " << c.exp;
        EXPECT_EQ(Gold(), std::string(c.answer) == "OK" ? gold + c.gold : gold);
        if (std::string(c.answer) == "NO") {
            // The start stays open: the refused result changed nothing.
            EXPECT_EQ(Result(0, 0, 0, 0, "seedZ" + std::to_string(n)), "OK");
        }
        auto record =
            backend->WithStore([&](local_backend::BackendStore& s) { return s.FindByIndex(user); })->record;
        record["energy"] = 20;
        backend->WithStore([&](local_backend::BackendStore& s) { return s.SetRecord(user, record); });
    }
}

// The same rules with the design tables of the content: each stage is bounded by its own row of the
// stage table, and the result's scrolls and items by that stage's drops.
class RunResultBoundsTest : public RunResultsTest {
protected:
    void SetUp() override {
        RunResultsTest::SetUp();
        LoadTables();
        // Every stage of both difficulties cleared, so that each can be launched.
        SetProgress(800, 800);
    }
    void SetProgress(int64_t normal, int64_t hell) {
        ordered_json record = Record();
        record["chapter_clear"] = normal;
        record["hell_clear"] = hell;
        ASSERT_TRUE(
            backend->WithStore([&](local_backend::BackendStore& s) { return s.SetRecord(user, record); }));
    }
    void LoadTables() {
        std::string error;
        ASSERT_TRUE(backend->LoadDesignTables(std::string(SOURCE_ROOT) + "/content/data/Tables", &error))
            << error;
        // The bounds are under test here, not the level-ups: an accepted result answers "OK".
        backend->configuration().levelExp.clear();
    }
    struct Claim {
        const char* chapter = "1";
        const char* stage = "1";
        bool hell = false;
        int32_t cleared = 5;
        int32_t kills = 20;
        int32_t gold = 100;
        int64_t scrollHero = 0;
        int64_t scroll1 = 0;
        int64_t scroll2 = 0;
        const char* items = "";
    };
    std::string Send(const Claim& c, const std::string& seed) {
        const ordered_json body = {{"user_index", std::to_string(user)},
                                   {"game_type", c.hell ? "True" : "False"},
                                   {"chapter", c.chapter},
                                   {"stage", c.stage},
                                   {"clear_stage", std::to_string(c.cleared)},
                                   {"monster_kill", std::to_string(c.kills)},
                                   {"result_gold", std::to_string(c.gold)},
                                   {"result_exp", "10"},
                                   {"result_scroll_hero", std::to_string(c.scrollHero)},
                                   {"result_scroll_1", std::to_string(c.scroll1)},
                                   {"result_scroll_2", std::to_string(c.scroll2)},
                                   {"result_item", c.items},
                                   {"weapon_type", "1"},
                                   {"random_seed", seed}};
        return Msg(backend->Handle("/User/Game_Result_Renewal", body.dump()).body);
    }
    ordered_json Record() {
        return backend->WithStore([&](local_backend::BackendStore& s) { return s.FindByIndex(user); })
            ->record;
    }
    // Gives the account the energy of another start.
    void Refill() {
        ordered_json record = Record();
        record["energy"] = 20;
        ASSERT_TRUE(
            backend->WithStore([&](local_backend::BackendStore& s) { return s.SetRecord(user, record); }));
    }
    int64_t Count(const ordered_json& record, const char* key) { return record[key].get<int64_t>(); }
};

TEST_F(RunResultBoundsTest, EachStageCreditsItsOwnScrollKindsAndItsItems) {
    struct Case {
        Claim claim;
        const char* firstKind;   // the record's member of the stage's first scroll kind
        const char* secondKind;  // and of its second
        size_t items;
    };
    // Chapter 1 stage 1 drops sword (1) and armor (4) scrolls, one a drop (two in hell); chapter 2
    // stage 1 bracelet (6) and sword (1) scrolls.
    const Case cases[] = {
        {{.scrollHero = 2, .scroll1 = 3, .scroll2 = 1, .items = "1,7"}, "scroll_sword", "scroll_armor", 2},
        {{.hell = true, .scrollHero = 2, .scroll1 = 4, .scroll2 = 0}, "scroll_sword", "scroll_armor", 0},
        {{.chapter = "2", .scroll1 = 5, .scroll2 = 2}, "scroll_bracelet", "scroll_sword", 0},
        // As many items as the list lets drop: the sixth drops while the list reads "1,2,3,4,5".
        {{.kills = 6, .items = "1,2,3,4,5,6"}, "scroll_sword", "scroll_armor", 6},
    };
    int32_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        Refill();
        ASSERT_EQ(Start(), "OK");
        const ordered_json before = Record();
        ASSERT_EQ(Send(c.claim, "credit" + std::to_string(n++)), "OK");
        const ordered_json after = Record();
        EXPECT_EQ(Count(after, "scroll_hero"), Count(before, "scroll_hero") + c.claim.scrollHero);
        EXPECT_EQ(Count(after, c.firstKind), Count(before, c.firstKind) + c.claim.scroll1);
        EXPECT_EQ(Count(after, c.secondKind), Count(before, c.secondKind) + c.claim.scroll2);
        EXPECT_EQ(after["item_index"].size(), before["item_index"].size() + c.items);
    }
}

TEST_F(RunResultBoundsTest, AForgedResultIsRefusedWholeAndSoIsItsResend) {
    struct Case {
        const char* what;
        Claim claim;
    };
    std::string hundred = "1";
    for (int32_t i = 1; i < 100; ++i) hundred += ",1";
    const Case cases[] = {
        {"the most hero scrolls a count holds", {.scrollHero = 2147483647}},
        {"more scroll drops than kills", {.kills = 8, .scrollHero = 3, .scroll1 = 3, .scroll2 = 3}},
        {"items and scrolls beyond one box a kill", {.kills = 2, .scrollHero = 1, .items = "1,2"}},
        {"scrolls not in whole drops of hell", {.hell = true, .scroll1 = 3}},
        {"an item after the list reads too long", {.items = "10,11,12,13,14"}},
        {"a seventh single-digit item", {.items = "1,2,3,4,5,6,7"}},
        {"a hundred items", {.kills = 100, .items = hundred.c_str()}},
        {"an item number past the item table", {.items = "34"}},
        {"an item number no drop draws", {.items = "33"}},
        {"a chapter past the eighth", {.chapter = "9"}},
        {"a stage past the fifth", {.stage = "6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Refill();
        ASSERT_EQ(Start(), "OK");
        const ordered_json before = Record();
        const std::string seed = std::string("forged-") + c.what;
        EXPECT_EQ(Send(c.claim, seed), "NO");
        EXPECT_EQ(Record(), before);
        // Sent again, and again after a restart: still refused, still nothing credited.
        EXPECT_EQ(Send(c.claim, seed), "NO");
        Open();
        LoadTables();
        EXPECT_EQ(Send(c.claim, seed), "NO");
        EXPECT_EQ(Record(), before);
        // The refused result left its start open for the run's true result.
        EXPECT_EQ(Send(Claim{}, seed + "-true"), "OK");
    }
}

TEST_F(RunResultBoundsTest, AResultNamesAChapterTheAccountCouldLaunch) {
    // Any stage of the furthest chapter reached can be launched, in hell only once its normal chapter is
    // cleared.
    const struct {
        int64_t normal;
        int64_t hell;
        const char* chapter;
        const char* stage;
        bool inHell;
        const char* answer;
    } cases[] = {
        {0, 0, "1", "5", false, "OK"},    {0, 0, "2", "1", false, "NO"},    {247, 0, "3", "4", false, "OK"},
        {247, 0, "4", "1", false, "NO"},  {0, 0, "1", "1", true, "NO"},     {100, 0, "1", "3", true, "OK"},
        {100, 0, "2", "1", true, "NO"},   {250, 120, "2", "1", true, "OK"}, {800, 120, "3", "1", true, "NO"},
        {800, 800, "8", "5", true, "OK"},
    };
    int32_t n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n);
        SetProgress(c.normal, c.hell);
        Refill();
        ASSERT_EQ(Start(), "OK");
        const ordered_json before = Record();
        EXPECT_EQ(
            Send({.chapter = c.chapter, .stage = c.stage, .hell = c.inHell}, "reach" + std::to_string(n++)),
            c.answer);
        if (std::string(c.answer) == "NO") {
            EXPECT_EQ(Record(), before);
            SetProgress(800, 800);
            ASSERT_EQ(Send({}, "reach-true" + std::to_string(n)), "OK");
        }
    }
}

TEST_F(RunResultBoundsTest, GoldIsBoundedByTheStagesOwnRow) {
    // Chapter 1 stage 1: 8 gold an enemy, 400 a boss; chapter 8 stage 5: 86 and 5080. Ten kills of
    // three rooms: 15 x 9 x 10 and 15 x 87 x 10.
    const struct {
        const char* chapter;
        const char* stage;
        int32_t gold;
        const char* answer;
    } cases[] = {
        {"1", "1", 1350, "OK"}, {"1", "1", 1351, "NO"}, {"8", "5", 13050, "OK"}, {"8", "5", 13051, "NO"}};
    int32_t n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n);
        Refill();
        ASSERT_EQ(Start(), "OK");
        EXPECT_EQ(Send({.chapter = c.chapter, .stage = c.stage, .cleared = 3, .kills = 10, .gold = c.gold},
                       "gold" + std::to_string(n++)),
                  c.answer);
        if (std::string(c.answer) == "NO") {
            ASSERT_EQ(Send({}, "gold-true" + std::to_string(n)), "OK");
        }
    }
}

TEST_F(RunResultBoundsTest, TheTutorialRunsGoldIsBoundedByTheFirstStagesRow) {
    const auto save = [&] {
        const ordered_json body = {
            {"user_index", std::to_string(user)}, {"tutorial_index", "2"}, {"tutorial_param", "0"}};
        return backend->Handle("/User/Tutorial_Save", body.dump()).body;
    };
    const auto result = [&](int32_t gold) {
        const ordered_json body = {{"user_index", std::to_string(user)},
                                   {"clear_stage", "3"},
                                   {"monster_kill", "10"},
                                   {"result_gold", std::to_string(gold)},
                                   {"weapon_type", "1"}};
        return backend->Handle("/User/Game_Result_Renewal_Tutorial", body.dump()).body;
    };
    ASSERT_EQ(save(), "\"OK\"");
    const int64_t gold = Gold();
    // Ten kills of chapter 1 stage 1 bring at most 15 x 9 x 10 gold.
    EXPECT_EQ(result(1351), "\"NO\"");
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(result(1350), "\"OK\"");
    EXPECT_EQ(Gold(), gold + 1350);
}

}  // namespace
