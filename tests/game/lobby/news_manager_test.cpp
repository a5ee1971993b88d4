// The lobby news panel's banners and remaining times, its hide-for-today box, and the small reward panel.
#include "game/lobby/news_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/game/lobby/lobby_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace lobby_test {
namespace {

// With the clock tied to frames, the frame stepped in the fixture would shorten the remaining
// times, and a text of exactly 30 minutes could read less. It is a function because the options
// are needed by the base constructor.
test_support::WorldOptions StillClock() {
    test_support::WorldOptions options;
    options.clockFollowsFrames = false;
    return options;
}

class NewsTest : public LobbyTest {
protected:
    NewsTest() : LobbyTest(StillClock()) {
        BuildLobby();
        news = engine::GameObject::Create("News")->AddComponent<News_Manager>();
        engine::Transform* ui = engine::GameObject::Create("UI")->transform();
        news->news_panel = content::scenes::MakePopup("News Panel", ui);
        news->once_check = engine::GameObject::Create("Check", ui);
        PlayerInfoTestAccess::Edit(*player).tutorial_index = 0;
        // Stepped last, so the first frame runs with the panel and the check mark already in
        // place.
        StepFrames(1);
    }
    // The fake clock's UTC + 9 time, 2026-01-01 09:00, moved by `minutes`.
    static engine::DateTime At(double minutes) {
        return engine::DateTime(2026, 1, 1, 9, 0, 0).AddMinutes(minutes);
    }
    // Built from the same localized strings as the panel's text, so the expectation does not
    // depend on the language.
    static std::string Minutes(int32_t n) {
        return std::to_string(n) + Text("SeasonPass_Remain_Minutes") + " " + Text("SeasonPass_Remain");
    }

    News_Manager* news = nullptr;
};

TEST_F(NewsTest, BannersShowTheirRemainingTimeOrHide) {
    service->mystic_cube_end_date = At(30);
    service->pvp_season = 3;
    // 2880 + 300 + 10 = 3190 minutes, that is 2 days, 5 hours and 10 minutes. The expected text
    // names days and hours only, so the 10 minutes must be dropped.
    service->pvp_end_date = At(2 * 24 * 60 + 5 * 60 + 10);
    news->pickup_end = At(-1);
    news->Open_News_Panel();
    EXPECT_TRUE(news->mysticShown);
    EXPECT_EQ(news->mysticRemainText, Minutes(30));
    EXPECT_TRUE(news->pvpShown);
    EXPECT_EQ(news->pvpRemainText, "2" + Text("SeasonPass_Remain_Day") + " 5" +
                                       Text("SeasonPass_Remain_Hour") + " " + Text("SeasonPass_Remain"));
    // A pick-up that ended hides its banner; its end is the panel's data.
    EXPECT_FALSE(news->pickupShown);
    // Changing the end is followed by another opening, which is when the banners are worked out
    // again.
    news->pickup_end = At(59);
    news->Open_News_Panel();
    EXPECT_TRUE(news->pickupShown);
    EXPECT_EQ(news->pickupRemainText, Minutes(59));

    // Ended, switched off, or no season.
    service->mystic_cube_end_date = At(0);
    service->pvp_season = 0;
    service->serverFlags_2[11] = true;
    news->Open_News_Panel();
    EXPECT_FALSE(news->mysticShown);
    EXPECT_FALSE(news->pvpShown);
    EXPECT_FALSE(news->pickupShown);
}

TEST_F(NewsTest, OnceCheckStoresTheChoiceAtOnce) {
    engine::PlayerPrefs::SetInt("News_Once", 1);
    news->Open_News_Panel();
    EXPECT_EQ(news->check, 1);
    EXPECT_TRUE(news->once_check->activeSelf());
    news->Once_Check();
    // The default of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("News_Once", -1), 0);
    EXPECT_FALSE(news->once_check->activeSelf());
    news->Once_Check();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("News_Once", -1), 1);
    EXPECT_TRUE(news->once_check->activeSelf());
}

TEST_F(NewsTest, ChapterClearVisitShowsNoNews) {
    PlayerInfoTestAccess::Edit(*player).tutorial_index = 6;
    PlayerInfoTestAccess::Edit(*player).chapter_clear = 40;
    PlayerInfoTestAccess::Edit(*player).isClearChapter = true;
    service->is_news_read = false;
    news->LobbyStart();
    EXPECT_EQ(news->panelOpenings, 0);
    // The news must stay unread, so that a visit without a chapter clear can still show it.
    EXPECT_FALSE(service->is_news_read);
}

TEST_F(NewsTest, RewardPanelSlotsFollowTheirKindsAndAnEmptyFirstKindOpensNothing) {
    auto* panel = engine::GameObject::Create("Rewards")->AddComponent<LobbyRewardPanel>();
    for (int32_t k = 0; k < LobbyRewardPanel::kSlots; ++k)
        panel->rewardSlot.emplace_back(engine::GameObject::Create("Slot " + std::to_string(k)));
    // The arguments are five pairs of kind and amount, with kind -1 for no reward. Here only the
    // first pair is filled, so slot 0 shows x250 and the rest stay off.
    panel->OpenPanel(3, 250, -1, 0, -1, 0, -1, 0, -1, 0);
    EXPECT_TRUE(panel->opened);
    EXPECT_TRUE(panel->rewardSlot[0]->activeSelf());
    EXPECT_EQ(panel->slotTexts[0], "x250");
    for (int32_t k = 1; k < LobbyRewardPanel::kSlots; ++k) EXPECT_FALSE(panel->rewardSlot[k]->activeSelf());
    panel->ClosePanel();
    // The second pair holds a reward, yet nothing opens: the first kind alone decides, so rewards
    // must be passed from the front.
    panel->OpenPanel(-1, 0, 2, 5, -1, 0, -1, 0, -1, 0);
    EXPECT_FALSE(panel->opened);
    EXPECT_FALSE(panel->rewardSlot[0]->activeSelf());
}

}  // namespace
}  // namespace lobby_test
