/*
 * Drives the PVP page on a scripted transport, from opening the page to launching a battle. Each
 * test edits the player record or the server flags, builds the lobby, scripts a reply, presses
 * something and settles before it looks at the result. Opening the page loads the season data, and
 * starting a match stores the opponent in the player record before the battle scene is launched.
 * The ranking, reward and description panels are opened from the same page object, which the tests
 * read to see what was shown.
 */
#include "game/events/event_pvp_manager.h"

#include <string>
#include <vector>

#include "game/social/pvp_panels.h"
#include "tests/game/events/modes_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace modes_test {
namespace {

constexpr const char* kPvpLoad = "/Event/PVP_Load";
constexpr const char* kPvpStart = "/Event/PVP_Start";
constexpr const char* kRankingDetail = "/Event/PVP_Load_Ranking_Detail";
// The ranking of 3 and the 1200 points come back in the checks on the player's own ranking row.
constexpr const char* kSeasonOk =
    R"({"msg":"OK","season":1,"ranking":3,"point":1200,"win":1,"lose":0,"draw":0})";

class PvpPageTest : public ModesTest {};

TEST_F(PvpPageTest, TooLittleProgressGivesTheChapterNotice) {
    // This progress is too low for the page, so the notice has to appear before any season request
    // is sent.
    PlayerInfoTestAccess::Edit(*player).chapter_clear = 99;
    BuildLobby();
    pvp->Open_PVP_Panel();
    Settle();
    EXPECT_EQ(NoticeShown(), Formatted("Chapter_Error", "1-5"));
    EXPECT_EQ(Sent(kPvpLoad), 0);
}

TEST_F(PvpPageTest, SeasonPictureByParity) {
    BuildLobby();
    Reply(kPvpLoad, kSeasonOk);
    // The season changes between visits without a new lobby, so the picture has to be chosen again
    // at each opening.
    service->pvp_season = 7;
    pvp->Open_PVP_Panel();
    EXPECT_EQ(pvp->season_image->sprite, pvp->season_odd);
    service->pvp_season = 8;
    pvp->Open_PVP_Panel();
    EXPECT_EQ(pvp->season_image->sprite, pvp->season_even);
    // Zero is even by arithmetic but is no running season, so it must be caught before the parity
    // test and get neither picture.
    service->pvp_season = 0;
    pvp->Open_PVP_Panel();
    EXPECT_NE(pvp->season_image->sprite, pvp->season_even);
    EXPECT_NE(pvp->season_image->sprite, pvp->season_odd);
}

TEST_F(PvpPageTest, ClosedSeasonLoadsNothing) {
    // With this flag set, opening the page must not ask the backend for anything.
    service->serverFlags[1] = true;
    BuildLobby();
    pvp->Open_PVP_Panel();
    Settle();
    EXPECT_EQ(Sent(kPvpLoad), 0);
}

TEST_F(PvpPageTest, SeasonDataLoadsOncePerVisitAndAgainAfterAFailure) {
    BuildLobby();
    // Three openings, two requests: the failed load does not count as loaded, so the second
    // opening asks again, and the third uses what the second received.
    Reply(kPvpLoad, R"({"msg":"ERROR"})");
    pvp->Open_PVP_Panel();
    Settle();
    EXPECT_EQ(NoticeShown(), Text("Lobby_ServerError_Detail"));
    Reply(kPvpLoad, kSeasonOk);
    pvp->Open_PVP_Panel();
    Settle();
    pvp->Open_PVP_Panel();
    Settle();
    EXPECT_EQ(Sent(kPvpLoad), 2);
    EXPECT_EQ(pvp->my_ranking_panel->info_user_index, kUser);
    EXPECT_EQ(pvp->my_ranking_panel->rank_text->text, "3");
    EXPECT_EQ(pvp->my_ranking_panel->point->text, "1200");
    EXPECT_EQ(pvp->my_ranking_panel->nickname->text, "Tester");
    // The points go into the player record as well as onto the page.
    EXPECT_EQ(player->Record().pvp_point, 1200);
}

TEST_F(PvpPageTest, TutorialStepPlaysAgainstTheOwnRosterWithoutARequest) {
    PlayerInfoTestAccess::Edit(*player).tutorial_index = 8;
    // The record counts skins and colours from zero. The opponent data counts from one, so skin 4
    // becomes 5 and colour 1 becomes 2 in the checks below.
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[2].heroSkin = 4;
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[2].hero_chroma = 1;
    BuildLobby();
    pvp->Click_Start();
    Settle();
    EXPECT_EQ(Sent(kPvpStart), 0);
    EXPECT_EQ(pvp->launchedScene, ScenesManager::kPvpStageTutorial);
    // Has to hold before the next line, which dereferences the optional.
    ASSERT_TRUE(player->Record().pvp_vs_info.has_value());
    const Callback_PVP_Start& vs = *player->Record().pvp_vs_info;
    // The practice opponent is no real user: its index is -1 and its points are fixed at 1000,
    // while the name and heroes are the player's own.
    EXPECT_EQ(vs.user_index, -1);
    EXPECT_EQ(vs.pvp_point, 1000);
    EXPECT_EQ(vs.user_nickname, "Tester");
    ASSERT_EQ(vs.hero_index->size(), player->Record().userHeroInfo.size());
    // Numbered as a drawn opponent: heroes from 1, skins and colours from 1 with 0 for none.
    EXPECT_EQ((*vs.hero_index)[0], 1);
    EXPECT_EQ((*vs.hero_index)[2], 3);
    EXPECT_EQ((*vs.hero_skin)[0], 0);
    EXPECT_EQ((*vs.hero_skin)[2], 5);
    EXPECT_EQ((*vs.hero_chroma)[2], 2);
    EXPECT_EQ((*vs.hero_combat)[2], 1002);
}

TEST_F(PvpPageTest, StartFetchesTheOpponentAndLoadsTheBattle) {
    service->serverFlags_2[8] = true;  // the tutorial is off: step 8 battles too
    PlayerInfoTestAccess::Edit(*player).tutorial_index = 8;
    BuildLobby();
    Reply(kPvpStart, R"({"msg":"ERROR"})");
    pvp->Click_Start();
    Settle();
    EXPECT_EQ(NoticeShown(), Text("Lobby_ServerError_Detail"));
    // A failed start leaves no opponent behind and launches no scene; launchedScene stays at -1.
    EXPECT_FALSE(player->Record().pvp_vs_info.has_value());
    EXPECT_EQ(pvp->launchedScene, -1);

    Reply(kPvpStart, R"({"msg":"OK","user_index":5,"user_nickname":"Rival","pvp_point":1100,)"
                     R"("hero_index":[2,4],"hero_skin":[0,1],"hero_chroma":[0,0],"hero_combat":[10,20]})");
    pvp->Click_Start();
    Settle();
    ASSERT_TRUE(player->Record().pvp_vs_info.has_value());
    EXPECT_EQ(player->Record().pvp_vs_info->user_index, 5);
    // The backend already numbers heroes from one, so the list is stored as received.
    EXPECT_EQ(*player->Record().pvp_vs_info->hero_index, (std::vector<int32_t>{2, 4}));
    EXPECT_EQ(pvp->launchedScene, ScenesManager::kPvpStage);
}

TEST_F(PvpPageTest, NoOpponentToDrawIsToldAsSuchAndLoadsNothing) {
    BuildLobby();
    // NO and ERROR are different answers: here the request worked but there was nobody to draw, so
    // the player gets a text of its own.
    Reply(kPvpStart, R"({"msg":"NO"})");
    pvp->Click_Start();
    Settle();
    EXPECT_EQ(NoticeShown(), Text("PVP_No_Opponent"));
    // The comparison above would also pass if both sides held the same marker for a missing text,
    // so the marker is ruled out separately.
    EXPECT_EQ(NoticeShown().find("[ERROR KEY"), std::string::npos);
    EXPECT_FALSE(player->Record().pvp_vs_info.has_value());
    EXPECT_EQ(pvp->launchedScene, -1);
}

TEST_F(PvpPageTest, RankerRosterOpensOnItsReply) {
    BuildLobby();
    Reply(kRankingDetail, R"({"msg":"NO"})");
    pvp->Open_Ranker_Info(5, 2, "Rival", 1300, 4);
    Settle();
    EXPECT_EQ(NoticeShown(), Text("Lobby_ServerError_Detail"));
    // The roster stays hidden until an OK reply arrives, so a refusal shows the notice alone.
    EXPECT_FALSE(pvp->ranker_info_parent->gameObject()->activeSelf());
    CloseNotice();

    Reply(kRankingDetail,
          R"({"msg":"OK","hero_index":[3],"hero_skin":[2],"hero_chroma":[1],"hero_combat":[77]})");
    pvp->Open_Ranker_Info(5, 2, "Rival", 1300, 4);
    Settle();
    ASSERT_TRUE(pvp->ranker_info_manager);
    // Name, rank, points and name tag come from the call's arguments; the hero lists come from the
    // reply.
    const Event_PVP_Manager::Ranker_Info& shown = pvp->ranker_info_manager->shown;
    EXPECT_EQ(shown.user_nickname, "Rival");
    EXPECT_EQ(shown.ranking, 2);
    EXPECT_EQ(shown.pvp_point, 1300);
    EXPECT_EQ(shown.nametag, 4);
    EXPECT_EQ(shown.hero_index, (std::vector<int32_t>{3}));
    EXPECT_EQ(shown.hero_skin, (std::vector<int32_t>{2}));
    EXPECT_EQ(shown.hero_combat, (std::vector<int32_t>{77}));
    EXPECT_TRUE(pvp->ranker_info_parent->gameObject()->activeSelf());
    EXPECT_EQ(pvp->ranker_info_parent->transform()->childCount(), 1);
    // A row of the ranking list reaches the same roster.
    Reply("/Event/PVP_Load_Ranking", R"({"msg":"NO"})");
    // The ranking request is refused, yet the list panel is made and can still open a roster.
    pvp->Open_Ranker_Panel();
    Settle();
    ASSERT_TRUE(pvp->ranker_manager);
    pvp->ranker_manager->Open_Ranker_Info(6, 1, "Top", 2000, 0);
    Settle();
    EXPECT_EQ(pvp->ranker_info_manager->shown.user_nickname, "Top");
    // The second roster reuses the first panel: the name changes, but the parent still has one
    // child.
    EXPECT_EQ(pvp->ranker_info_parent->transform()->childCount(), 1);
}

TEST_F(PvpPageTest, RemainingTimeOfTheSeason) {
    struct Case {
        // Negative when the season is already over.
        int64_t secondsLeft;
        std::string expected;
    };
    BuildLobby();
    const std::string remain = Text("SeasonPass_Remain");
    // 1805 seconds give 30 minutes, with the odd seconds dropped. 26 hours and 59 seconds give 1
    // day and 2 hours, with no minutes shown. One second past the end reads the same as ten days
    // past it.
    const Case cases[] = {
        {30 * 60 + 5,
         Text("Ranking_Season_Remain") + "30" + Text("SeasonPass_Remain_Minutes") + " " + remain},
        {(24 + 2) * 3600 + 59, Text("Ranking_Season_Remain") + "1" + Text("SeasonPass_Remain_Day") + " 2" +
                                   Text("SeasonPass_Remain_Hour") + " " + remain},
        {-1, Text("Top_Season_End")},
        {-10 * 24 * 3600, Text("Top_Season_End")},
    };
    // The present time is passed in as a fixed value, so the results do not depend on the real
    // clock.
    const engine::DateTime now(2026, 3, 1, 12, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsLeft);
        EXPECT_EQ(Event_PVP_Manager::RemainText(now.AddSeconds(static_cast<double>(c.secondsLeft)), now),
                  c.expected);
    }
    pvp->Open_Reward_Panel();
    ASSERT_TRUE(pvp->reward_panel);
    EXPECT_EQ(pvp->reward_panel->category, 0);
    // The reward panel has to show the same text the page holds, not one worked out separately.
    EXPECT_EQ(pvp->reward_panel->remain_time->text, pvp->remain_time);
    pvp->Open_Description_Panel();
    ASSERT_TRUE(pvp->description_panel);
    EXPECT_EQ(pvp->description_panel->tab, 0);
}

}  // namespace
}  // namespace modes_test
