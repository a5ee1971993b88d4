/*
 * Checks how mission progress held in the player record becomes red dots, list order, requests and
 * rewards in the daily, weekly and achievement tabs. The pass rules are tested as plain functions;
 * the other tests edit the record, build the lobby, script a reply, press a button and let the
 * request settle before they read the record and the screen. Claims are kept as bit masks for
 * missions, flags for chests and paid amounts for achievements. One dot on the missions button is
 * shared by the three tabs, so a test of one tab has to keep the others quiet.
 */
#include "game/events/mission_manager.h"

#include <string>
#include <vector>

#include "content/scenes/inventory_panel.h"
#include "content/scenes/smithy_panels.h"
#include "game/events/achieve_panel.h"
#include "game/events/daily_mission_panel.h"
#include "game/events/weekly_mission_panel.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/items/fusion_control.h"
#include "game/items/inventory.h"
#include "game/lobby_core/upper_ui_manager.h"
#include "tests/game/events/missions_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace missions_test {
namespace {

constexpr const char* kClearDaily = "/User/Clear_Daily";
constexpr const char* kClearAll = "/User/Clear_Daily_All";
constexpr const char* kRewardDaily = "/User/Reward_Daily_Renewal";
constexpr const char* kClearWeekly = "/User/Clear_Weekly";
constexpr const char* kAchieve = "/User/Clear_Achieve_New";

// An empty reference counts as not shown, so a check on it gives false instead of dereferencing
// null.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

// ---- season-pass experience ----

struct PassCase {
    const char* name;
    bool claimAll;
    int32_t level, exp, points;
    int32_t newLevel, newExp;
    // The two rules differ here when no level is gained: a single claim below the top sets it,
    // claim-all leaves it false.
    bool recompute;
};

// A level costs 50 and 30 is the top. A single claim gains at most one level: 40 + 100 = 140 gives
// one level and leaves 90. Claim-all takes every whole 50: 40 + 110 = 150 gives three levels and
// leaves 0. At the top both just add the points, and what is left over on reaching it is kept,
// even above 50.
TEST(MissionPassCredit, DailyPointsRaiseThePassByItsTwoRules) {
    const PassCase cases[] = {
        {"one claim below a level", false, 3, 10, 20, 3, 30, true},
        {"one claim reaches a level", false, 3, 40, 20, 4, 10, true},
        {"one claim never gains two levels", false, 3, 40, 100, 4, 90, true},
        {"one claim to the top", false, 29, 40, 20, 30, 10, true},
        {"one claim at the top keeps the experience", false, 30, 10, 15, 30, 25, false},
        {"claim-all below a level", true, 5, 10, 30, 5, 40, false},
        {"claim-all gains every whole 50", true, 5, 40, 110, 8, 0, true},
        {"claim-all past the top keeps the rest", true, 29, 40, 100, 30, 90, true},
        {"claim-all at the top", true, 30, 10, 60, 30, 70, false},
    };
    for (const PassCase& c : cases) {
        const Mission_Manager::PassCredit credit =
            c.claimAll ? Mission_Manager::ClaimAllPassCredit(c.level, c.exp, c.points)
                       : Mission_Manager::OneClaimPassCredit(c.level, c.exp, c.points);
        EXPECT_EQ(credit.level, c.newLevel) << c.name;
        EXPECT_EQ(credit.exp, c.newExp) << c.name;
        EXPECT_EQ(credit.recompute, c.recompute) << c.name;
    }
}

// ---- red dots ----

struct DailyDotCase {
    const char* name;
    std::vector<int32_t> progress;  // missions 0.. (the rest 0)
    // One bit per mission, bit k for mission k: 0b111 marks missions 0 to 2 as claimed.
    int32_t clear;
    int32_t points;
    // Flags from the first chest on; chests not listed count as unclaimed.
    std::vector<bool> chests;
    bool on;
};

TEST_F(MissionsTest, DailyRedDotFollowsFinishedMissionsAndTheFirstUnclaimedChest) {
    BuildLobby();
    // Daily mission k needs k % 3 + 1.
    const DailyDotCase cases[] = {
        {"nothing finished", {0, 1, 2}, 0, 0, {}, false},
        {"progress equal to the condition", {1}, 0, 0, {}, true},
        {"finished but claimed", {5, 1, 2}, 0b111, 0, {}, false},
        {"only the first unclaimed chest counts", {}, 0, 59, {true, true}, false},
        {"first unclaimed chest reached", {}, 0, 60, {true, true}, true},
        {"a later chest reached does not count", {}, 0, 25, {false, false, false}, true},
        {"all chests claimed", {}, 0x7FFF, 100, {true, true, true, true, true}, false},
    };
    for (const DailyDotCase& c : cases) {
        // The record is rewritten in full for each case, so nothing is carried over from the one
        // before.
        PlayerInfoTestAccess::Edit(*player).userDailyMissionInfo.assign(15, 0);
        for (size_t k = 0; k < c.progress.size(); ++k)
            PlayerInfoTestAccess::Edit(*player).userDailyMissionInfo[k] = c.progress[k];
        PlayerInfoTestAccess::Edit(*player).userDailyMissionClear = c.clear;
        PlayerInfoTestAccess::Edit(*player).userDailyMissionExp = c.points;
        PlayerInfoTestAccess::Edit(*player).userDailyMissionRewardInfo.assign(5, false);
        for (size_t i = 0; i < c.chests.size(); ++i)
            PlayerInfoTestAccess::Edit(*player).userDailyMissionRewardInfo[i] = c.chests[i];
        // The button's dot also follows the other two tabs, so their flags are cleared to let it
        // show the daily result alone.
        missions->canReward_weekly = false;
        missions->canReward_achieve = false;
        missions->CanRewardDailyMission();
        EXPECT_EQ(missions->canReward_daily, c.on) << c.name;
        EXPECT_EQ(Shown(missions->category_highlights[0]), c.on) << c.name;
        EXPECT_EQ(Shown(missions->highlight_obj), c.on) << c.name;
    }
}

TEST_F(MissionsTest, WeeklyRedDotAndLastChestGlowAtSetUp) {
    // All ten missions are marked as claimed, so the dot can come from the chest alone.
    PlayerInfoTestAccess::Edit(*player).userWeeklyMissionClear = 0x3FF;
    PlayerInfoTestAccess::Edit(*player).userWeeklyMissionExp = 7;
    PlayerInfoTestAccess::Edit(*player).userWeeklyMissionRewardInfo = {true, true, true, false};
    BuildLobby();
    EXPECT_TRUE(missions->canReward_weekly);
    // The images run one ahead of the chests: chest 3 has image 4 but highlight 3.
    EXPECT_EQ(missions->weekly_reward_images[4]->color.r, missions->color_active.r);
    EXPECT_TRUE(missions->weekly_reward_highlights[3]->gameObject()->activeSelf());
    EXPECT_EQ(missions->weekly_reward_highlights[2]->sprite, missions->reward_mark_image);

    // With 3 points and chests 0 and 1 claimed, chest 2 needs 5: nothing to claim.
    PlayerInfoTestAccess::Edit(*player).userWeeklyMissionExp = 3;
    // Chest 2 is now the first unclaimed one, and the dot looks at that one.
    PlayerInfoTestAccess::Edit(*player).userWeeklyMissionRewardInfo = {true, true, false, false};
    missions->CanRewardWeeklyMission();
    EXPECT_FALSE(missions->canReward_weekly);
    // A tap on a chest that is not reached sends nothing and opens a notice instead.
    missions->TouchRewardWeeklyMission(2);
    Settle();
    EXPECT_EQ(Sent("/User/Reward_Weekly"), 0);
    // The tap says what the chest holds and the points it opens at.
    const std::string notice = NoticeShown();
    EXPECT_NE(notice.find(LocalizationService::Instance()->GetTextByKey("Mission_Weekly_Chest_2")),
              std::string::npos)
        << notice;
    // Both numbers belong in the text: the 5 points needed and the 3 held.
    EXPECT_NE(notice.find('5'), std::string::npos) << notice;
    EXPECT_NE(notice.find('3'), std::string::npos) << notice;
}

struct AchieveDotCase {
    const char* name;
    // The paid value is the progress paid for so far, not a number of tiers: with tiers of 5, a
    // paid 20 makes 25 the next target.
    int32_t k, progress, paid;
    bool on;
};

TEST_F(MissionsTest, AchievementRedDotSkipsHiddenRowsAndNeedsAWholeTier) {
    BuildLobby();
    // Row 4 shows the edge of a tier: 25 lights the dot and 24 does not. Row 13 is the last of the
    // 14 and must still be reached by the scan. The hidden rows 0, 1, 9 and 10 get a progress that
    // would light the dot if they were looked at.
    const AchieveDotCase cases[] = {
        {"a whole tier reached", 4, 25, 20, true},
        {"tier already paid", 4, 25, 25, false},
        {"short of the tier", 4, 24, 20, false},
        {"the last row is looked at", 13, 5, 0, true},
        {"hidden 0", 0, 999, 0, false},
        {"hidden 1", 1, 999, 0, false},
        {"hidden 9", 9, 999, 0, false},
        {"hidden 10", 10, 999, 0, false},
    };
    for (const AchieveDotCase& c : cases) {
        PlayerInfoTestAccess::Edit(*player).userAchieveInfo.assign(14, 0);
        PlayerInfoTestAccess::Edit(*player).userAchieveRewardInfo.assign(14, 0);
        PlayerInfoTestAccess::Edit(*player).userAchieveInfo[static_cast<size_t>(c.k)] = c.progress;
        PlayerInfoTestAccess::Edit(*player).userAchieveRewardInfo[static_cast<size_t>(c.k)] = c.paid;
        missions->CanRewardAchieve();
        EXPECT_EQ(missions->canReward_achieve, c.on) << c.name;
        EXPECT_EQ(Shown(missions->category_highlights[2]), c.on) << c.name;
    }
}

TEST_F(MissionsTest, MissionsButtonDotStaysOnUntilAllThreeTabsAreClear) {
    BuildLobby();
    // One daily mission and one achievement are claimable, so either alone is enough to hold the
    // dot.
    PlayerInfoTestAccess::Edit(*player).userDailyMissionInfo[0] = 1;
    PlayerInfoTestAccess::Edit(*player).userAchieveInfo[2] = 5;
    missions->CanRewardDailyMission();
    missions->CanRewardAchieve();
    EXPECT_TRUE(Shown(missions->highlight_obj));
    // Bit 0 marks the daily mission as claimed; the achievement still keeps the button's dot on.
    PlayerInfoTestAccess::Edit(*player).userDailyMissionClear = 1;
    missions->CanRewardDailyMission();
    EXPECT_TRUE(Shown(missions->highlight_obj));
    // Paying the tier of 5 removes the last reason for the dot.
    PlayerInfoTestAccess::Edit(*player).userAchieveRewardInfo[2] = 5;
    missions->CanRewardAchieve();
    EXPECT_FALSE(Shown(missions->highlight_obj));
}

TEST_F(MissionsTest, HeroSummonReplyRechecksTheWeeklyDotThroughTheRequestService) {
    PlayerInfoTestAccess::Edit(*player).userWeeklyMissionInfo[8] = 8;  // weekly mission 8 needs 9
    BuildLobby();
    EXPECT_FALSE(missions->canReward_weekly);
    Reply("/User/Buy_Box_Hero_New_2", R"({"msg":"SAME","hero_index":3,"hero_token":5})");
    // The summon goes through the request service with an empty callback, so the recheck of the
    // dot cannot depend on what the caller does with the answer.
    service->Buy_Box_Hero(kUser, [](const std::string&) {});
    Settle();
    // The summon raises the count from 8 to the 9 needed, although the reply itself says nothing
    // about missions.
    EXPECT_EQ(player->Record().userWeeklyMissionInfo[8], 9);
    EXPECT_TRUE(missions->canReward_weekly);
    EXPECT_TRUE(Shown(missions->highlight_obj));
}

// ---- daily tab ----

TEST_F(MissionsTest, DailyListPutsClaimableFirstThenInProgressThenClaimed) {
    // Missions 0 and 4 claimable (conditions 1 and 2), mission 3 claimed, mission 1 at 1 of 2.
    PlayerInfoTestAccess::Edit(*player).userDailyMissionInfo[0] = 1;
    PlayerInfoTestAccess::Edit(*player).userDailyMissionInfo[1] = 1;
    PlayerInfoTestAccess::Edit(*player).userDailyMissionInfo[4] = 5;
    PlayerInfoTestAccess::Edit(*player).userDailyMissionClear = 1 << 3;
    // More than the 100 the bar runs to: the text keeps the 120 while the bar stops at its full
    // 750.
    PlayerInfoTestAccess::Edit(*player).userDailyMissionExp = 120;
    BuildLobby();
    missions->Open_Panel();
    const auto& rows = missions->dailyMissionPanels;
    EXPECT_EQ(rows[0]->currentIdx, 0);
    EXPECT_EQ(rows[1]->currentIdx, 4);
    // Mission 4 stands at 5, but the row caps the progress at its condition, 4 % 3 + 1 = 2.
    EXPECT_EQ(rows[1]->missionAchieveText->text, "2 / 2");
    EXPECT_TRUE(rows[1]->achieveButton->gameObject()->activeSelf());
    EXPECT_EQ(rows[2]->currentIdx, 1);
    EXPECT_EQ(rows[2]->missionAchieveText->text, "1 / 2");
    // Half done is half of the full bar width of 505.
    EXPECT_FLOAT_EQ(rows[2]->calcVec2.x, 252.5f);
    EXPECT_TRUE(rows[2]->moveButton->gameObject()->activeSelf());
    // The claimed mission sinks to the last of the 15 rows, below those with no progress at all.
    EXPECT_EQ(rows[14]->currentIdx, 3);
    EXPECT_TRUE(rows[14]->blockPanel->activeSelf());
    EXPECT_EQ(missions->userExpText->text, "120<size=30>/100</size>");
    EXPECT_FLOAT_EQ(missions->sliderImage->sizeDelta().x, 750.0f);
    EXPECT_TRUE(missions->clear_mission_all->interactable);
}

TEST_F(MissionsTest, ClaimAllClaimsWhatTheBackendHoldsClaimed) {
    // The client sees missions 0, 1 and 4 finished and 3 claimed; the backend claimed 0 and 4 (and holds 3
    // and 6 claimed already): mission 1 stays open, mission 6 is marked without pay.
    PlayerInfoTestAccess::Edit(*player).userDailyMissionInfo[0] = 1;
    PlayerInfoTestAccess::Edit(*player).userDailyMissionInfo[1] = 2;
    PlayerInfoTestAccess::Edit(*player).userDailyMissionInfo[4] = 2;
    PlayerInfoTestAccess::Edit(*player).userDailyMissionClear = 1 << 3;
    PlayerInfoTestAccess::Edit(*player).seasonPass_Level = 29;
    PlayerInfoTestAccess::Edit(*player).seasonPass_Exp = 40;
    BuildLobby();
    const int32_t claimed = (1 << 0) | (1 << 3) | (1 << 4) | (1 << 6);
    Reply(kClearAll, R"({"msg":"OK","daily_clear":)" + std::to_string(claimed) + "}");
    missions->Clear_Mission_All();
    Settle();
    // The backend's mask becomes the record's, instead of the set the client thought finished.
    EXPECT_EQ(player->Record().userDailyMissionClear, claimed);
    // Points of missions 0, 4 and 6: 10 + 14 + 16.
    EXPECT_EQ(player->Record().userDailyMissionExp, 40);
    // Points count for the bits that are new in the mask, each mission k paying 10 + k. The 40
    // points on top of 40 held make 80, which is one level of 50 and 30 left.
    EXPECT_EQ(player->Record().seasonPass_Level, 30);
    EXPECT_EQ(player->Record().seasonPass_Exp, 30);
    EXPECT_TRUE(RewardShown());
    EXPECT_TRUE(missions->canReward_daily);  // mission 1 is still finished and open
    // Mission 1 is the one still claimable, so it leads the list.
    EXPECT_EQ(missions->dailyMissionPanels[0]->currentIdx, 1);
}

// The top bar's daily points follow each claim at once, one mission or all of them, without a new lobby.
TEST_F(MissionsTest, TopBarShowsTheDailyPointsOfEachClaimAtOnce) {
    PlayerInfoTestAccess::Edit(*player).userDailyMissionInfo[0] = 1;
    PlayerInfoTestAccess::Edit(*player).userDailyMissionInfo[1] = 2;
    PlayerInfoTestAccess::Edit(*player).userDailyMissionInfo[4] = 2;
    PlayerInfoTestAccess::Edit(*player).userDailyMissionExp = 5;
    // The bar is made once, before the lobby, and stays for the whole test, so its later texts can
    // come from the claims alone.
    auto* bar = engine::GameObject::Create("Upper UI")->AddComponent<UpperUIManager>();
    BuildLobby();
    EXPECT_EQ(bar->dailyMissionExpText, "5");

    Reply(kClearDaily, Raw("OK"));
    missions->TouchAchieveButton(0);
    Settle();
    // Mission 0 pays 10 on top of the 5 held, and the fill is 15 of 100.
    EXPECT_EQ(bar->dailyMissionExpText, "15");
    EXPECT_FLOAT_EQ(bar->dailyMissionFill, 0.15f);

    // Missions 1 and 4 pay 11 + 14.
    Reply(kClearAll, R"({"msg":"OK","daily_clear":19})");
    missions->Clear_Mission_All();
    Settle();
    // The mask 19 is 1 + 2 + 16, missions 0, 1 and 4. Mission 0 was paid before and must not pay
    // again, so 15 grows by 25 and not by 35.
    EXPECT_EQ(player->Record().userDailyMissionExp, 40);
    EXPECT_EQ(bar->dailyMissionExpText, "40");
}

TEST_F(MissionsTest, ClaimAllWithABareOkClaimsTheRecordsFinishedMissions) {
    PlayerInfoTestAccess::Edit(*player).userDailyMissionInfo[0] = 1;
    PlayerInfoTestAccess::Edit(*player).userDailyMissionInfo[1] = 2;
    PlayerInfoTestAccess::Edit(*player).userDailyMissionInfo[2] = 1;  // needs 3
    BuildLobby();
    Reply(kClearAll, Raw("OK"));
    missions->Clear_Mission_All();
    Settle();
    // Without a mask in the reply the record's own progress decides: missions 0 and 1 are
    // finished, mission 2 stands at 1 of 3 and stays open. They pay 10 + 11 = 21.
    EXPECT_EQ(player->Record().userDailyMissionClear, 0b11);
    EXPECT_EQ(player->Record().userDailyMissionExp, 21);
    EXPECT_EQ(player->Record().seasonPass_Exp, 21);
}

struct FailureCase {
    const char* reply;
    const char* notice;
};

TEST_F(MissionsTest, RefusedMissionClaimsLeaveTheRecordAndSayWhy) {
    PlayerInfoTestAccess::Edit(*player).userDailyMissionInfo[0] = 1;
    BuildLobby();
    const FailureCase cases[] = {
        {"\"PASS\"", "Lobby_Daily_ClearError_Detail"},
        {"\"CHECK\"", "Lobby_Daily_ReconnectError_Detail"},
        {"\"NO\"", "Lobby_ServerError_Detail"},
    };
    for (const char* path : {kClearDaily, kClearAll}) {
        for (const FailureCase& c : cases) {
            // The notice of the case before is hidden, so the text read below belongs to this
            // claim.
            popups->notice_panel->gameObject()->SetActive(false);
            Reply(path, c.reply);
            // This compares pointers, not text, which works because path is a copy of one of these
            // two constants.
            if (path == kClearDaily) {
                missions->TouchAchieveButton(0);
            } else {
                missions->Clear_Mission_All();
            }
            Settle();
            EXPECT_EQ(NoticeShown(), Text(c.notice)) << path << " " << c.reply;
            // An untouched record also leaves mission 0 claimable, which the next case needs to
            // send its own request.
            EXPECT_EQ(player->Record().userDailyMissionClear, 0);
            EXPECT_EQ(player->Record().userDailyMissionExp, 0);
        }
    }
}

TEST_F(MissionsTest, OneClaimPaysItsPointsAndAtMostOnePassLevel) {
    PlayerInfoTestAccess::Edit(*player).userDailyMissionInfo[2] = 3;
    PlayerInfoTestAccess::Edit(*player).seasonPass_Level = 4;
    PlayerInfoTestAccess::Edit(*player).seasonPass_Exp = 40;
    BuildLobby();
    missions->TouchAchieveButton(1);  // not finished: nothing sent
    Settle();
    EXPECT_EQ(Sent(kClearDaily), 0);
    Reply(kClearDaily, Raw("OK"));
    missions->TouchAchieveButton(2);
    Settle();
    // The request counts missions from 1, so mission 2 goes out as 3.
    EXPECT_EQ(LastBody(kClearDaily), R"({"user_index":"77","byte_index":"3"})");
    EXPECT_EQ(player->Record().userDailyMissionClear, 1 << 2);
    EXPECT_EQ(player->Record().userDailyMissionExp, 12);
    // Mission 2 pays 12: 40 + 12 = 52 reaches the 50 of a level and leaves 2.
    EXPECT_EQ(player->Record().seasonPass_Level, 5);
    EXPECT_EQ(player->Record().seasonPass_Exp, 2);
}

TEST_F(MissionsTest, ClosedPassTakesNoExperienceFromClaims) {
    PlayerInfoTestAccess::Edit(*player).userDailyMissionInfo[0] = 1;
    // Set before the lobby is built. The flag stops the pass experience alone; the daily points
    // are still paid.
    service->serverFlags[16] = true;
    BuildLobby();
    Reply(kClearDaily, Raw("OK"));
    missions->TouchAchieveButton(0);
    Settle();
    EXPECT_EQ(player->Record().userDailyMissionExp, 10);
    EXPECT_EQ(player->Record().seasonPass_Exp, 0);
}

TEST_F(MissionsTest, DailyChestsClaimOnlyReachedUnclaimedOnes) {
    // One point short of chest 3, which opens at 80; the chests lie 20 points apart.
    PlayerInfoTestAccess::Edit(*player).userDailyMissionExp = 79;
    PlayerInfoTestAccess::Edit(*player).userDailyMissionRewardInfo = {true, false, false, false, false};
    BuildLobby();
    missions->TouchRewardDailyMission(0);
    Settle();
    EXPECT_EQ(NoticeShown(), Text("Lobby_Daily_ClearError_Detail"));
    missions->TouchRewardDailyMission(3);
    Settle();
    // Neither the claimed chest 0 nor the unreached chest 3 has sent a request.
    EXPECT_EQ(Sent(kRewardDaily), 0);

    PlayerInfoTestAccess::Edit(*player).userDailyMissionExp = 80;
    Reply(kRewardDaily, R"({"msg":"OK"})");
    const int64_t ruby = player->Record().userRuby;
    missions->TouchRewardDailyMission(3);
    Settle();
    // The chest is named by its points, 80, and not by its index 3.
    EXPECT_EQ(LastBody(kRewardDaily), R"({"user_index":"77","byte_index":"80"})");
    EXPECT_TRUE(player->Record().userDailyMissionRewardInfo[3]);
    EXPECT_EQ(player->Record().userRuby, ruby + 100);
    EXPECT_EQ(missions->rewardRedImages[3]->sprite, missions->reward_mark_image);
}

TEST_F(MissionsTest, ChestLevelReplyOpensTheLevelUpPopupAfterTheReward) {
    // Exactly the 40 points at which chest 1 opens.
    PlayerInfoTestAccess::Edit(*player).userDailyMissionExp = 40;
    PlayerInfoTestAccess::Edit(*player).userDailyMissionRewardInfo = {true, false, false, false, false};
    BuildLobby();
    Reply(kRewardDaily, R"({"msg":"LEVEL","energy":33})");
    missions->TouchRewardDailyMission(1);
    // Three frames are enough for the answer but not for the popup's fade, so the alpha can be
    // caught below 1.
    StepFrames(3);
    // LEVEL counts as a successful claim like OK: the chest is marked, and the energy is taken
    // from the reply.
    EXPECT_TRUE(player->Record().userDailyMissionRewardInfo[1]);
    EXPECT_EQ(player->Record().userEnergy, 33);
    EXPECT_TRUE(RewardShown());
    EXPECT_TRUE(missions->userLevelUpPanel->gameObject()->activeSelf());
    EXPECT_LT(missions->userLevelUpPanel->canvasGroup->alpha(), 1.0f);
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(missions->userLevelUpPanel->canvasGroup->alpha(), 1.0f);
}

// ---- weekly tab ----

TEST_F(MissionsTest, WeeklyBarWidthsFollowThePoints) {
    BuildLobby();
    // The widths shown fit 68 + 96 per point, with 0 points as an empty bar: 6 points give 68 +
    // 576 = 644. For 9 points that would be 932, but the bar ends at 740, the width for 7.
    const std::pair<int32_t, float> cases[] = {{0, 0.0f}, {1, 164.0f}, {6, 644.0f}, {9, 740.0f}};
    for (const auto& [points, width] : cases) {
        PlayerInfoTestAccess::Edit(*player).userWeeklyMissionExp = points;
        missions->UpdateWeeklyMissionPanel();
        EXPECT_FLOAT_EQ(missions->sliderImage_weekly->sizeDelta().x, width) << points;
    }
}

TEST_F(MissionsTest, WeeklyClaimPaysFiftyRubyAndOnePoint) {
    // Weekly mission 4 needs 5, one more than its index, as mission 8 needs 9.
    PlayerInfoTestAccess::Edit(*player).userWeeklyMissionInfo[4] = 5;
    BuildLobby();
    Reply(kClearWeekly, Raw("OK"));
    const int64_t ruby = player->Record().userRuby;
    missions->TouchAchieveButton_Weekly(4);
    Settle();
    EXPECT_EQ(player->Record().userWeeklyMissionClear, 1 << 4);
    EXPECT_EQ(player->Record().userWeeklyMissionExp, 1);
    EXPECT_EQ(player->Record().userRuby, ruby + 50);
    // The single point already reaches the first chest, so it lights up with the same claim.
    EXPECT_TRUE(missions->weekly_reward_highlights[0]->gameObject()->activeSelf());
}

TEST_F(MissionsTest, WeeklyChestHackLeavesItUnclaimed) {
    // Seven points reach the last chest, so the refusal below comes from the reply and not from
    // the client's own check.
    PlayerInfoTestAccess::Edit(*player).userWeeklyMissionExp = 7;
    PlayerInfoTestAccess::Edit(*player).userWeeklyMissionRewardInfo = {true, true, true, false};
    BuildLobby();
    Reply("/User/Reward_Weekly", R"({"msg":"HACK"})");
    missions->TouchRewardWeeklyMission(3);
    Settle();
    EXPECT_EQ(NoticeShown(), Text("Lobby_ServerError_Detail"));
    EXPECT_FALSE(player->Record().userWeeklyMissionRewardInfo[3]);
    popups->notice_panel->gameObject()->SetActive(false);
    // The refused chest can be claimed again: the same press with an OK reply marks it.
    Reply("/User/Reward_Weekly", R"({"msg":"OK","byte_parameter":2})");
    missions->TouchRewardWeeklyMission(3);
    Settle();
    EXPECT_TRUE(player->Record().userWeeklyMissionRewardInfo[3]);
    // The reply counts heroes from 1, so its 2 pays the 5 tokens into entry 1.
    EXPECT_EQ(player->Record().userHeroTokenInfo[1], 5);
    // Image 4 is the picture of chest 3, which goes dark once the chest is claimed.
    EXPECT_EQ(missions->weekly_reward_images[4]->color.r, missions->color_deactive.r);
}

// ---- achievements ----

TEST_F(MissionsTest, AchievementClaimPaysTheBackendsRubyOneTierAtATime) {
    // The progress of 31 covers two unpaid tiers, 25 and 30, and falls short of the third at 35.
    PlayerInfoTestAccess::Edit(*player).userAchieveInfo[4] = 31;
    PlayerInfoTestAccess::Edit(*player).userAchieveRewardInfo[4] = 20;
    BuildLobby();
    missions->Click_Category(2);
    EXPECT_EQ(missions->achievePanels[0]->currentIdx, 4);
    // Unlike the daily rows, the progress is not capped at the target.
    EXPECT_EQ(missions->achievePanels[0]->achieveSliderText->text, "31 / 25");
    Reply(kAchieve, R"({"msg":"OK","reward":77})");
    const int64_t ruby = player->Record().userRuby;
    missions->TouchRewardButton(4);
    Settle();
    // The amount comes from the reply; the client has no price of its own for the tier.
    EXPECT_EQ(player->Record().userRuby, ruby + 77);
    EXPECT_EQ(player->Record().userAchieveRewardInfo[4], 25);
    // One claim moves the paid value from 20 to 25 and no further, so the tier at 30 keeps the
    // button open.
    EXPECT_TRUE(missions->achievePanels[0]->achieveRewardButton->interactable);
    missions->TouchRewardButton(4);
    Settle();
    EXPECT_EQ(player->Record().userAchieveRewardInfo[4], 30);
    // Paid 30, target 35: in progress, listed after nothing claimable.
    AchievePanel* row = nullptr;
    // The list is sorted again after a claim, so the row is looked up by its achievement and not
    // by its place.
    for (const auto& panel : missions->achievePanels) {
        if (panel->currentIdx == 4) row = panel.get();
    }
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->achieveRewardButton->interactable);
    missions->TouchRewardButton(4);
    Settle();
    // The third press is refused on the client: the count stays at the two paid claims.
    EXPECT_EQ(Sent(kAchieve), 2);
    EXPECT_EQ(NoticeShown(), Text("Lobby_Achieve_NotAchieveError_Detail"));
}

TEST_F(MissionsTest, AchievementListNeverShowsHiddenRows) {
    // All 14 rows get a progress of 100, so the hidden ones would be claimable and sort to the
    // front if the list let them in.
    for (int32_t k = 0; k < 14; ++k)
        PlayerInfoTestAccess::Edit(*player).userAchieveInfo[static_cast<size_t>(k)] = 100;
    BuildLobby();
    missions->Click_Category(2);
    // Ten panels hold the 14 achievements less the 4 hidden ones.
    for (size_t r = 0; r < 10; ++r) {
        EXPECT_FALSE(Mission_Manager::IsHiddenAchievement(missions->achievePanels[r]->currentIdx)) << r;
    }
}

// ---- window ----

// The weekly fusion mission's shortcut leads to the equipment page and opens the smithy there on its
// fusion tab, with its list built; the other shortcuts leave the smithy closed.
TEST_F(MissionsTest, WeeklyFusionShortcutOpensTheSmithyOnItsFusionTab) {
    BuildLobby();
    engine::Transform* ui = reward->transform()->parent();
    content::scenes::RegisterSmithyTemplates();
    {
        engine::Engine::BuildScope scope;
        // The inventory comes first because the smithy is built onto it.
        lobby->inven = content::scenes::BuildInventoryPanel(ui);
        content::scenes::BuildSmithy(ui, *lobby->inven);
    }
    StepFrames(1);
    Inventory* inven = lobby->inven.get();
    ASSERT_TRUE(inven->fusionWindow && inven->fusion);
    struct Case {
        int32_t mission;
        bool smithy;
    };
    // The fusion mission comes last on purpose: nothing in the loop closes the smithy, so a
    // shortcut tried after it would find the window still open.
    for (const Case c : {Case{1, false}, Case{2, false}, Case{7, false}, Case{6, true}}) {
        SCOPED_TRACE(c.mission);
        // Page 1 is set beforehand so that a switch to the fusion tab, page 0, can be seen; the
        // other shortcuts must leave the 1 alone.
        inven->fusion->currentPage = 1;
        // Each shortcut closes the missions window, so it is opened again for every case.
        missions->mission_panel->Open();
        StepFrames(30);
        missions->TouchMoveButton_Weekly(c.mission);
        StepFrames(30);
        EXPECT_EQ(inven->fusionWindow->gameObject()->activeSelf(), c.smithy);
        EXPECT_EQ(inven->fusion->currentPage, c.smithy ? 0 : 1);
        EXPECT_FALSE(missions->mission_panel->gameObject()->activeSelf());
    }
}

TEST_F(MissionsTest, CategoryOutsideTheTabsHidesEveryPage) {
    BuildLobby();
    // A valid tab is opened first, so there is a visible page for the invalid one to hide.
    missions->Click_Category(1);
    EXPECT_TRUE(Shown(missions->category_panels[1]));
    missions->Click_Category(3);
    for (const auto& page : missions->category_panels) EXPECT_FALSE(Shown(page));
}

TEST_F(MissionsTest, WeeklyResetUnderAnHourTicksAndEndsOnTheReconnectText) {
    // Two minutes is under the hour from which the label ticks, and the end is set before the
    // lobby reads it.
    service->weekly_end_date = ServerFunctionAccount::ServerNow().AddMinutes(2);
    BuildLobby();
    EXPECT_TRUE(missions->RemainTimerRuns());
    EXPECT_NE(missions->remain_time->text.find(Text("SeasonPass_Remain_Minutes")), std::string::npos);
    // Three minutes run past the end by one, so the label has reached its closing text and the
    // timer has stopped by itself.
    StepSeconds(3.0f * 60.0f);
    EXPECT_EQ(missions->remain_time->text, Text("Lobby_Daily_ReconnectError_Detail"));
    EXPECT_FALSE(missions->RemainTimerRuns());
}

}  // namespace
}  // namespace missions_test
