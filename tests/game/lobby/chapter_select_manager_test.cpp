// Chapter and stage selection from the player's progress, the stored difficulty, the play button's
// refusals and the hero picker's order.
#include "game/lobby/chapter_select_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/storage/player_prefs.h"
#include "game/lobby/chapter_character_manager.h"
#include "tests/game/lobby/lobby_fixture.h"

namespace lobby_test {
namespace {

class ChapterSelectTest : public LobbyTest {
protected:
    ChapterSelectTest() {
        BuildLobby();
        StepFrames(1);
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
        player->chapter_clear = c.chapter_clear;
        chapters->Init_Chapter_Panel();
        EXPECT_EQ(chapters->selectedChapterDifficulty, 0);
        EXPECT_EQ(chapters->selectedChapterIdx, c.chapter);
        EXPECT_EQ(chapters->selectedStageIdx, c.stage);
        EXPECT_EQ(chapters->highscore_ChapterIdx, c.chapter);
        EXPECT_EQ(chapters->highscore_StageIdx, c.stage);
        EXPECT_EQ(chapters->stageRecords, c.records);
        EXPECT_EQ(chapters->stageReached, c.reached);
        for (int32_t s = 0; s < 5; ++s) EXPECT_EQ(chapters->stageSelected[s], s == c.stage);
        EXPECT_TRUE(chapters->playable);
        EXPECT_EQ(chapters->stageLabels[0], std::to_string(c.chapter + 1) + "-1");
        EXPECT_EQ(chapters->previousArrowShown, c.chapter > 0);
        EXPECT_EQ(chapters->nextArrowShown, c.chapter < 7);
    }
}

TEST_F(ChapterSelectTest, OtherChaptersShowEverythingReachedOrNothing) {
    player->chapter_clear = 247;
    chapters->Init_Chapter_Panel();
    chapters->Click_Prev();
    EXPECT_EQ(chapters->selectedChapterIdx, 1);
    EXPECT_EQ(chapters->selectedStageIdx, 0);
    EXPECT_EQ(chapters->stageRecords, (std::array<int32_t, 5>{20, 20, 20, 20, 20}));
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
    EXPECT_TRUE(scripted->requests().empty());
}

TEST_F(ChapterSelectTest, PlayButtonHandsTheStageToTheChapterLaunch) {
    player->chapter_clear = 247;
    chapters->Init_Chapter_Panel();
    chapters->Click_Stage(1);
    chapters->LoadSelectedChapter();
    Settle();
    ASSERT_EQ(scripted->CountTo("/User/Game_Start_Check"), 1);
    EXPECT_EQ(lobby->selectedChapterIdx, 220);
    EXPECT_EQ(lobby->selectedChapterDifficulty, 0);
    chapters->Click_Stage(3);
    chapters->LoadSelectedChapter();
    EXPECT_EQ(NoticeShown(), Text("Lobby_StageSelect_Error"));
}

TEST_F(ChapterSelectTest, HellNeedsTheNormalChapterCleared) {
    player->chapter_clear = 150;
    player->hell_clear = 0;
    chapters->SetChapterDifficulty(1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Chapter_Select_Manager::DifficultyKey(), -1), 1);
    EXPECT_TRUE(chapters->hellShown);
    EXPECT_EQ(chapters->selectedChapterIdx, 0);
    EXPECT_TRUE(chapters->playable);
    chapters->Click_Next();
    EXPECT_FALSE(chapters->playable);
    chapters->LoadSelectedChapter();
    EXPECT_EQ(NoticeShown(), Text("Lobby_HardChapterSelect_Error"));
    EXPECT_TRUE(scripted->requests().empty());
}

TEST_F(ChapterSelectTest, StoredDifficultyIsWhatThePanelOpensWith) {
    player->chapter_clear = 300;
    player->hell_clear = 120;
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
    player->chapter_clear = 800;
    service->serverFlags_2[21] = true;
    chapters->Init_Chapter_Panel();
    chapters->LoadSelectedChapter();
    EXPECT_EQ(NoticeShown(), Text("Lobby_Chapter_Maintainance"));
    EXPECT_TRUE(scripted->requests().empty());
    popups->notice_panel->gameObject()->SetActive(false);
    chapters->StartFirstGame();
    Settle();
    EXPECT_EQ(scripted->CountTo("/User/Game_Start_Check"), 1);
    EXPECT_EQ(lobby->selectedChapterIdx, 780);
}

TEST(ChapterHeroPicker, OwnedFirstThenGradeThenIndex) {
    using Entry = Chapter_Character_Manager::Entry;
    const std::vector<Entry> heroes = {{0, false, 6}, {1, true, 2}, {2, true, 3},
                                       {3, false, 3}, {4, true, 3}, {5, true, 6}};
    const std::vector<Entry> ordered = Chapter_Character_Manager::Order(heroes);
    std::vector<int32_t> indexes;
    for (const Entry& e : ordered) indexes.push_back(e.heroIdx);
    EXPECT_EQ(indexes, (std::vector<int32_t>{5, 2, 4, 1, 0, 3}));
}

}  // namespace
}  // namespace lobby_test
