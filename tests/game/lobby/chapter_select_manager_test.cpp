// Chapter and stage selection from the player's progress, the stored difficulty, the play button's
// refusals and the hero picker's order.
#include "game/lobby/chapter_select_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/storage/player_prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/sprite.h"
#include "game/lobby/chapter_character_manager.h"
#include "game/lobby/widgets/ui_button_explain.h"
#include "tests/game/lobby/lobby_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace lobby_test {
namespace {

// Drives the chapter panel of a built lobby by writing a progress number into the player record,
// letting the panel rebuild, and then clicking as a player would. The progress counts 20 per stage
// and 100 per chapter, and the chapter, stage, records, arrows and pictures expected here follow
// from that number. A start is checked at both ends: a refusal shows a notice and leaves the
// request log empty, while an accepted start reaches the scripted backend and leaves a combined
// stage number on the lobby. The panel must be initialised after the record is edited, because the
// expectations describe the rebuilt state. The hero picker's order is checked separately, without
// a lobby.
class ChapterSelectTest : public LobbyTest {
protected:
    ChapterSelectTest() {
        BuildLobby();
        StepFrames(1);
        // A borrowed pointer: the lobby owns the manager, so it can only be taken once BuildLobby
        // has run.
        chapters = lobby->chapterSelectManager.get();
    }
    Chapter_Select_Manager* chapters = nullptr;
};

TEST_F(ChapterSelectTest, OpensOnTheFurthestStageOfTheProgress) {
    struct Case {
        int32_t chapter_clear;
        int32_t chapter;
        int32_t stage;
        std::array<int32_t, 5> records;
        std::array<bool, 5> reached;
    };
    // Each row splits the progress by division. For 247, 247 / 100 gives chapter index 2, the
    // remaining 47 / 20 gives stage index 2, and 7 is left as that stage's record, with 20 for the
    // stages before it. The row of 800 would give chapter index 8, which does not exist, so it
    // stays on the last stage of chapter index 7 with all records full.
    const Case cases[] = {
        {0, 0, 0, {0, 0, 0, 0, 0}, {true, false, false, false, false}},
        {19, 0, 0, {19, 0, 0, 0, 0}, {true, false, false, false, false}},
        {20, 0, 1, {20, 0, 0, 0, 0}, {true, true, false, false, false}},
        {247, 2, 2, {20, 20, 7, 0, 0}, {true, true, true, false, false}},
        {499, 4, 4, {20, 20, 20, 20, 19}, {true, true, true, true, true}},
        {700, 7, 0, {0, 0, 0, 0, 0}, {true, false, false, false, false}},
        {800, 7, 4, {20, 20, 20, 20, 20}, {true, true, true, true, true}},
        // A damaged progress beyond everything cleared reads as everything cleared.
        {123456, 7, 4, {20, 20, 20, 20, 20}, {true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter_clear);
        // All rows share one lobby, so a value left over from the row before would show up as a
        // failure: the call below has to work out everything again from the record.
        PlayerInfoTestAccess::Edit(*player).chapter_clear = c.chapter_clear;
        chapters->Init_Chapter_Panel();
        EXPECT_EQ(chapters->selectedChapterDifficulty, 0);
        EXPECT_EQ(chapters->selectedChapterIdx, c.chapter);
        EXPECT_EQ(chapters->selectedStageIdx, c.stage);
        EXPECT_EQ(chapters->highscore_ChapterIdx, c.chapter);
        EXPECT_EQ(chapters->highscore_StageIdx, c.stage);
        EXPECT_EQ(chapters->stageRecords, c.records);
        EXPECT_EQ(chapters->stageReached, c.reached);
        // Exactly one stage is marked as selected, the one the progress leads to.
        for (int32_t s = 0; s < 5; ++s) EXPECT_EQ(chapters->stageSelected[s], s == c.stage);
        EXPECT_TRUE(chapters->playable);
        // Labels count from one while the indexes count from zero: chapter index 2 is labelled
        // "3-1" on its first stage.
        EXPECT_EQ(chapters->stageLabels[0], std::to_string(c.chapter + 1) + "-1");
        EXPECT_EQ(chapters->previousArrowShown, c.chapter > 0);
        EXPECT_EQ(chapters->nextArrowShown, c.chapter < 7);
    }
}

// Progress 247 lies in chapter index 2. The chapter below it shows five full records and opens on
// its first stage, since there is no furthest stage to point at. The chapter above shows five
// zeros and cannot be played.
TEST_F(ChapterSelectTest, OtherChaptersShowEverythingReachedOrNothing) {
    PlayerInfoTestAccess::Edit(*player).chapter_clear = 247;
    chapters->Init_Chapter_Panel();
    chapters->Click_Prev();
    EXPECT_EQ(chapters->selectedChapterIdx, 1);
    EXPECT_EQ(chapters->selectedStageIdx, 0);
    EXPECT_EQ(chapters->stageRecords, (std::array<int32_t, 5>{20, 20, 20, 20, 20}));
    // Two steps forward from chapter index 1: the first returns to the chapter of the progress,
    // the second goes past it.
    chapters->Click_Next();
    chapters->Click_Next();
    EXPECT_EQ(chapters->selectedChapterIdx, 3);
    EXPECT_EQ(chapters->stageRecords, (std::array<int32_t, 5>{0, 0, 0, 0, 0}));
    EXPECT_FALSE(chapters->playable);
    // A stage can be picked although locked; the play button refuses it.
    chapters->Click_Stage(3);
    EXPECT_TRUE(chapters->stageSelected[3]);
    chapters->LoadSelectedChapter();
    EXPECT_EQ(NoticeShown(), Text("Lobby_StageSelect_Error"));
    // The refusal is decided on the client, so the backend is not asked at all.
    EXPECT_TRUE(scripted->requests().empty());
}

// The chapter panel's pictures, stage buttons, monster list and drop explain buttons, as the scene lays
// them out.
void AddPanelParts(Chapter_Select_Manager& chapters) {
    engine::Transform* panel =
        engine::GameObject::Create<engine::RectTransform>("Chapter Panel")->transform();
    const auto image = [panel](const std::string& name) {
        return engine::GameObject::Create<engine::RectTransform>(name, panel)->AddComponent<engine::Image>();
    };
    chapters.chapter_image = image("Chapter Picture");
    // The three sprite lists are indexed by chapter, so each needs all eight entries in the same
    // order. The numbered names keep the sprites apart.
    for (int32_t c = 0; c < 8; ++c) {
        const std::string n = std::to_string(c);
        chapters.chapter_images.push_back(engine::Sprite::Create("chapter_" + n, 60.0f, 40.0f));
        chapters.ch_on_images.push_back(engine::Sprite::Create("on_" + n, 12.0f, 12.0f));
        chapters.ch_off_images.push_back(engine::Sprite::Create("off_" + n, 12.0f, 12.0f));
    }
    for (int32_t s = 0; s < 5; ++s) chapters.stage_images.emplace_back(image("Stage " + std::to_string(s)));
    engine::GameObject* list = engine::GameObject::Create<engine::RectTransform>("Monsters", panel);
    list->GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(400.0f, 150.0f));
    auto* scroll = list->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    scroll->content = engine::GameObject::Create<engine::RectTransform>("Content", list->transform())
                          ->GetComponent<engine::RectTransform>();
    // The content is 750 wide in a list of 400, which leaves 350 to scroll. Without that surplus
    // the list could not be moved away from its start, and a rewind could not be observed.
    scroll->content->SetSizeDelta(engine::Vector2(750.0f, 150.0f));
    chapters.content_monsters = scroll;
    chapters.scroll_1_explain = image("Scroll 1")->gameObject()->AddComponent<UIButton_Explain>();
    chapters.scroll_2_explain = image("Scroll 2")->gameObject()->AddComponent<UIButton_Explain>();
}

TEST_F(ChapterSelectTest, ChapterAndStagePicturesFollowTheShownChapter) {
    // The pictures have to be in place before the panel is initialised, as the first row is
    // checked without a click in between.
    AddPanelParts(*chapters);
    PlayerInfoTestAccess::Edit(*player).chapter_clear = 247;  // chapter 3, stage 3 reached
    chapters->Init_Chapter_Panel();
    struct Case {
        int32_t chapter;
        std::array<bool, 5> on;
    };
    // The order of the rows makes the panel move both ways: it opens on chapter index 2, goes back
    // one to 1, then forward two to 3. Those are the partly reached, the fully cleared and the
    // untouched chapter.
    const Case cases[] = {{2, {true, true, true, false, false}},
                          {1, {true, true, true, true, true}},
                          {3, {false, false, false, false, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        while (chapters->selectedChapterIdx < c.chapter) chapters->Click_Next();
        while (chapters->selectedChapterIdx > c.chapter) chapters->Click_Prev();
        ASSERT_EQ(chapters->selectedChapterIdx, c.chapter);
        EXPECT_EQ(chapters->chapter_image->sprite,
                  chapters->chapter_images.at(static_cast<size_t>(c.chapter)));
        for (size_t s = 0; s < 5; ++s) {
            // Both lists are read at the shown chapter, so a stage button must change its picture
            // with the chapter as well as with its reached state.
            const auto& pictures = c.on[s] ? chapters->ch_on_images : chapters->ch_off_images;
            EXPECT_EQ(chapters->stage_images[s]->sprite, pictures.at(static_cast<size_t>(c.chapter))) << s;
        }
    }
    // Every chapter has a picture of its own.
    EXPECT_NE(chapters->chapter_images.at(1), chapters->chapter_images.at(2));
    // If the on and off pictures were the same sprite, the comparisons above would pass whichever
    // list had been used.
    EXPECT_NE(chapters->ch_on_images.at(1), chapters->ch_off_images.at(1));
}

TEST_F(ChapterSelectTest, StageInfoRewindsTheMonsterListAndPointsTheExplainButtonsAtItsScrolls) {
    AddPanelParts(*chapters);
    PlayerInfoTestAccess::Edit(*player).chapter_clear = 247;
    chapters->Init_Chapter_Panel();
    ASSERT_TRUE(chapters->content_monsters);
    ASSERT_TRUE(chapters->scroll_1_explain);
    for (int32_t stage = 0; stage < 5; ++stage) {
        SCOPED_TRACE(stage);
        chapters->content_monsters->SetHorizontalNormalizedPosition(0.8f);
        // Confirms that the list really was moved away from the start. Otherwise the 0 expected
        // after the click would prove nothing.
        ASSERT_NEAR(chapters->content_monsters->horizontalNormalizedPosition(), 0.8f, 1e-4f);
        chapters->Click_Stage(stage);
        EXPECT_NEAR(chapters->content_monsters->horizontalNormalizedPosition(), 0.0f, 1e-4f);
        // The table holds five rows per chapter, one after another: stage index 3 of chapter index
        // 2 is row 3 + 5 * 2 = 13. The loop also covers stages 3 and 4, which are still locked at
        // progress 247, so their information is shown all the same.
        const StageMonsterInfo& row = data->stageInfo.at(stage + 5 * chapters->selectedChapterIdx);
        EXPECT_EQ(chapters->scroll_1_explain->type, 0);
        EXPECT_EQ(chapters->scroll_1_explain->index, row.scroll_type_1);
        EXPECT_EQ(chapters->scroll_2_explain->type, 0);
        EXPECT_EQ(chapters->scroll_2_explain->index, row.scroll_type_2);
    }
}

TEST_F(ChapterSelectTest, PlayButtonHandsTheStageToTheChapterLaunch) {
    PlayerInfoTestAccess::Edit(*player).chapter_clear = 247;
    chapters->Init_Chapter_Panel();
    chapters->Click_Stage(1);
    chapters->LoadSelectedChapter();
    Settle();
    ASSERT_EQ(scripted->CountTo("/User/Game_Start_Check"), 1);
    // The lobby receives chapter and stage as one number on the scale of the progress: 2 * 100 + 1
    // * 20 = 220.
    EXPECT_EQ(lobby->selectedChapterIdx, 220);
    EXPECT_EQ(lobby->selectedChapterDifficulty, 0);
    // Stage index 3 would start at 260, beyond the progress of 247, so this second start is
    // refused although the first one went through.
    chapters->Click_Stage(3);
    chapters->LoadSelectedChapter();
    EXPECT_EQ(NoticeShown(), Text("Lobby_StageSelect_Error"));
}

TEST_F(ChapterSelectTest, HellNeedsTheNormalChapterCleared) {
    // 150 is past the 100 that completes chapter index 0 but short of the 200 for chapter index 1.
    // Hell is therefore open for the first chapter only, even with no hell progress yet.
    PlayerInfoTestAccess::Edit(*player).chapter_clear = 150;
    PlayerInfoTestAccess::Edit(*player).hell_clear = 0;
    chapters->SetChapterDifficulty(1);
    // The fallback of -1 tells a stored difficulty from a missing entry.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Chapter_Select_Manager::DifficultyKey(), -1), 1);
    EXPECT_TRUE(chapters->hellShown);
    EXPECT_EQ(chapters->selectedChapterIdx, 0);
    EXPECT_TRUE(chapters->playable);
    chapters->Click_Next();
    EXPECT_FALSE(chapters->playable);
    chapters->LoadSelectedChapter();
    // With no hell progress the stage itself is out of reach too, yet the notice names the
    // difficulty: the missing normal clear decides which text is shown.
    EXPECT_EQ(NoticeShown(), Text("Lobby_HardChapterSelect_Error"));
    EXPECT_TRUE(scripted->requests().empty());
}

TEST_F(ChapterSelectTest, StoredDifficultyIsWhatThePanelOpensWith) {
    PlayerInfoTestAccess::Edit(*player).chapter_clear = 300;
    PlayerInfoTestAccess::Edit(*player).hell_clear = 120;
    // Switching back and forth leaves the last choice stored. Hell then reads its own progress:
    // 120 gives chapter index 1 and stage index 1, where the normal 300 would give chapter index
    // 3.
    chapters->SetChapterDifficulty(1);
    chapters->SetChapterDifficulty(0);
    chapters->SetChapterDifficulty(1);
    chapters->Open_Chapter_Panel();
    EXPECT_EQ(chapters->selectedChapterDifficulty, 1);
    EXPECT_EQ(chapters->selectedChapterIdx, 1);
    EXPECT_EQ(chapters->selectedStageIdx, 1);
    // A stored value that is neither difficulty opens the normal one.
    engine::PlayerPrefs::SetInt(Chapter_Select_Manager::DifficultyKey(), 7);
    chapters->Init_Chapter_Panel();
    EXPECT_EQ(chapters->selectedChapterDifficulty, 0);
    EXPECT_EQ(chapters->selectedChapterIdx, 3);
}

TEST_F(ChapterSelectTest, LastChapterUnderMaintenanceIsRefusedByThePlayButtonOnly) {
    PlayerInfoTestAccess::Edit(*player).chapter_clear = 800;
    service->serverFlags_2[21] = true;
    chapters->Init_Chapter_Panel();
    chapters->LoadSelectedChapter();
    EXPECT_EQ(NoticeShown(), Text("Lobby_Chapter_Maintainance"));
    EXPECT_TRUE(scripted->requests().empty());
    popups->notice_panel->gameObject()->SetActive(false);
    // This way of starting does not look at the maintenance flag, which is still set, so the
    // request goes out.
    chapters->StartFirstGame();
    Settle();
    EXPECT_EQ(scripted->CountTo("/User/Game_Start_Check"), 1);
    // Full progress stays on the last stage, whose number is 7 * 100 + 4 * 20 = 780.
    EXPECT_EQ(lobby->selectedChapterIdx, 780);
}

TEST(ChapterHeroPicker, OwnedFirstThenGradeThenIndex) {
    using Entry = Chapter_Character_Manager::Entry;
    // Hero 0 has the top grade but is not owned, so it comes after hero 1, which is owned with
    // grade 2. Heroes 2 and 4 tie on both and fall back to the lower index.
    const std::vector<Entry> heroes = {{0, false, 6}, {1, true, 2}, {2, true, 3},
                                       {3, false, 3}, {4, true, 3}, {5, true, 6}};
    const std::vector<Entry> ordered = Chapter_Character_Manager::Order(heroes);
    std::vector<int32_t> indexes;
    for (const Entry& e : ordered) indexes.push_back(e.heroIdx);
    EXPECT_EQ(indexes, (std::vector<int32_t>{5, 2, 4, 1, 0, 3}));
}

}  // namespace
}  // namespace lobby_test
