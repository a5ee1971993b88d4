// The comic list: its titles per language group, the language switch and the links it opens.
#include "game/castle/screens/castle_webtoon_panel.h"

#include "engine/core/application.h"
#include "tests/game/castle/castle_screens_fixture.h"

namespace {

using castle_test::CastleScreensTest;

// Opens the comic list through its button and checks the language group it shows, the titles in
// its slots and the link each touch opens. The tests set the design table's language after Load
// and before the first Open, which is when the panel takes its group from it. From then on the
// panel keeps its own choice, and it survives closing because the same panel object is reused
// during the visit.
class WebtoonTest : public CastleScreensTest {
protected:
    CastleWebtoonPanel& Open() {
        Panels().TouchWebtoonButton();
        CastleWebtoonPanel* panel = Panels().webtoonPanel.get();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    // Slots count from 0 and episodes from 1, so slot 1 holds episode 2. A missing slot makes at()
    // throw.
    static std::string Title(const CastleWebtoonPanel& panel, size_t slot) {
        return panel.webtoonSlots.at(slot)->episodeTitleText->text;
    }
};

// tableCode is the input; the other fields are what the panel must show for it, with first and
// last being the titles of slots 0 and 6. FR goes in and EN comes out.
struct LanguageCase {
    const char* tableCode;
    const char* shown;
    const char* label;
    const char* first;
    const char* last;
};

class WebtoonLanguageTest : public WebtoonTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(WebtoonLanguageTest, TheListOpensInTheDesignTablesLanguageGroup) {
    const LanguageCase c = GetParam();
    Load();
    data->csv_Lang = c.tableCode;
    CastleWebtoonPanel& panel = Open();
    EXPECT_EQ(panel.csvLang, c.shown) << c.tableCode;
    EXPECT_EQ(panel.langText->text, c.label);
    // Stops the test before slots 0 and 6 are read from a list of the wrong length.
    ASSERT_EQ(panel.webtoonSlots.size(), 7u);
    EXPECT_EQ(Title(panel, 0), c.first);
    EXPECT_EQ(Title(panel, 6), c.last);
    EXPECT_TRUE(Shown(panel.myPanel));
    EXPECT_FALSE(Shown(panel.webtoonLangPanel));
    EXPECT_TRUE(panel.readError.empty()) << panel.readError;
}

INSTANTIATE_TEST_SUITE_P(
    Groups, WebtoonLanguageTest,
    ::testing::Values(LanguageCase{"KR", "KR", "한국어", "1화. 낯선 숲의 아침", "7화. 그림자의 성"},
                      LanguageCase{"JP", "JP", "日本語", "第1話 見知らぬ森の朝", "第7話 影の城"},
                      LanguageCase{"EN", "EN", "English", "Episode 1. Morning in a Strange Forest",
                                   "Episode 7. Castle of Shadows"},
                      // Every other language reads the English titles.
                      LanguageCase{"FR", "EN", "English", "Episode 1. Morning in a Strange Forest",
                                   "Episode 7. Castle of Shadows"},
                      LanguageCase{"CN", "EN", "English", "Episode 1. Morning in a Strange Forest",
                                   "Episode 7. Castle of Shadows"}));

TEST_F(WebtoonTest, ASwitchToJapaneseStaysWhenTheListIsOpenedAgain) {
    Load();
    // The table stays on English throughout, so Japanese after reopening can only come from the
    // player's switch.
    data->csv_Lang = "EN";
    CastleWebtoonPanel& panel = Open();
    panel.TouchOpenLangPanel();
    EXPECT_TRUE(Shown(panel.webtoonLangPanel));
    // Languages are numbered 0 Korean, 1 Japanese and 2 English; the same number picks the title
    // sprite below.
    panel.TouchChangeLang(1);
    EXPECT_FALSE(Shown(panel.webtoonLangPanel));
    EXPECT_EQ(panel.csvLang, "JP");
    EXPECT_EQ(Title(panel, 1), "第2話 王都への道");
    EXPECT_EQ(panel.titleImage->sprite, panel.titleSprites[1]);
    panel.myPanel->Close();
    // The panel is given a second to finish closing; otherwise the second Open would not test a
    // real reopening.
    StepSeconds(1.0f);
    ASSERT_FALSE(Shown(panel.myPanel));

    CastleWebtoonPanel& again = Open();
    EXPECT_EQ(&again, &panel) << "the list is made once per visit";
    EXPECT_EQ(again.csvLang, "JP");
    EXPECT_EQ(Title(again, 1), "第2話 王都への道");
    EXPECT_EQ(again.langText->text, "日本語");
}

TEST_F(WebtoonTest, ASlotOpensItsEpisodesLinkInTheChosenLanguage) {
    // The last opened link is static and outlives a test, so it is cleared here and again at the
    // end.
    engine::Application::ResetForTests();
    Load();
    data->csv_Lang = "KR";
    CastleWebtoonPanel& panel = Open();
    panel.webtoonSlots[2]->TouchSlot();
    EXPECT_EQ(engine::Application::lastOpenedURL(), *CastleWebtoonSlot::Link(3, 0));
    panel.TouchChangeLang(2);
    panel.webtoonSlots[2]->TouchSlot();
    EXPECT_EQ(engine::Application::lastOpenedURL(), *CastleWebtoonSlot::Link(3, 2));
    // Without this, the two link checks above would also pass if the language made no difference.
    EXPECT_NE(*CastleWebtoonSlot::Link(3, 0), *CastleWebtoonSlot::Link(3, 2));
    // A language number past English reads as English; an episode outside 1..7 has no link.
    EXPECT_EQ(CastleWebtoonSlot::Link(7, 5), CastleWebtoonSlot::Link(7, 2));
    // The optional is empty on both sides of the range, so a caller must test it before
    // dereferencing, as the checks above do only for episode 3.
    EXPECT_FALSE(CastleWebtoonSlot::Link(0, 0).has_value());
    EXPECT_FALSE(CastleWebtoonSlot::Link(8, 2).has_value());
    engine::Application::ResetForTests();
}

}  // namespace
