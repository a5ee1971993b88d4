/*
 * Checks how StoryScript turns comma-separated script text into story rows and how a story part is
 * found among them. The small tests feed hand-written rows to ReadStoryText, so an expected row
 * number can be counted off the list; the others go through ReadStoryCSV, which finds a script by
 * name and keeps the last one read. Boundary rows, type 99 in these texts, divide a script into
 * parts: BoundaryRow finds them counting from 1, PartCursor counts parts from 0, and the caller
 * advances by one before showing a line. Problems with a script show up in readError together with
 * an empty row list.
 */
#include "game/story/script/story_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "game/account/backend/server_function.h"
#include "game/story/story_manager.h"
#include "tests/support/engine_test.h"

namespace {

using test_support::EngineTest;

// The tests expect the text of the fourth column, Story_EN, so the third cell of a row can hold
// any filler.
constexpr const char* kHeader = "Story_Type,Face_Type,Story_KR,Story_EN\n";

std::string Script(const std::vector<std::string>& rows) {
    std::string text = kHeader;
    for (const std::string& row : rows) text += row + "\n";
    return text;
}

class StoryScriptTest : public EngineTest {};

TEST_F(StoryScriptTest, PartsStartAfterTheirBoundaryRows) {
    StoryScript script;
    // The boundaries land on rows 1, 3, 5 and 7. PartCursor(0) is therefore 1, and the advance to
    // row 2 shows "first".
    script.ReadStoryText("Chapter",
                         Script({"0,0,a,prologue", "99,0,-,-", "1,0,b,first", "99,0,-,-", "2,0,c,boss",
                                 "99,0,-,-", "3,0,d,cleared", "99,0,-,-"}),
                         1);
    ASSERT_EQ(script.size(), 8);
    // The first advance (cursor + 1) lands on each part's first line.
    EXPECT_EQ(script.At(script.PartCursor(0) + 1)->storyText, "first");
    EXPECT_EQ(script.At(script.PartCursor(1) + 1)->storyText, "boss");
    EXPECT_EQ(script.At(script.PartCursor(2) + 1)->storyText, "cleared");
    // The boss-cleared part ends on the fourth boundary row, the last row of the file.
    EXPECT_EQ(script.BoundaryRow(4), 7);
    // With four boundaries there is no fifth, and the result is empty rather than a row number
    // that could be mistaken for a real one.
    EXPECT_FALSE(script.BoundaryRow(5).has_value());
}

TEST_F(StoryScriptTest, APartWhoseBoundaryIsMissingStartsAtRowOne) {
    StoryScript script;
    // The only boundary is row 2, so part 0 still gets its normal cursor. Parts 1 and 2 look for a
    // second and a third boundary, and fall back to cursor 0, from which the first advance lands
    // on row 1.
    script.ReadStoryText("Short", Script({"0,0,a,zero", "1,0,b,one", "99,0,-,-", "2,0,c,two"}), 1);
    EXPECT_EQ(script.PartCursor(0), 2);
    EXPECT_EQ(script.PartCursor(1), 0);
    EXPECT_EQ(script.PartCursor(2), 0);
    // Both ends of the range give null: the rows here are 0 to 3, so -1 and 4 are the nearest
    // indices outside.
    EXPECT_EQ(script.At(-1), nullptr);
    EXPECT_EQ(script.At(4), nullptr);
}

TEST_F(StoryScriptTest, TheFileReadLastIsKeptAndAnotherFileReplacesIt) {
    StoryScript script;
    script.ReadStoryCSV("Ch1_Story_Info", 1);
    ASSERT_GT(script.size(), 0);
    ASSERT_TRUE(script.readError.empty()) << script.readError;
    EXPECT_EQ(script.readCount, 1);
    // The changed text serves as a marker: it survives only as long as the rows are not built
    // again from the file.
    script.storyInfo[0].storyText = "marked";

    script.ReadStoryCSV("Ch1_Story_Info", 1);
    EXPECT_EQ(script.readCount, 1);
    EXPECT_EQ(script.storyInfo[0].storyText, "marked");

    script.ReadStoryCSV("Tutorial_Story_Info", 0);
    EXPECT_EQ(script.readCount, 2);
    // Only one script is held at a time. Reading the tutorial dropped the chapter, so asking for
    // the chapter again is a third read and the marker is gone.
    script.ReadStoryCSV("Ch1_Story_Info", 1);
    EXPECT_EQ(script.readCount, 3);
    EXPECT_NE(script.storyInfo[0].storyText, "marked");
}

TEST_F(StoryScriptTest, CellsKeepQuotedCommasAndNumbersShowInTheirPlainForm) {
    StoryScript script;
    // The third row holds a backslash followed by the letter n, which stays in storyText and
    // becomes a line break only in ShownText. The fourth holds backslash-quote pairs, which are
    // dropped while the row is read.
    script.ReadStoryText(
        "Cells", Script({"1,0,x,\"Wait, what?\"", "1,0,x,007", "1,0,x,two\\nlines", "1,0,x,say \\\"hi\\\""}),
        1);
    ASSERT_EQ(script.size(), 4);
    EXPECT_EQ(script.storyInfo[0].storyText, "Wait, what?");
    EXPECT_EQ(script.storyInfo[1].storyText, "7");
    EXPECT_EQ(StoryScript::ShownText(script.storyInfo[2].storyText), "two\nlines");
    EXPECT_EQ(script.storyInfo[3].storyText, "say hi");
    EXPECT_EQ(script.storyInfo[2].storyIdx, 2);
}

TEST_F(StoryScriptTest, ARowWithoutIntegerCodesYieldsNoLinesAndAnError) {
    StoryScript script;
    script.ReadStoryText("Bad", Script({"1,0,a,fine", "one,0,b,broken"}), 1);
    EXPECT_EQ(script.size(), 0);
    EXPECT_NE(script.readError.find("line 3"), std::string::npos) << script.readError;

    script.ReadStoryCSV("No_Such_Story_Info", 1);
    EXPECT_EQ(script.size(), 0);
    EXPECT_FALSE(script.readError.empty());
}

TEST_F(StoryScriptTest, VoicesAreLoadedByRowUnlessSwitchEighteenIsOn) {
    // The clip's name ends in the row number, so chapter 3 has a voice for row 1 and none for row
    // 0.
    engine::Resources::Register<engine::AudioClip>("Voice/Ch3_Story/1",
                                                   engine::AudioClip::Create("v1", 1.0f));
    StoryScript script;
    const std::string text = Script({"0,0,a,zero", "1,0,b,one"});
    script.ReadStoryText("Voiced", text, 3);
    ASSERT_EQ(script.size(), 2);
    EXPECT_EQ(script.storyInfo[0].audioClip, nullptr);
    ASSERT_NE(script.storyInfo[1].audioClip, nullptr);

    auto* server = engine::GameObject::Create("Server")->AddComponent<ServerFunctionAccount>();
    // The list needs at least 19 entries for index 18 to exist.
    server->serverFlags_2.assign(20, false);
    server->serverFlags_2[18] = true;
    // The same name is passed again, yet the clip goes away: ReadStoryText rebuilds the rows on
    // each of these calls, unlike a repeated ReadStoryCSV.
    script.ReadStoryText("Voiced", text, 3);
    EXPECT_EQ(script.storyInfo[1].audioClip, nullptr);
    EXPECT_EQ(StoryScript::VoiceFolder(0), "Voice/Tutorial_Story/");
    EXPECT_EQ(StoryScript::VoiceFolder(8), "Voice/Ch8_Story/");
}

// The shipped chapter scripts: four parts each closed by a boundary row, the chapter's cut-scene lines
// inside the in-stage parts, and every portrait expression a valid index.
TEST_F(StoryScriptTest, TheChapterScriptsHoldFourPartsAndTheirCutSceneLines) {
    // Indexed by chapter from 0, while ReadStoryCSV is given the number from 1; the first list
    // belongs to chapter number 1. The values are row indices, so inserting or removing a row in a
    // script shifts those after it.
    const std::array<std::vector<int32_t>, 8> cutLines{{
        {20, 29},
        {25, 27, 30},
        {25, 27, 36},
        {43, 46, 49, 51, 57},
        {22},
        {17, 21, 23, 43, 46},
        {44, 47, 50, 52, 57, 65, 68, 70, 72, 77, 79, 82, 85},
        {36, 43},
    }};
    for (int32_t chapter = 0; chapter < 8; ++chapter) {
        SCOPED_TRACE(chapter);
        StoryScript script;
        script.ReadStoryCSV(StoryManager::ChapterScript(chapter), chapter + 1);
        ASSERT_TRUE(script.readError.empty()) << script.readError;
        ASSERT_TRUE(script.BoundaryRow(4).has_value());
        // The fourth boundary must be the last row, so no line can follow the end of the last
        // part.
        EXPECT_EQ(*script.BoundaryRow(4), script.size() - 1);
        for (int32_t line : cutLines[static_cast<size_t>(chapter)]) {
            ASSERT_NE(script.At(line), nullptr) << line;
            EXPECT_NE(script.At(line)->storyType, StoryScript::kBoundary) << line;
            EXPECT_GT(line, script.PartCursor(0)) << line;
        }
        for (const StoryInfo& info : script.storyInfo) {
            EXPECT_FALSE(info.storyText.empty()) << info.storyIdx;
            // Nine expressions for the player's character, five for Rodi.
            if (info.storyType == 1 || info.storyType == 2) {
                EXPECT_GE(info.storyFaceType, 0);
                // Type 1 allows faces 0 to 8 and type 2 faces 0 to 4. Rows of other types are
                // checked only for having text.
                EXPECT_LT(info.storyFaceType, info.storyType == 1 ? 9 : 5) << info.storyIdx;
            }
        }
    }
    StoryScript tutorial;
    tutorial.ReadStoryCSV("Tutorial_Story_Info", 0);
    ASSERT_TRUE(tutorial.readError.empty()) << tutorial.readError;
    EXPECT_GE(tutorial.size(), 14);
    EXPECT_FALSE(tutorial.BoundaryRow(1).has_value());
}

}  // namespace
