/*
 * Checks how the text table of sound clips is read and put into a SoundManager. Parse turns the
 * text into rows and reports faults of form; Apply then matches the rows to the manager's fields
 * and reports faults of meaning. Both return a false result and fill the error text when they
 * fail.
 */
#include "game/foundation/sound/sound_clip_table.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/foundation/sound/sound_manager.h"
#include "tests/support/engine_test.h"

namespace {

class SoundClipTableTest : public test_support::EngineTest {};

TEST_F(SoundClipTableTest, FaultsNameTheTableAndLineAndChangeNothing) {
    struct Case {
        const char* text;
        // Only a part of the message is matched, so its wording can change around the column, line
        // or reason.
        const char* fragment;
    };
    const Case parseCases[] = {
        {"Field,Index,Clip\nclickClip,-1,Click\n", "column \"Length\""},
        {"Field,Index,Clip,Length\nclickClip,x,Click,0.1\n", "line 2: column \"Index\""},
        {"Field,Index,Clip,Length\nclickClip,-1,Click,-2\n", "column \"Length\""},
        {"Field,Index,Clip,Length\nclickClip,-1,Click,nan\n", "column \"Length\""},
        {"Field,Index,Clip,Length\nclickClip,-1,,0.1\n", "column \"Clip\""},
        {"Field,Index,Clip,Length\nclickClip,-1,Click\n", "line 2"},
        {"", "empty"},
    };
    for (const Case& c : parseCases) {
        std::string error;
        EXPECT_FALSE(SoundClipTable::Parse(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
        EXPECT_NE(error.find("Sound_Clips"), std::string::npos) << error;
    }

    // One manager serves all the cases, which works because a refused table leaves it untouched.
    auto* manager = engine::GameObject::Create("S")->AddComponent<SoundManager>();
    const Case applyCases[] = {
        {"Field,Index,Clip,Length\nclickClip,-1,Click,0.1\nnoSuchField,-1,X,1\n", "not a field"},
        {"Field,Index,Clip,Length\nclickClip,0,Click,0.1\n", "must be -1"},
        {"Field,Index,Clip,Length\nclickClip,-1,Click,0.1\nenemyAttackClips,-1,A,1\n", "outside"},
        {"Field,Index,Clip,Length\nclickClip,-1,Click,0.1\nenemyAttackClips,100000,A,1\n", "outside"},
        {"Field,Index,Clip,Length\nclickClip,-1,Click,0.1\ngoldClip,-1,Click,0.2\n", "two lengths"},
        {"Field,Index,Clip,Length\nclickClip,-1,Click,0.1\nclickClip,-1,Other,0.2\n", "given twice"},
    };
    for (const Case& c : applyCases) {
        std::string error;
        const auto rows = SoundClipTable::Parse(c.text, &error);
        // These texts are well formed, so the fault must come from Apply and not from Parse.
        ASSERT_TRUE(rows) << error;
        EXPECT_FALSE(SoundClipTable::Apply(*manager, *rows, &error));
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
        // Most cases put a good clickClip row before the bad one. The field must still be empty,
        // so Apply has to check every row before it writes any.
        EXPECT_FALSE(manager->clickClip);
        EXPECT_TRUE(manager->enemyAttackClips.empty());
    }
}

TEST_F(SoundClipTableTest, ListsGrowToTheirHighestIndexAndCrLfLinesRead) {
    auto* manager = engine::GameObject::Create("S")->AddComponent<SoundManager>();
    // The last line is blank but for its line ending and must be skipped, not reported as a short
    // row.
    const auto rows = SoundClipTable::Parse("Field,Index,Clip,Length\r\nenemyAttackClips,3,A3,0.5\r\n\r\n");
    ASSERT_TRUE(rows);
    ASSERT_TRUE(SoundClipTable::Apply(*manager, *rows));
    // Index 3 makes four places; 0 to 2 have no row and stay empty, so players of these lists must
    // expect empty clips.
    ASSERT_EQ(manager->enemyAttackClips.size(), 4u);
    EXPECT_FALSE(manager->enemyAttackClips[0]);
    EXPECT_EQ(manager->enemyAttackClips[3]->name(), "A3");
    EXPECT_FLOAT_EQ(manager->enemyAttackClips[3]->length(), 0.5f);
}

}  // namespace
