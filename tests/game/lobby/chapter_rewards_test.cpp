// Chapter select's one-time rewards against a scripted backend: which stage marks and name tags show,
// the claims and their answers, and the red lights of the chapter arrows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/templates/templates.h"
#include "tests/game/lobby/lobby_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace lobby_test {
namespace {

// Checks which one-time rewards chapter select offers, what a claim sends and changes, and where
// the arrows point. Tests write progress and claimed flags into the player's record, let
// Set_Rewards redraw, then read the marks or make a claim and wait for the answer with Settle. A
// stage's flag sits at 5 * chapter + stage, and progress holds the chapter in the hundreds with 20
// per cleared stage below. Normal and hell keep separate progress and flags, while name tags
// belong to normal.
engine::ScriptedReply Code(const char* code) {
    return engine::ScriptedReply::Ok(std::string("\"") + code + "\"");
}

class ChapterRewardsTest : public LobbyTest {
protected:
    ChapterRewardsTest() {
        content::templates::RegisterLobbyTemplates();
        BuildLobby();
        chapters = lobby->chapterSelectManager.get();
        StepFrames(1);
    }
    // Shows chapter `c` of difficulty `d` with the progress and claimed flags given.
    void ShowChapter(int32_t d, int32_t c, int32_t progress, std::vector<int32_t> claimed = {}) {
        // Only the chosen difficulty's progress and flags are written. The other one keeps its
        // values, so a test that depends on both has to reset them itself.
        PlayerRecord& fields = PlayerInfoTestAccess::Edit(*player);
        (d == 1 ? fields.hell_clear : fields.chapter_clear) = progress;
        std::vector<bool>& bits = d == 1 ? fields.hell_reward_bit : fields.chapter_reward_bit;
        // Starting from all false drops the claims of an earlier row. The indices passed in have
        // to stay below 63.
        bits.assign(63, false);
        for (const int32_t bit : claimed) bits[static_cast<size_t>(bit)] = true;
        chapters->selectedChapterDifficulty = d;
        chapters->selectedChapterIdx = c;
        // Set_Rewards works from the record and the selection, so it has to come after both are
        // written.
        chapters->Set_Rewards();
    }
    // Copies the flags into a vector so that a whole chapter can be compared in one check.
    std::vector<bool> Marks() const {
        return std::vector<bool>(chapters->stageRewardShown.begin(), chapters->stageRewardShown.end());
    }

    Chapter_Select_Manager* chapters = nullptr;
};

TEST_F(ChapterRewardsTest, StageMarksShowClearedUnclaimedStagesOnly) {
    struct Case {
        const char* what;
        int32_t difficulty, chapter, progress;
        std::vector<int32_t> claimed;
        std::vector<bool> marks;
    };
    // 247 means 47 / 20 = 2 cleared stages in chapter 2, so stages 0 and 1 are marked. Flag 11 is
    // 5 * 2 + 1, and flags 5 and 9 are stages 0 and 4 of chapter 1. Progress 800 lies past chapter
    // 7, which therefore counts as fully cleared. In hell, 60 clears three stages of chapter 0.
    const Case cases[] = {
        {"furthest chapter: stages before the furthest one",
         0,
         2,
         247,
         {},
         {true, true, false, false, false}},
        {"a claimed stage loses its mark", 0, 2, 247, {11}, {true, false, false, false, false}},
        {"a chapter before the furthest: every unclaimed stage",
         0,
         1,
         247,
         {5, 9},
         {false, true, true, true, false}},
        {"a chapter after the furthest: nothing", 0, 3, 247, {}, {false, false, false, false, false}},
        {"all cleared: the last chapter's five stages", 0, 7, 800, {35}, {false, true, true, true, true}},
        {"hell reads its own progress and flags", 1, 0, 60, {0}, {false, true, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both difficulties go back to 0, so the hell row can't get its marks from normal progress
        // left by an earlier row.
        PlayerInfoTestAccess::Edit(*player).chapter_clear = 0;
        PlayerInfoTestAccess::Edit(*player).hell_clear = 0;
        ShowChapter(c.difficulty, c.chapter, c.progress, c.claimed);
        EXPECT_EQ(Marks(), c.marks);
    }
}

// Each row claims in its furthest chapter, because the last check compares the stage with
// (progress % 100) / 20. A row from an earlier chapter would need a different expectation there.
TEST_F(ChapterRewardsTest, ClaimsAsATable) {
    struct Case {
        const char* what;
        int32_t difficulty, chapter, progress, stage;
        std::vector<int32_t> claimed;
        const char* reply;  // nullptr: no request is sent
        int32_t rubyGained;
        bool bitSet;
        const char* notice;
    };
    // The amounts fit 100 * (chapter + 1), doubled in hell: chapter 2 pays 300, and chapter 3 in
    // hell pays 800. After GOT the local flag stays unset, so the stage keeps its mark.
    const Case cases[] = {
        {"normal stage paid", 0, 2, 247, 1, {}, "OK", 300, true, ""},
        {"hell chapter 3 pays 800", 1, 3, 320, 0, {}, "OK", 800, true, ""},
        {"already claimed: no request",
         0,
         2,
         247,
         0,
         {10},
         nullptr,
         0,
         true,
         "Lobby_Daily_ClearError_Detail"},
        {"furthest stage is not cleared: no request",
         0,
         2,
         247,
         2,
         {},
         nullptr,
         0,
         false,
         "Lobby_ServerError_Detail"},
        {"backend says already got",
         0,
         2,
         247,
         0,
         {},
         "GOT",
         0,
         false,
         "Lobby_Achieve_NotAchieveError_Detail"},
        {"backend says not reached",
         0,
         2,
         247,
         0,
         {},
         "NO",
         0,
         false,
         "Lobby_Achieve_NotAchieveError_Detail"},
        {"backend fails", 0, 2, 247, 0, {}, "ERROR", 0, false, "Lobby_ServerError_Detail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scripted->ClearLog();
        popups->notice_panel->gameObject()->SetActive(false);
        if (c.reply) scripted->SetReply("/User/Reward_Game_Clear_Renewal", Code(c.reply));
        ShowChapter(c.difficulty, c.chapter, c.progress, c.claimed);
        // Rubies from paid rows stay with the player, so the gain is measured from the balance
        // just before the claim.
        const int32_t ruby = player->Record().userRuby;
        chapters->Get_Reward(c.stage);
        Settle();
        EXPECT_EQ(scripted->CountTo("/User/Reward_Game_Clear_Renewal"), c.reply ? 1 : 0);
        if (c.reply) {
            const std::string hell = c.difficulty == 1 ? "True" : "False";
            // The chapter goes out counted from 0 but the stage from 1: the first row sends
            // chapter 2 and stage 2 for stage index 1.
            EXPECT_EQ(scripted->RequestsTo("/User/Reward_Game_Clear_Renewal")[0].body,
                      R"({"user_index":"77","game_type":")" + hell + R"(","chapter":")" +
                          std::to_string(c.chapter) + R"(","stage":")" + std::to_string(c.stage + 1) +
                          R"("})");
        }
        EXPECT_EQ(player->Record().userRuby - ruby, c.rubyGained);
        const std::vector<bool>& bits =
            c.difficulty == 1 ? player->Record().hell_reward_bit : player->Record().chapter_reward_bit;
        EXPECT_EQ(bits[static_cast<size_t>(5 * c.chapter + c.stage)], c.bitSet);
        EXPECT_EQ(NoticeShown(), *c.notice ? Text(c.notice) : std::string());
        // The marks are redrawn after every answer: a paid stage loses its mark.
        EXPECT_EQ(chapters->stageRewardShown[static_cast<size_t>(c.stage)],
                  !c.bitSet && c.stage < (c.progress % 100) / 20);
    }
}

TEST_F(ChapterRewardsTest, NameTagOfAChapterClearedInNormal) {
    PlayerInfoTestAccess::Edit(*player).my_nametag.clear();
    // Progress 100 means that chapter 0 is complete and chapter 1 has just begun, so one name tag
    // is waiting.
    ShowChapter(0, 0, 100);
    EXPECT_TRUE(chapters->nametagShown);
    EXPECT_TRUE(chapters->Check_Nametag_Get(0));
    EXPECT_FALSE(chapters->Check_Nametag_Get(1));
    // Hell never shows the name tag.
    ShowChapter(1, 0, 0);
    EXPECT_FALSE(chapters->nametagShown);

    // The hell view above left difficulty 1 selected, so normal has to be shown again before the
    // claim.
    ShowChapter(0, 0, 100);
    scripted->SetReply("/User/Reward_Game_Clear_Nametag", Code("OK"));
    chapters->Get_Chapter_Nametag();
    Settle();
    ASSERT_EQ(scripted->CountTo("/User/Reward_Game_Clear_Nametag"), 1);
    // Chapter 0 is sent as 1, while the tag it earns is stored under index 6.
    EXPECT_EQ(scripted->RequestsTo("/User/Reward_Game_Clear_Nametag")[0].body,
              R"({"user_index":"77","byte_index":"1"})");
    EXPECT_TRUE(PlayerInfoTestAccess::Edit(*player).my_nametag[6]);
    EXPECT_FALSE(chapters->nametagShown);
    EXPECT_FALSE(chapters->Check_Nametag_Get(0));
}

TEST(ChapterRewardNumbers, NameTagsAndRubies) {
    // Tags run from 6 to 12 for the first seven chapters, but the eighth has 19, so the tag can't
    // be computed as chapter + 6. Chapters outside 0 to 7 give 0.
    const int32_t tags[] = {6, 7, 8, 9, 10, 11, 12, 19};
    for (int32_t c = 0; c < 8; ++c) EXPECT_EQ(Chapter_Select_Manager::ChapterNametag(c), tags[c]);
    EXPECT_EQ(Chapter_Select_Manager::ChapterNametag(8), 0);
    EXPECT_EQ(Chapter_Select_Manager::ChapterNametag(-1), 0);
    EXPECT_EQ(Chapter_Select_Manager::StageRewardRuby(0, 0), 100);
    EXPECT_EQ(Chapter_Select_Manager::StageRewardRuby(3, 1), 800);
}

TEST_F(ChapterRewardsTest, ArrowsLightTowardChaptersWithSomethingWaiting) {
    PlayerInfoTestAccess::Edit(*player).my_nametag.clear();
    PlayerInfoTestAccess::Edit(*player).my_nametag[6] = true;
    // Chapter 0 fully claimed, chapter 1 with stage 0 waiting, progress in chapter 2.
    ShowChapter(0, 0, 212, {0, 1, 2, 3, 4});
    chapters->selectedChapterIdx = 0;
    EXPECT_TRUE(chapters->Check_Redlights_Next());
    EXPECT_FALSE(chapters->Check_Redlights_Prev());
    // Changing the index is enough, since the arrow checks look at the current selection and need
    // no redraw.
    chapters->selectedChapterIdx = 2;
    EXPECT_TRUE(chapters->Check_Redlights_Prev());
    // Chapter 2's first stage is not cleared: the search stops there, so later chapters never light.
    EXPECT_FALSE(chapters->Check_Redlights_Next());

    // An unclaimed name tag lights the arrow on its own: chapter_clear 100 with tag 6 not owned.
    PlayerInfoTestAccess::Edit(*player).my_nametag.clear();
    // All five stage rewards of chapter 0 are claimed, which leaves the missing tag as the sole
    // reason for the arrow to light.
    ShowChapter(0, 0, 100, {0, 1, 2, 3, 4});
    chapters->selectedChapterIdx = 1;
    EXPECT_TRUE(chapters->Check_Redlights_Prev());
    // Hell ignores name tags.
    ShowChapter(1, 1, 0);
    EXPECT_FALSE(chapters->Check_Redlights_Prev());
}

}  // namespace
}  // namespace lobby_test
