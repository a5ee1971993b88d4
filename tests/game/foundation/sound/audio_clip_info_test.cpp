/*
 * Checks the per-clip bookkeeping that limits how many copies of a sound overlap: Play takes a
 * slot, and UpdateClipTimer runs the copies down and ends the frame's block on new starts.
 */
#include "game/foundation/sound/audio_clip_info.h"

#include <gtest/gtest.h>

namespace {

TEST(AudioClipInfoTest, ThreeSlotsAndOneStartPerFrame) {
    AudioClipInfo info;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(info.CanStart());
        ASSERT_TRUE(info.Play(1.0f));
        // The caller sets this flag after a start; Play does not.
        info.isPlayingFrame = true;
        EXPECT_FALSE(info.CanStart());
        info.UpdateClipTimer(0.1f);
    }
    EXPECT_EQ(info.playClipCount, 3);
    // The last update cleared the flag, so it is the three running copies that refuse here.
    EXPECT_FALSE(info.CanStart());
    EXPECT_FALSE(info.Play(1.0f));
}

TEST(AudioClipInfoTest, TimerLandingExactlyOnZeroFreesItsCopy) {
    // Frame times that sum exactly to the clip's length must not leave the copy counted for ever.
    AudioClipInfo info;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(info.Play(1.0f));
    // 0.25 is exact in binary, so four steps reach precisely zero.
    for (int f = 0; f < 4; ++f) info.UpdateClipTimer(0.25f);
    EXPECT_EQ(info.playClipCount, 0);
    EXPECT_TRUE(info.CanStart());
    EXPECT_TRUE(info.Play(1.0f));
}

TEST(AudioClipInfoTest, ZeroLengthCopyTakesNoSlot) {
    AudioClipInfo info;
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(info.Play(0.0f));
    EXPECT_EQ(info.playClipCount, 0);
}

}  // namespace
