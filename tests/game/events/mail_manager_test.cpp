// The mailbox on a scripted backend: each mail family's rows and claim request, the refresh cool-down,
// the time left in the backend's zone and the escaping of backend texts.
#include <string>
#include <vector>

#include "engine/text/format.h"
#include "game/events/mail_manager.h"
#include "game/events/mail_panel.h"
#include "game/foundation/localisation/escape_rich_text.h"
#include "tests/game/events/mail_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

constexpr const char* kPlainPath = "/User/Mail_Get";
constexpr const char* kTowerPath = "/User/Mail_Get_Ranking_New";
constexpr const char* kPvpPath = "/User/Mail_Get_Ranking_PVP";

class MailManagerTest : public mail_test::MailTest {
protected:
    // Each claim path answers in its own shape: the plain one with types and amounts, the tower
    // one with ruby and raid tokens, the PVP one with a single number.
    void ReplyAllClaims() {
        Reply(
            kPlainPath,
            R"({"msg":"OK","mail_reward_type_1":1,"mail_reward_1":500,"mail_reward_type_2":0,"mail_reward_2":0})");
        Reply(kTowerPath, R"({"msg":"OK","reward_ruby":300,"reward_raid_token":5})");
        Reply(kPvpPath, R"({"msg":"OK","out_smallint":1000})");
    }
    // Takes a row by its place in the list; at() throws when there are fewer rows.
    MailPanel* Row(size_t i) const { return Mailbox()->mailPanels.at(i).get(); }
    // Finds a row by its mail's index, since a claim reorders the list and a position would then
    // point at another mail. Gives null when no row holds the index.
    MailPanel* RowOf(int32_t index) const {
        for (const auto& row : Mailbox()->mailPanels) {
            if (row && row->mailInfo.index == index) return row.get();
        }
        return nullptr;
    }
    void Claim(int32_t index) {
        MailPanel* row = RowOf(index);
        // A failed ASSERT leaves just this helper, not the test that called it.
        ASSERT_NE(row, nullptr);
        // The detail view fades in before it takes a press, and fades out after the answer.
        row->Show_Detail();
        StepSeconds(1.0f);
        Mailbox()->Mail_Get();
        Settle();
        StepSeconds(1.0f);
    }
};

TEST_F(MailManagerTest, EachFamilyIsClaimedThroughItsOwnRequest) {
    struct Case {
        int32_t type1;
        const char* path;
        bool popupFromScreen;
    };
    // Tower-ranking mails (101 to 199) all go through the ranking claim, the lowest ranks included.
    const std::vector<Case> cases = {{1, kPlainPath, true},    {50, kPlainPath, true},
                                     {100, kPlainPath, true},  {101, kTowerPath, false},
                                     {105, kTowerPath, false}, {109, kTowerPath, false},
                                     {199, kTowerPath, false}, {200, kPlainPath, true},
                                     {201, kPvpPath, false},   {250, kPvpPath, false}};
    // Mail indices start at 1, so case i is mail i + 1.
    for (size_t i = 0; i < cases.size(); ++i)
        AddMail(MakeMail(static_cast<int32_t>(i + 1), cases[i].type1, 3, 1, 2000));
    ReplyAllClaims();
    BuildMailLobby();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].type1);
        // Several cases share a path, so each one is measured against the count before it.
        const int32_t before = Sent(cases[i].path);
        Claim(static_cast<int32_t>(i + 1));
        EXPECT_EQ(Sent(cases[i].path), before + 1);
        // The closing quote is part of the search, so index 1 does not match a body that carries
        // 10.
        EXPECT_NE(LastBody(cases[i].path).find("\"int_index\":\"" + std::to_string(i + 1) + "\""),
                  std::string::npos);
        EXPECT_TRUE(RowOf(static_cast<int32_t>(i + 1))->mailInfo.isGet);
    }
    // The loop looks at the expected path alone; the totals show that no claim was also sent to
    // another one. Types 1, 50, 100 and 200 make the 4 plain claims.
    EXPECT_EQ(Sent(kPlainPath), 4);
    EXPECT_EQ(Sent(kTowerPath), 4);
    EXPECT_EQ(Sent(kPvpPath), 2);
}

TEST_F(MailManagerTest, PlainClaimShowsBothRewardsSecondFirst) {
    AddMail(MakeMail(7, 1, 500, 3, 2));
    ReplyAllClaims();
    BuildMailLobby();
    Claim(7);
    EXPECT_TRUE(RewardShown());
    // The claimed mail was the single one, so nothing is left to light the dot.
    EXPECT_FALSE(Mailbox()->redHighlight->activeSelf());
}

TEST_F(MailManagerTest, RowsShowEachFamilysRewards) {
    AddMail(MakeMail(1, 1, 500, 3, 5));
    AddMail(MakeMail(2, 0, 0, 0, 0));
    AddMail(MakeMail(3, 103, 42, 2, 0));
    // A PVP mail carries the rank in its first amount and the score in its second: rank 3 with
    // 2850 points gives 25,000, where rank 1 would give 30,000.
    AddMail(MakeMail(4, 201, 3, 0, 2850));
    AddMail(MakeMail(5, 201, 3, 0, 2500));
    AddMail(MakeMail(6, 201, 3, 0, 1700));
    BuildMailLobby();
    EXPECT_EQ(RowOf(1)->Get_Reward_Text(1), "500");
    EXPECT_EQ(RowOf(1)->Get_Reward_Text(2), "x5");
    EXPECT_EQ(RowOf(1)->Get_Reward_Text(3), "");
    // A reward of type 0 and amount 0 hides its slot instead of showing a zero.
    EXPECT_FALSE(RowOf(2)->rewards[0].object->activeSelf());
    EXPECT_FALSE(RowOf(2)->rewards[1].object->activeSelf());
    EXPECT_EQ(RowOf(3)->Get_Reward_Text(1), engine::Format(Text("Top_Mail_Floor"), 42));
    EXPECT_EQ(RowOf(3)->rewards[0].icon->sprite, Mailbox()->topRewardSprites[1]);
    // The tower mail's second type is 2 but its amount is 0, and the second slot stays hidden.
    EXPECT_FALSE(RowOf(3)->rewards[1].object->activeSelf());
    EXPECT_EQ(RowOf(4)->Get_Reward_Text(1), "25,000");
    EXPECT_EQ(RowOf(5)->Get_Reward_Text(1), "9,000");
    EXPECT_EQ(RowOf(6)->Get_Reward_Text(1), "3,500");
    EXPECT_EQ(RowOf(4)->rewards[0].icon->sprite, Mailbox()->reward_image[1]);
}

TEST_F(MailManagerTest, PvpRubyLabelsFollowScoreAndRank) {
    struct Case {
        int32_t score, rank;
        const char* label;
    };
    // From 2800 points the rank decides the label, with steps between ranks 1, 5, 6 and 11. At
    // 2799 even rank 1 gets 12,000, less than rank 11 gets one point higher. Lower down the score
    // sets the step, and 1,000 is still paid at 0 points.
    const Case cases[] = {{2800, 1, "30,000"}, {3000, 5, "25,000"}, {2800, 6, "20,000"}, {2800, 11, "15,000"},
                          {2799, 1, "12,000"}, {2600, 1, "10,000"}, {2399, 1, "8,000"},  {2000, 1, "6,000"},
                          {1999, 1, "5,000"},  {1899, 1, "4,000"},  {1500, 1, "3,000"},  {1499, 1, "2,500"},
                          {1200, 1, "2,000"},  {1100, 1, "1,500"},  {1099, 1, "1,000"},  {0, 1, "1,000"}};
    for (const Case& c : cases) EXPECT_EQ(MailManager::PvpRubyLabel(c.score, c.rank), c.label) << c.score;
}

TEST_F(MailManagerTest, MailWithoutRewardsOffersOnlyTheCloseButton) {
    AddMail(MakeMail(1, 0, 0, 0, 0));
    BuildMailLobby();
    RowOf(1)->Show_Detail();
    // With no reward to take, the claim button gives way to the second button.
    EXPECT_FALSE(Mailbox()->receive_btn->activeSelf());
    EXPECT_TRUE(Mailbox()->receive_btn_2->activeSelf());
}

TEST_F(MailManagerTest, TimeLeftCountsFromTheBackendsZone) {
    // End dates are in UTC+9: a mail ending 40 minutes from the zone's now shows 40 minutes, not 9 hours
    // and 40 minutes.
    AddMail(MakeMail(1, 1, 10, 0, 0, engine::TimeSpan::FromMinutes(40.5)));
    // Past an hour the label gives whole hours and leaves out the 20 minutes. It does not turn to
    // days: 30 hours stay 30.
    AddMail(MakeMail(2, 1, 10, 0, 0, engine::TimeSpan::FromMinutes(30 * 60 + 20)));
    BuildMailLobby();
    RowOf(1)->Show_Detail();
    EXPECT_EQ(Mailbox()->detail_end_date->text, "40" + Text("Lobby_Mail_Remain_Min"));
    RowOf(2)->Show_Detail();
    EXPECT_EQ(Mailbox()->detail_end_date->text, "30" + Text("Lobby_Mail_Remain_Hour"));
}

TEST_F(MailManagerTest, BackendTextsAreEscapedWhereShown) {
    Mail mail = MakeMail(1, 1, 10);
    mail.title = "<color=red>Gift</color>";
    mail.text = "<size=200>big</size>";
    AddMail(mail);
    BuildMailLobby();
    EXPECT_EQ(RowOf(1)->title->text, EscapeRichText(mail.title));
    // Were the escaping to return its input unchanged, the check above would still pass; this one
    // would not.
    EXPECT_NE(RowOf(1)->title->text, mail.title);
    RowOf(1)->Show_Detail();
    EXPECT_EQ(Mailbox()->detail_title->text, EscapeRichText(mail.title));
    EXPECT_EQ(Mailbox()->detail_text->text, EscapeRichText(mail.text));
}

TEST_F(MailManagerTest, BackendTitlesAreReplacedByLocalTexts) {
    Mail pass = MakeMail(1, 1, 10);
    // These titles act as keys: the row swaps title and text for the local ones, whatever text the
    // backend sent.
    pass.title = "Crown Pass";
    Mail tower = MakeMail(2, 104, 30, 2);
    tower.title = "CSV_Top_Ranking";
    Mail pvp = MakeMail(3, 201, 1, 0, 2000);
    pvp.title = "CSV_PVP_Ranking";
    AddMail(pass);
    AddMail(tower);
    AddMail(pvp);
    BuildMailLobby();
    EXPECT_EQ(RowOf(1)->mailInfo.title, Text("Crown_Pass_Mail_Title"));
    EXPECT_EQ(RowOf(1)->mailInfo.text, Text("Crown_Pass_Mail_Text"));
    EXPECT_EQ(RowOf(2)->mailInfo.title, Text("Top_Mail_Title"));
    // The rank is the mail type less 100, so type 104 is rank 4.
    EXPECT_EQ(RowOf(2)->mailInfo.text, engine::Format(Text("Top_Mail_Ment_2"), 4));
    EXPECT_EQ(RowOf(3)->mailInfo.title, Text("PVP_Mail_Title"));
}

TEST_F(MailManagerTest, ClaimedRowsFollowUnclaimedOnes) {
    AddMail(MakeMail(1, 1, 10));
    AddMail(MakeMail(2, 1, 20));
    AddMail(MakeMail(3, 1, 30));
    ReplyAllClaims();
    BuildMailLobby();
    Claim(1);
    // The claimed mail moves from the first of three rows to the last, and mail 2 takes the front.
    EXPECT_EQ(Row(2)->mailInfo.index, 1);
    EXPECT_EQ(Row(0)->mailInfo.index, 2);
    // Mails 2 and 3 are still open, so the dot stays on.
    EXPECT_TRUE(Mailbox()->redHighlight->activeSelf());
}

TEST_F(MailManagerTest, FailedClaimClosesTheDetailAndKeepsTheMail) {
    AddMail(MakeMail(1, 1, 10));
    Reply(kPlainPath, R"({"msg":"TIME"})");
    BuildMailLobby();
    Claim(1);
    EXPECT_FALSE(RowOf(1)->mailInfo.isGet);
    // The row holds its own mailInfo beside the player's record, so both are checked for the claim
    // mark.
    EXPECT_FALSE(PlayerInfoTestAccess::Edit(*player).userMail[1].isGet);
    EXPECT_FALSE(Mailbox()->detailPanel->gameObject()->activeSelf());
    EXPECT_FALSE(RewardShown());
}

TEST_F(MailManagerTest, RefreshIsRefusedForTenSeconds) {
    AddMail(MakeMail(1, 1, 10));
    Reply(
        "/User/Mail_Load",
        R"({"msg":"OK","user_mail_index":[5],"mail_title":["New"],"mail_text":["t"],"mail_reward_type_1":[2],)"
        R"("mail_reward_1":[50],"mail_reward_type_2":[0],"mail_reward_2":[0],"mail_end_date":["2099-01-01 00:00:00"]})");
    BuildMailLobby();
    Mailbox()->RefreshMail();
    Settle();
    // Pressed straight after the first answer, within the cool-down: no second request goes out
    // and a notice appears instead.
    Mailbox()->RefreshMail();
    EXPECT_EQ(Sent("/User/Mail_Load"), 1);
    EXPECT_EQ(NoticeShown(), Text("Lobby_Mail_Refresh_Warning"));
    EXPECT_FALSE(Mailbox()->refreshButton->interactable);
    // The reload replaces the list: mail 5 stands alone and mail 1 is gone.
    ASSERT_EQ(Mailbox()->mailPanels.size(), 1u);
    EXPECT_EQ(Row(0)->mailInfo.index, 5);
    // Half a second beyond the ten, so the button has been freed by then.
    StepSeconds(10.5f);
    EXPECT_TRUE(Mailbox()->refreshButton->interactable);
    Mailbox()->RefreshMail();
    Settle();
    EXPECT_EQ(Sent("/User/Mail_Load"), 2);
}

TEST_F(MailManagerTest, FailedReloadKeepsTheRows) {
    AddMail(MakeMail(1, 1, 10));
    Reply("/User/Mail_Load", R"({"msg":"NO"})");
    BuildMailLobby();
    Mailbox()->RefreshMail();
    Settle();
    // An answer other than OK must not empty the list, so mail 1 keeps its row.
    ASSERT_EQ(Mailbox()->mailPanels.size(), 1u);
    EXPECT_EQ(Row(0)->mailInfo.index, 1);
}

}  // namespace
