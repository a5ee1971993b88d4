// The tower, raid and PvP ranking screens on a scripted backend.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "game/backend_api/refresh_hooks.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/social/pvp_panels.h"
#include "game/social/raid_manager.h"
#include "game/social/ranking_manager.h"
#include "game/social/ranking_panel.h"
#include "game/social/ranking_rows.h"
#include "tests/game/lobby/lobby_fixture.h"
#include "tests/support/hook_scope.h"
#include "tests/support/player_info_test_access.h"

namespace {

// The path is what a scripted reply is stored under and what requests are counted by. Pages and
// the player's own rows have separate paths, so each can be answered and counted alone.
constexpr const char* kTowerPage = "/Event/Ranking_Top_Load_New";
constexpr const char* kTowerMine = "/Event/Ranking_Top_Load_My_New";
constexpr const char* kRaidPage = "/Event/Ranking_Raid_Load_New";
constexpr const char* kRaidMine = "/Event/Ranking_Raid_Load_My_New";
constexpr const char* kRaidShop = "/Event/Ranking_Raid_Shop_New";
constexpr const char* kPvpPage = "/Event/PVP_Load_Ranking";

// A tower page reply of `rows` rows, user indexes from `firstUser`.
std::string TowerPage(int rows, int firstUser = 100) {
    // The reply is laid out by column: each key holds an array with one entry per row. Four lists
    // are enough, since columns whose values do not matter share the list of ones or the list of
    // times. With 0 rows the arrays are empty while the message is still OK.
    std::string users, names, numbers, texts;
    for (int i = 0; i < rows; ++i) {
        // No comma before the first entry, which keeps the arrays valid JSON.
        const std::string sep = i ? "," : "";
        users += sep + std::to_string(firstUser + i);
        names += sep + "\"P" + std::to_string(firstUser + i) + "\"";
        numbers += sep + "1";
        texts += sep + "\"00:01:00\"";
    }
    return R"({"msg":"OK","user_index":[)" + users + R"(],"user_nickname":[)" + names + R"(],"top_floor":[)" +
           numbers + R"(],"top_record":[)" + texts + R"(],"top_character":[)" + numbers +
           R"(],"top_character_skin":[)" + numbers + R"(],"top_character_atk":[)" + numbers +
           R"(],"top_character_hp":[)" + numbers + R"(],"top_skill_list":[)" + texts + R"(],"nametag":[)" +
           numbers + "]}";
}

// Names carry the user index, so a test can tell from a row which reply it came from: PvpPage(3,
// 500) starts with N500.
std::string PvpPage(int rows, int firstUser) {
    std::string users, names, numbers;
    for (int i = 0; i < rows; ++i) {
        const std::string sep = i ? "," : "";
        users += sep + std::to_string(firstUser + i);
        names += sep + "\"N" + std::to_string(firstUser + i) + "\"";
        numbers += sep + "1500";
    }
    return R"({"msg":"OK","user_index":[)" + users + R"(],"user_nickname":[)" + names + R"(],"pvp_point":[)" +
           numbers + R"(],"nametag":[)" + numbers + "]}";
}

// An own raid row reply.
std::string RaidMine(const char* code, int32_t place) {
    // The code and the place are the only parts that vary. RaidMine("NO", -1) therefore still
    // carries a full row, which lets a test see that the row is used despite the NO.
    std::string body = std::string(R"({"msg":")") + code + R"(","ranking":)" + std::to_string(place);
    for (const char* key : {"raid_point", "hero_index_1", "hero_index_2", "hero_index_3", "hero_skin_1",
                            "hero_skin_2", "hero_skin_3", "hero_point_1", "hero_point_2", "hero_point_3",
                            "hero_atk_1", "hero_atk_2", "hero_atk_3", "hero_hp_1", "hero_hp_2", "hero_hp_3"})
        body += std::string(",\"") + key + "\":1";
    return body + "}";
}

// Each label sits on a game object of its own, so hiding it does not hide the row it belongs to.
engine::Ref<engine::Text> Label(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<engine::Text>();
}
engine::Ref<engine::Image> Picture(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<engine::Image>();
}

// Builds the ranking screens from bare components with just the labels and pictures the tests
// read. The tower and raid screens share one set of medal and background sprites, which the tests
// compare by identity.
class RankingScreensTest : public lobby_test::LobbyTest {
protected:
    void SetUp() override {
        BuildLobby();
        // The sprites are empty, but each is a separate object, so comparing the pointers tells
        // which one a row was given.
        for (int i = 0; i < 3; ++i) {
            medals.push_back(std::make_shared<engine::Sprite>());
            backgrounds.push_back(std::make_shared<engine::Sprite>());
        }
    }

    Ranking_Manager* MakeTower() {
        auto* tower = engine::GameObject::Create("Ranking")->AddComponent<Ranking_Manager>();
        tower->ranking_image = medals;
        tower->ranking_panel_image = backgrounds;
        tower->ranking_text = Label("Range");
        tower->next_btn = engine::GameObject::Create("Next");
        tower->previous_btn = engine::GameObject::Create("Previous");
        // All ten rows are filled, because showing a short page also touches the rows it has to
        // hide. The player's own row is an eleventh one, kept apart from the page.
        for (auto& slot : tower->ranking_panels) slot = MakeTowerRow(tower);
        tower->myRankingPanel = MakeTowerRow(tower);
        tower->remain_time = Label("Remain");
        tower->remain_time_2 = Label("Remain 2");
        return tower;
    }
    static Ranking_Panel* MakeTowerRow(Ranking_Manager* owner) {
        auto* row = engine::GameObject::Create("Row")->AddComponent<Ranking_Panel>();
        // The medal and background sprites belong to the manager, so the row needs the way back to
        // it.
        row->ranking_manager = owner;
        row->rank_text = Label("Rank");
        row->rank_image = Picture("Medal");
        row->rank_panel = Picture("Background");
        row->nickname = Label("Nickname");
        row->nametag = Picture("Tag");
        return row;
    }

    Raid_Manager* MakeRaid() {
        auto* raid = engine::GameObject::Create("Raid")->AddComponent<Raid_Manager>();
        raid->ranking_image = medals;
        raid->ranking_panel_image = backgrounds;
        raid->first_reward_alarm = engine::GameObject::Create("First Reward");
        // One row serves as the own row of both raid views. Whichever of the two is filled, a test
        // can read the result through either field.
        auto* row = engine::GameObject::Create("Own")->AddComponent<Raid_Ranking_Panel>();
        row->ranking_manager = raid;
        row->rank_text = Label("Rank");
        row->rank_image = Picture("Medal");
        row->hero_2 = Picture("Hero 2");
        raid->myRankingPanel = row;
        raid->eventTapMyRankingPanel = row;
        // A sprite of its own, so that an empty hero place can be told from a picture that was
        // never set.
        raid->empty_image = std::make_shared<engine::Sprite>();
        return raid;
    }

    // Counts the rows whose own flag is on, so a page of 4 gives 4 even though ten row objects
    // exist.
    int Shown(const std::array<engine::Ref<Ranking_Panel>, 10>& rows) const {
        int n = 0;
        for (const auto& row : rows) n += row->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }

    // Shared ownership lets the fixture keep the sprites for comparison while a manager and its
    // pictures use them too.
    std::vector<std::shared_ptr<engine::Sprite>> medals, backgrounds;
};

// ---- the tower ranking ----

TEST_F(RankingScreensTest, TowerPagesAreAskedOnceAndShortPagesHideTheRest) {
    struct Case {
        const char* what;
        int page;
        int replyRows;  // -1: no reply scripted, the page must come from the cache
        int requests;
        int rowsShown;
    };
    // The order matters, as all cases run on one screen: the second relies on page 2 loaded by the
    // first, and the last on the empty page 4 before it. An empty page leaves nothing to recognise
    // as loaded, so it is requested each time.
    const Case cases[] = {
        {"a fresh page is asked for", 2, 10, 1, 10},
        {"a loaded page comes from the cache", 2, -1, 0, 10},
        {"a short page hides the rows it lacks", 3, 4, 1, 4},
        {"an empty page is asked for", 4, 0, 1, 0},
        {"an empty page is asked for again", 4, 0, 1, 0},
    };
    Ranking_Manager* tower = MakeTower();
    // The own rows are answered as well, so that a request for them cannot disturb the page
    // checks.
    scripted->SetReply(kTowerMine, engine::ScriptedReply::Ok(R"({"msg":"NO"})"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scripted->ClearLog();
        // When the page should come from the cache, an error is scripted in place of a page. A
        // request sent by mistake would then show in the count and could not pass for a good page.
        if (c.replyRows >= 0)
            scripted->SetReply(kTowerPage, engine::ScriptedReply::Ok(TowerPage(c.replyRows)));
        else
            scripted->SetReply(kTowerPage, engine::ScriptedReply::Ok(R"({"msg":"ERROR"})"));
        tower->Load_Ranker(1, c.page);
        Settle();
        EXPECT_EQ(scripted->CountTo(kTowerPage), c.requests);
        // An empty page has no first row to look at, so only its request count is checked.
        if (c.rowsShown > 0) {
            EXPECT_EQ(Shown(tower->ranking_panels), c.rowsShown);
            // Row 0 of page p is place (p - 1) * 10 + 1.
            EXPECT_EQ(tower->ranking_panels[0]->info_ranking, (c.page - 1) * 10 + 1);
        }
    }
    // Neither the cached page nor the empty ones may raise a notice.
    EXPECT_EQ(NoticeShown(), "");
}

TEST_F(RankingScreensTest, EveryLobbyVisitStartsWithEmptyTowerCaches) {
    // A place of 1 makes the row count as loaded. The cache lives in the service and not in the
    // screen, so rows from an earlier visit would otherwise still be there for a new one.
    service->Ranking_Top_Arr_2[0].ranking = 1;
    // Creating the screen is the whole action under test: no method is called on it before the
    // cache is found empty.
    MakeTower();
    EXPECT_FALSE(ServerFunction::HasRankingRow(service->Ranking_Top_Arr_2[0]));
}

TEST_F(RankingScreensTest, OwnTowerRowShowsTheUnplacedAsADash) {
    struct Case {
        int32_t place;
        const char* number;  // "" when the medal is shown
        int medal, background;
    };
    // Places 1 to 3 show a medal, at index place - 1, and hide the number. The background follows
    // another split: first place has 0, third place has 1, and fourth and unplaced rows share 2.
    const Case cases[] = {{-1, "-", -1, 2}, {0, "-", -1, 2}, {1, "", 0, 0}, {3, "", 2, 1}, {4, "4", -1, 2}};
    Ranking_Manager* tower = MakeTower();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        Ranking_Top_Load_Output own;
        own.ranking = c.place;
        own.user_index = lobby_test::kUser;
        own.top_nametag = 3;
        // The stored row says 3 and the player says 7, so the check on the tag can tell which of
        // the two was used.
        PlayerInfoTestAccess::Edit(*player).nametag = 7;
        // Categories count from 1 and the stored rows from 0, so category 2 reads entry 1.
        PlayerInfoTestAccess::Edit(*player).my_ranking[1] = own;
        tower->Show_Rank_Category(2);
        Ranking_Panel* row = tower->myRankingPanel.get();
        EXPECT_EQ(row->rank_text->gameObject()->activeSelf(), c.medal < 0);
        if (c.medal < 0) {
            EXPECT_EQ(row->rank_text->text, c.number);
        } else
            EXPECT_EQ(row->rank_image->sprite, medals[static_cast<size_t>(c.medal)]);
        EXPECT_EQ(row->rank_panel->sprite, backgrounds[static_cast<size_t>(c.background)]);
        // The player's own row carries the current name tag, not the stored one.
        EXPECT_EQ(row->info_nametag, 7);
    }
}

TEST_F(RankingScreensTest, PlaceTextsFollowTheLanguageGroup) {
    // Read once before the languages change, so the cases differ in the order of number and word,
    // not in the word.
    const std::string word = Text("Top_Place");
    struct Case {
        const char* language;
        bool numberFirst;
    };
    const Case cases[] = {{"KR", true}, {"JP", true},  {"EN", true},
                          {"CN", true}, {"TW", false}, {"DE", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        data->csv_Lang = c.language;
        // Page p covers the places (p - 1) * 10 + 1 to p * 10: page 2 is 11 to 20 and page 10 is
        // 91 to 100.
        EXPECT_EQ(ranking_rows::PageRangeText(2, ranking_rows::Language()),
                  c.numberFirst ? "11" + word + " ~ 20" + word : word + "11 ~ " + word + "20");
        EXPECT_EQ(ranking_rows::PageRangeText(10, ranking_rows::Language()),
                  c.numberFirst ? "91" + word + " ~ 100" + word : word + "91 ~ " + word + "100");
        // The colour tag goes around the number alone, in both orders.
        EXPECT_EQ(ranking_rows::InfoPlaceText(3, ranking_rows::Language()),
                  c.numberFirst ? "<color=white>3</color> " + word : word + "<color=white>3</color>");
    }
}

TEST_F(RankingScreensTest, PagingKeepsThePageWithinOneToTen) {
    Ranking_Manager* tower = MakeTower();
    // Every page is answered with NO. The page number and the buttons have to follow the presses
    // regardless of what the backend returns.
    scripted->SetReply(kTowerPage, engine::ScriptedReply::Ok(R"({"msg":"NO"})"));
    scripted->SetReply(kTowerMine, engine::ScriptedReply::Ok(R"({"msg":"NO"})"));
    tower->Open_Ranking_Panel();
    EXPECT_FALSE(tower->previous_btn->activeSelf());
    // Twelve presses from page 1 would lead to 13, so the last three must do nothing. No reply is
    // awaited between them.
    for (int i = 0; i < 12; ++i) tower->Next_Ranker();
    EXPECT_EQ(tower->ranker_page, 10);
    EXPECT_FALSE(tower->next_btn->activeSelf());
    EXPECT_TRUE(tower->previous_btn->activeSelf());
    // From 10 to 9: the next button has to come back as soon as there is a page to go to.
    tower->Previous_Ranker();
    EXPECT_TRUE(tower->next_btn->activeSelf());
    // Opening starts over at page 1 of category 1 and does not resume at page 9.
    tower->Open_Ranking_Panel();
    EXPECT_EQ(tower->ranker_page, 1);
    EXPECT_EQ(tower->ranker_category, 1);
    EXPECT_FALSE(tower->previous_btn->activeSelf());
}

TEST_F(RankingScreensTest, OwnTowerRowsLoadOnceAndFollowANicknameChange) {
    Ranking_Manager* tower = MakeTower();
    scripted->SetReply(kTowerMine, engine::ScriptedReply::Ok(R"({"msg":"NO"})"));
    tower->LoadMyTopRanking();
    Settle();
    tower->LoadMyTopRanking();
    Settle();
    // "NO" asks again next time.
    EXPECT_EQ(scripted->CountTo(kTowerMine), 2);
    // Only an OK ends the asking. The reply holds one entry for each of the three tower types, and
    // the second has no place (-1).
    scripted->SetReply(
        kTowerMine,
        engine::ScriptedReply::Ok(R"({"msg":"OK","top_type":[1,2,3],"top_ranking":[5,-1,9],)"
                                  R"("top_floor":[1,2,3],"top_record":["a","b","c"],"top_character":[1,1,1],)"
                                  R"("top_character_skin":[0,0,0],"top_character_atk":[1,1,1],)"
                                  R"("top_character_hp":[1,1,1],"top_skill_list":["","",""]})"));
    tower->LoadMyTopRanking();
    Settle();
    tower->LoadMyTopRanking();
    Settle();
    // Two requests were answered with NO and one with OK; the fourth call sends nothing.
    EXPECT_EQ(scripted->CountTo(kTowerMine), 3);
    EXPECT_FALSE(tower->isFirst);
    // The loaded rows hold a copy of the nickname, so a rename has to be carried into them without
    // another request.
    PlayerInfoTestAccess::Edit(*player).userNickname = "Renamed";
    tower->Check_My_Ranking();
    // The loop reads every entry without testing it, so the type without a place must have been
    // stored too.
    for (const auto& own : player->Record().my_ranking) EXPECT_EQ(own->user_nickname, "Renamed");
}

TEST_F(RankingScreensTest, RemainingSeasonLabelsHideOnceTheSeasonEnded) {
    Ranking_Manager* tower = MakeTower();
    // The season's end is set from the server's clock, the one the remaining time is measured
    // with.
    const engine::DateTime now = ServerFunctionAccount::ServerNow();
    // 26.5 hours read as 1 day and 2 hours. The spare half hour keeps the hour from dropping to 1
    // while the test runs.
    service->top_end_date = now.AddHours(26.5);
    tower->Open_Top_Reward();
    const std::string expected = Text("Ranking_Season_Remain") + "1" + Text("SeasonPass_Remain_Day") + " 2" +
                                 Text("SeasonPass_Remain_Hour") + " " + Text("SeasonPass_Remain");
    EXPECT_EQ(tower->remain_time->text, expected);
    EXPECT_EQ(tower->remain_time_2->text, expected);
    // The labels are visible from the step before, so this also shows that an ended season hides
    // them again.
    service->top_end_date = now.AddMinutes(-1.0);
    tower->Open_Top_Reward();
    EXPECT_FALSE(tower->remain_time->gameObject()->activeSelf());
    EXPECT_FALSE(tower->remain_time_2->gameObject()->activeSelf());
}

// ---- the raid ----

TEST_F(RankingScreensTest, FirstRewardMarkerForEitherRaidKindWithoutAPlace) {
    struct Case {
        int32_t type;
        int32_t place;
        bool marker;
    };
    // Only -1 brings up the marker. A place of 0 reads as a dash too but leaves the marker off, so
    // the two must not be treated alike here.
    const Case cases[] = {{0, -1, true}, {1, -1, true}, {0, 4, false},
                          {1, 4, false}, {0, 1, false}, {0, 0, false}};
    Raid_Manager* raid = MakeRaid();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.place));
        // Set before the row is filled, since the row is drawn for the raid type chosen at that
        // moment.
        raid->raid_type = c.type;
        Ranking_Raid_Load_Output r;
        r.ranking = c.place;
        raid->myRankingPanel->Init_Ranking_Panel(r);
        EXPECT_EQ(raid->first_reward_alarm->activeSelf(), c.marker);
        // No place reads as the profile shows it, never as a number that looks like a place.
        if (c.place <= 0) {
            EXPECT_EQ(raid->myRankingPanel->rank_text->text, "-");
        }
    }
}

TEST_F(RankingScreensTest, RaidRowsReplaceMissingHeroesAndPickTheStrongestForTheFigure) {
    Raid_Manager* raid = MakeRaid();
    Ranking_Raid_Load_Output r;
    r.ranking = 5;
    // A hero the table does not hold is replaced by hero 1 with skin 0. Its skin of 2 goes as
    // well, because it was chosen for another hero.
    r.hero_index_1 = 100000;  // beyond the hero table
    r.hero_skin_1 = 2;
    r.hero_index_2 = 0;  // empty place
    // Here the hero is valid and only the skin is not, so the skin alone falls back to 0.
    r.hero_skin_3 = 100000;
    r.hero_index_3 = 2;
    raid->myRankingPanel->Init_Ranking_Panel(r);
    // The row keeps the corrected values, and those are what a later reader of the row gets.
    const Ranking_Raid_Load_Output& kept = raid->myRankingPanel->info;
    EXPECT_EQ(kept.hero_index_1, 1);
    EXPECT_EQ(kept.hero_skin_1, 0);
    EXPECT_EQ(kept.hero_skin_3, 0);
    // An index of 0 means nobody in that place: it gets the empty picture and is not replaced by
    // hero 1.
    EXPECT_EQ(raid->myRankingPanel->hero_2->sprite, raid->empty_image);

    struct Case {
        int32_t p1, p2, p3;
        int32_t strongest;
    };
    // The result is a position from 0 to 2, not a hero number. On equal points the earlier place
    // wins: 1, 9, 9 gives 1, and three equal values give 0.
    const Case cases[] = {{5, 5, 5, 0}, {1, 9, 9, 1}, {1, 2, 3, 2}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        r.hero_point_1 = c.p1;
        r.hero_point_2 = c.p2;
        r.hero_point_3 = c.p3;
        EXPECT_EQ(Raid_Manager::StrongestHero(r), c.strongest);
    }
}

TEST_F(RankingScreensTest, RaidRankingOpensOnTypeZeroAndItsTabsChooseTheStartedRaid) {
    Raid_Manager* raid = MakeRaid();
    // -1 is no raid type, so it stays visible if the start is never reported.
    int32_t started = -1;
    raid->characterSelectRaid = [&started](int32_t type) { started = type; };
    PlayerInfoTestAccess::Edit(*player).chapter_clear = 60;
    scripted->SetReply(kRaidPage, engine::ScriptedReply::Ok(R"({"msg":"NO"})"));
    scripted->SetReply(kRaidMine, engine::ScriptedReply::Ok(RaidMine("NO", -1)));
    // Type 1 is chosen first, so that the 0 after opening the ranking is a real reset and not a
    // starting value.
    raid->Set_Ready_Category(1);
    raid->Open_Ranking_Panel();
    EXPECT_EQ(raid->raid_type, 0);
    raid->Show_Rank_Category(1);
    // The raid that starts is the one chosen by the tab on the ranking, which is type 1 again.
    raid->Open_Raid_Panel();
    EXPECT_EQ(started, 1);
    Settle();
    EXPECT_EQ(NoticeShown(), "");
    // "NO" to the own row still fills it, once per raid type.
    EXPECT_EQ(scripted->CountTo(kRaidMine), 1);
    // The reply's -1 is turned into 99999, the value used for a player without a place.
    EXPECT_EQ(raid->myRankingPanel->info.ranking, 99999);
    // Going back to a type whose row is already filled must not ask for it again.
    raid->Set_Ready_Category(1);
    Settle();
    EXPECT_EQ(scripted->CountTo(kRaidMine), 1);
}

// The player's own record takes the 99999 of a player without a place, not only the row showing it: the
// raid's unranked bonus reads the record.
TEST_F(RankingScreensTest, AnUnplacedRaiderOwnRecordSaysUnplaced) {
    Raid_Manager* raid = MakeRaid();
    PlayerInfoTestAccess::Edit(*player).chapter_clear = 60;
    scripted->SetReply(kRaidPage, engine::ScriptedReply::Ok(R"({"msg":"NO"})"));
    scripted->SetReply(kRaidMine, engine::ScriptedReply::Ok(RaidMine("NO", -1)));
    raid->Set_Ready_Category(0);
    Settle();
    ASSERT_EQ(scripted->CountTo(kRaidMine), 1);
    // The record's entry is optional, so it has to be present before the place is read from it.
    ASSERT_TRUE(player->Record().my_ranking_raid[0].has_value());
    EXPECT_EQ(raid->eventTapMyRankingPanel->info.ranking, 99999);
    EXPECT_EQ(player->Record().my_ranking_raid[0]->ranking, 99999);
    // A page's rows are corrected in the page's cache alike: a row shown again shows the same.
    Ranking_Raid_Load_Output r;
    r.ranking = -3;
    r.hero_index_1 = 100000;
    raid->myRankingPanel->Init_Ranking_Panel(r);
    EXPECT_EQ(r.ranking, 99999);
    EXPECT_EQ(r.hero_index_1, 1);
}

TEST_F(RankingScreensTest, RaidShopPricesAndGrants) {
    struct Case {
        int32_t item;
        int32_t tokens;
        const char* reply;  // nullptr: nothing may be sent
        const char* notice;
        int32_t tokensAfter;
    };
    // Item 8 costs 30 tokens and is refused locally with 29. Item 4 costs 300, and its reply names
    // the credited hero in "ranking". Tokens are taken only after a good reply, so a NO or an
    // unusable hero leaves them as they were. Items 0 and 11 lie outside the shop and do nothing,
    // without a notice.
    const Case cases[] = {
        {8, 30, R"({"msg":"OK"})", "", 0},
        {8, 29, nullptr, "Lobby_Honor_Token_Lack", 29},
        {10, 500, R"({"msg":"NO"})", "Lobby_Honor_Token_Lack", 500},
        {4, 1000, R"({"msg":"OK","ranking":2})", "", 700},
        {4, 1000, R"({"msg":"OK","ranking":100000})", "Lobby_ServerError_Detail", 1000},
        // The hero just past the hero table, though the token list is longer.
        {4, 1000, "past the table", "Lobby_ServerError_Detail", 1000},
        {0, 1000, nullptr, "", 1000},
        {11, 1000, nullptr, "", 1000},
    };
    // The token list is made longer than the hero table on purpose: a check against the list's
    // length would let a hero pass who is not in the table.
    PlayerInfoTestAccess::Edit(*player).userHeroTokenInfo.assign(data->heroInfo.size() + 5, 0);
    auto* shop = engine::GameObject::Create("Shop")->AddComponent<Raid_Shop_Manager>();
    shop->my_raid_token = Label("Tokens");
    std::vector<int32_t> rewards;
    test_support::HookScope hooks;
    // The hook stands in for the reward popup and records what it is asked to show, so a popup
    // after a failed purchase would be noticed.
    hooks.Set(RefreshHooks::openRewardPanel, [&rewards](int32_t family, int32_t item, int32_t detail) {
        EXPECT_EQ(family, 3);
        // The hero-token row hands the popup the hero its reply credited; the other rows no detail.
        EXPECT_EQ(detail, item == 4 ? 1 : -1);
        rewards.push_back(item);
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // All cases share one shop and one notice panel. Without this reset, the notice of a
        // refused case would be read as that of the next one.
        popups->notice_panel->gameObject()->SetActive(false);
        scripted->ClearLog();
        rewards.clear();
        PlayerInfoTestAccess::Edit(*player).userRaidToken = c.tokens;
        PlayerInfoTestAccess::Edit(*player).goldKeyCount = 0;
        PlayerInfoTestAccess::Edit(*player).userHeroTokenInfo[1] = 0;
        // The hero number counts from 1, so size + 1 means index size: the first one beyond the
        // table, though still inside the longer token list. It is built here because the table's
        // size is known only at run time.
        const std::string pastTable =
            R"({"msg":"OK","ranking":)" + std::to_string(data->heroInfo.size() + 1) + "}";
        if (c.reply)
            scripted->SetReply(kRaidShop, engine::ScriptedReply::Ok(std::string(c.reply) == "past the table"
                                                                        ? pastTable
                                                                        : std::string(c.reply)));
        shop->Buy_Raid_Shop(c.item);
        Settle();
        EXPECT_EQ(scripted->CountTo(kRaidShop), c.reply ? 1 : 0);
        // An empty notice means none may be shown, so it is compared with an empty string and not
        // looked up as a text key.
        EXPECT_EQ(NoticeShown(), *c.notice ? Text(c.notice) : std::string());
        EXPECT_EQ(player->Record().userRaidToken, c.tokensAfter);
        // A purchase went through only if a request was sent and no notice followed.
        const bool bought = c.reply && !*c.notice;
        EXPECT_EQ(rewards, bought ? std::vector<int32_t>{c.item} : std::vector<int32_t>{});
        // Item 8 grants 2 gold keys, and a refusal for lack of tokens grants none.
        if (c.item == 8) {
            EXPECT_EQ(player->Record().goldKeyCount, bought ? 2 : 0);
        }
        // The reply's hero 2 is entry 1 of the token list, which gains 5.
        if (c.item == 4) {
            EXPECT_EQ(player->Record().userHeroTokenInfo[1], bought ? 5 : 0);
        }
        if (bought) {
            EXPECT_EQ(shop->my_raid_token->text, std::to_string(c.tokensAfter));
        }
    }
}

TEST_F(RankingScreensTest, AConfirmationOpenedTwiceBuysTheLastChoiceOnce) {
    auto* shop = engine::GameObject::Create("Shop")->AddComponent<Raid_Shop_Manager>();
    PlayerInfoTestAccess::Edit(*player).userRaidToken = 1000;
    scripted->SetReply(kRaidShop, engine::ScriptedReply::Ok(R"({"msg":"OK"})"));
    // The second choice replaces the first, so only item 8 is waiting to be confirmed.
    shop->SetSelecedShopItmeIdx(7);
    shop->SetSelecedShopItmeIdx(8);
    shop->TouchCheckPanelBuyButton();
    // Pressed again before any reply is handled. The first press has already used up the choice,
    // so this one finds nothing to buy.
    shop->TouchCheckPanelBuyButton();
    Settle();
    const auto sent = scripted->RequestsTo(kRaidShop);
    // The size is asserted first because the next line reads the first element.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].body.find("8"), std::string::npos);
    // 1000 - 30: the price of item 8, taken once.
    EXPECT_EQ(player->Record().userRaidToken, 970);
    EXPECT_EQ(shop->selecedShopItmeIdx, -1);
}

// ---- the PvP list ----

TEST_F(RankingScreensTest, PvpListAsksForItsFirstPageAnewOnEveryLobbyVisit) {
    // Each call builds a new list, as a new visit to the lobby does. The rows get just a nickname
    // label, the one text read below.
    auto makeList = [] {
        auto* list = engine::GameObject::Create("PvP List")->AddComponent<PVP_Ranker_Manager>();
        for (auto& slot : list->ranking_panels) {
            slot = engine::GameObject::Create("Row")->AddComponent<PVP_Ranking_Panel>();
            slot->nickname = Label("Nickname");
        }
        return list;
    };
    scripted->SetReply(kPvpPage, engine::ScriptedReply::Ok(PvpPage(10, 100)));
    makeList()->Open_Panel();
    Settle();
    // A later lobby visit: the backend's page has changed since.
    scripted->SetReply(kPvpPage, engine::ScriptedReply::Ok(PvpPage(3, 500)));
    // The log is cleared after the first visit, so the count of 1 belongs to the second list
    // alone.
    scripted->ClearLog();
    PVP_Ranker_Manager* list = makeList();
    list->Open_Panel();
    Settle();
    EXPECT_EQ(scripted->CountTo(kPvpPage), 1);
    // N500 can only come from the second reply; rows kept from the first would show N100.
    EXPECT_EQ(list->ranking_panels[0]->nickname->text, "N500");
    // The new page has three rows, so row 3 is the first one to hide.
    EXPECT_FALSE(list->ranking_panels[3]->gameObject()->activeSelf());
}

TEST_F(RankingScreensTest, PvpRowsShowPlaceZeroAsUnplacedAndTheOwnCurrentTag) {
    auto* row = engine::GameObject::Create("Row")->AddComponent<PVP_Ranking_Panel>();
    row->rank_text = Label("Rank");
    struct Case {
        int32_t place, user, tag;
        const char* number;
        int32_t shownTag;
    };
    PlayerInfoTestAccess::Edit(*player).nametag = 9;
    // Zero and below read as a dash. The stored tag is 2 in all three cases, and only the player's
    // own row replaces it with the current 9.
    const Case cases[] = {{0, 5, 2, "-", 2}, {-3, 5, 2, "-", 2}, {12, lobby_test::kUser, 2, "12", 9}};
    for (const Case& c : cases) {
        Ranking_PVP_Load_Output r;
        r.ranking = c.place;
        r.user_index = c.user;
        r.pvp_nametag = c.tag;
        row->Init_Ranking_Panel(r);
        EXPECT_EQ(row->rank_text->text, c.number);
        EXPECT_EQ(row->info_nametag, c.shownTag);
    }
}

TEST_F(RankingScreensTest, PvpRankerPopupSkipsUnknownHeroesAndHidesTheRest) {
    auto* info = engine::GameObject::Create("Popup")->AddComponent<PVP_Ranker_Info_Manager>();
    for (int i = 0; i < 3; ++i) {
        info->hero_images.push_back(Picture("Hero"));
        info->hero_combats.push_back(Label("Combat"));
    }
    Ranker_Info r;
    r.ranking = 0;
    // The first hero is not in the table. The others move up to fill its cell, and each keeps its
    // own combat power: 22 and 33 land in cells 0 and 1, and cell 2 is hidden.
    r.hero_index = {100000, 2, 3};
    r.hero_skin = {0, 0, 0};
    r.hero_combat = {1, 22, 33};
    info->Open_Panel(r);
    // The popup turns a place of 0 into the same 99999 the raid rows use.
    EXPECT_EQ(info->shown.ranking, 99999);
    EXPECT_EQ(info->hero_combats[0]->text, "22");
    EXPECT_EQ(info->hero_combats[1]->text, "33");
    EXPECT_FALSE(info->hero_images[2]->gameObject()->activeSelf());
    EXPECT_FALSE(info->hero_combats[2]->gameObject()->activeSelf());
    // A roster without heroes shows no portrait and no combat power left from the one before.
    r.hero_index.clear();
    info->Open_Panel(r);
    for (const auto& image : info->hero_images) EXPECT_FALSE(image->gameObject()->activeSelf());
    for (const auto& combat : info->hero_combats) EXPECT_FALSE(combat->gameObject()->activeSelf());
    // The cells were hidden by the call before, so opening with one hero has to switch the first
    // one on again.
    r.hero_index = {2};
    info->Open_Panel(r);
    EXPECT_TRUE(info->hero_images[0]->gameObject()->activeSelf());
    EXPECT_TRUE(info->hero_combats[0]->gameObject()->activeSelf());
}

}  // namespace
