// Talking to the nearest castle hero: the line each talk shows (0 first, then 1 to 3 never twice in a
// row, then 4 from the eleventh talk), its reaction, face and voice, the skin's own line, the bubble's
// three seconds, and a waiting special story taking the bubble's place.
#include "game/castle/world/hero_speech_bubble.h"

#include <set>
#include <string>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/rendering/material.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/castle/screens/castle_replay_special_manager.h"
#include "tests/game/castle/castle_fixture.h"

namespace {

using castle_test::CastleTest;
using engine::Vector3;

// Checks the castle's talk from the player's side: Ready saves an owned hero and loads the castle,
// Talk stands the figure beside it and calls OnSpeechBubble, and the tests then read the bubble,
// the hero's reaction and the castle's one speech audio source. Expected lines come from the data
// tables through Line, and Shown turns the bubble's text back into a line number. Ownership,
// preferences and server flags are set before the castle loads. The last test uses the base
// fixture, because Ready marks the hero's stories as seen and would leave none waiting.
class CastleTalkTest : public CastleTest {
protected:
    // Loads the castle with the given hero (a cleared special story so that it speaks) and puts the
    // figure next to it.
    CastleHeroAI* Ready(castle_test::OwnedHero owned) {
        // Overwrites whatever the caller passed, so a test that needs a waiting story cannot go
        // through Ready.
        owned.special = 5;
        Own(owned);
        // The skin's own story counts as seen, so that the hero speaks.
        if (owned.skin >= 0) engine::PlayerPrefs::SetInt("heroSkinSpeical" + std::to_string(owned.skin), 1);
        LoadWandering();
        StepFrames(1);
        CastleHeroAI* hero = HeroOf(owned.heroIdx);
        // ASSERT_NE would not compile here: it returns without a value, and this method returns a
        // pointer.
        EXPECT_NE(hero, nullptr);
        return hero;
    }
    void Talk(CastleHeroAI* hero) {
        // Taken from the hero's position at this moment, so each talk finds the hero one unit away
        // even if it has moved since the last.
        PutFigure(hero->transform()->position() + Vector3(1.0f, 0.0f, 0.0f));
        CastleManager::instance->OnSpeechBubble();
    }
    static std::string Line(const DataManager& data, int32_t hero, int32_t m) {
        std::string text = data.heroSpineTouchMent.at(hero).touchMents.at(static_cast<size_t>(m));
        // The table stores a line break as two characters, a backslash and an n. Each pair becomes
        // one newline and the search resumes just after it: a four-character text with the pair at
        // 1 shrinks to three, and the search goes on from 2.
        for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
            text.replace(at, 2, "\n");
        return text;
    }
    // The line number the bubble shows.
    int32_t Shown(const HeroSpeechBubble& bubble, int32_t hero) const {
        // Only the hero's own table is compared, so a skin's line gives -1. If two lines had the
        // same text, the lower number would win.
        for (int32_t m = 0; m < 5; ++m)
            if (bubble.text->text == Line(*data, hero, m)) return m;
        return -1;
    }
};

TEST_F(CastleTalkTest, LinesFollowTheTalkCount) {
    CastleHeroAI* hero = Ready({2});
    CastleManager& castle = *CastleManager::instance;
    int32_t previous = -1;
    std::set<int32_t> middle;
    // Talk 1 shows the opening line, talks 2 to 10 are nine draws from the middle lines, and talks
    // 11 to 13 repeat the last line, which is exempt from the no-repeat rule.
    for (int32_t talk = 1; talk <= 13; ++talk) {
        Talk(hero);
        SCOPED_TRACE(talk);
        ASSERT_EQ(castle.heroSpeechBubbles.size(), 1u) << "one bubble per hero for the visit";
        const HeroSpeechBubble& bubble = *castle.heroSpeechBubbles[0];
        EXPECT_EQ(bubble.touchCnt, talk);
        const int32_t m = Shown(bubble, 2);
        if (talk == 1) {
            EXPECT_EQ(m, 0);
        } else if (talk >= 11) {
            EXPECT_EQ(m, 4);
        } else {
            EXPECT_GE(m, 1);
            EXPECT_LE(m, 3);
            EXPECT_NE(m, previous) << "never the previous line";
            EXPECT_EQ(bubble.preMentIdx, m);
            middle.insert(m);
        }
        // The reaction of line m is trigger m + 1, the face that of the line.
        EXPECT_EQ(hero->actIdx, CastleHeroAI::kReact);
        // If no line matched, m is -1, which becomes a huge index; at() then throws and the test
        // fails instead of reading outside the table.
        const int32_t face = data->heroSpineTouchMent.at(2).faceType_3D.at(static_cast<size_t>(m));
        // A face past the 2-by-2 sheet leaves the face as it was.
        if (face >= 0 && face < 4) {
            EXPECT_EQ(hero->faceMaterial->GetTextureOffset("_MainTex"),
                      hero->faceOffset[static_cast<size_t>(face)]);
        }
        // The voice of the line plays at the hero.
        ASSERT_NE(castle.heroSpeechAudioSource->clip(), nullptr);
        EXPECT_EQ(castle.heroSpeechAudioSource->clip()->name(),
                  "Voice/Hero_Spine_Touch_Ment/2/" + std::to_string(m));
        EXPECT_TRUE(castle.heroSpeechAudioSource->isPlaying());
        previous = m;
        StepFrames(2);
    }
    // Holds for every random sequence: nine draws without an immediate repeat must contain at
    // least two different lines.
    EXPECT_GE(middle.size(), 2u);
}

TEST_F(CastleTalkTest, ASkinnedHerosFourthLineIsItsSkinsLineAndVoice) {
    CastleHeroAI* hero = Ready({0, 1, 5, 0, -1});
    CastleManager& castle = *CastleManager::instance;
    std::string skinLine = data->heroSkinSpineTouchMent.at(0).touchMents.at(0);
    for (size_t at = skinLine.find("\\n"); at != std::string::npos; at = skinLine.find("\\n", at + 1))
        skinLine.replace(at, 2, "\n");
    bool sawSkinLine = false;
    for (int32_t talk = 1; talk <= 10; ++talk) {
        Talk(hero);
        const HeroSpeechBubble& bubble = *castle.heroSpeechBubbles[0];
        // preMentIdx stays 3 although the text and voice come from the skin's table, where the
        // same line is entry 0 of skin 0.
        if (bubble.preMentIdx == 3 && talk > 1) {
            sawSkinLine = true;
            EXPECT_EQ(bubble.text->text, skinLine);
            EXPECT_EQ(castle.heroSpeechAudioSource->clip()->name(), "Voice/Hero_SkinSpine_Touch_Ment/0/0");
        }
    }
    EXPECT_TRUE(sawSkinLine);
}

// Each case turns on one cause of silence and leaves the other off, so either must be enough
// alone. The first field labels the failure message.
struct SilentCase {
    const char* what;
    bool serverSwitch;
    bool muted;
};

class CastleSilentTalkTest : public CastleTalkTest, public ::testing::WithParamInterface<SilentCase> {};

TEST_P(CastleSilentTalkTest, NoVoicePlaysButTheLineStillShows) {
    const SilentCase c = GetParam();
    // Assigned in both cases, so the muted case runs with the switch off.
    service->serverFlags_2[18] = c.serverSwitch;
    if (c.muted) engine::PlayerPrefs::SetInt("IsMuteVoice", 1);
    CastleHeroAI* hero = Ready({4});
    Talk(hero);
    CastleManager& castle = *CastleManager::instance;
    ASSERT_EQ(castle.heroSpeechBubbles.size(), 1u);
    EXPECT_EQ(Shown(*castle.heroSpeechBubbles[0], 4), 0) << c.what;
    EXPECT_FALSE(castle.heroSpeechAudioSource->isPlaying()) << c.what;
    EXPECT_EQ(hero->actIdx, CastleHeroAI::kReact) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Voices, CastleSilentTalkTest,
                         ::testing::Values(SilentCase{"server switch 18 on", true, false},
                                           SilentCase{"voices muted", false, true}));

TEST_F(CastleTalkTest, HeroNineKeepsItsFace) {
    CastleHeroAI* hero = Ready({9});
    StepFrames(1);
    // Read before the first talk; the four talks that follow cover the opening line and three
    // middle ones.
    const engine::Vector2 before = hero->faceMaterial->GetTextureOffset("_MainTex");
    for (int32_t talk = 0; talk < 4; ++talk) Talk(hero);
    EXPECT_EQ(hero->faceMaterial->GetTextureOffset("_MainTex"), before);
}

TEST_F(CastleTalkTest, TheBubbleShowsThreeSecondsThenFadesAndATalkRestartsIt) {
    CastleHeroAI* hero = Ready({1});
    Talk(hero);
    HeroSpeechBubble& bubble = *CastleManager::instance->heroSpeechBubbles[0];
    EXPECT_TRUE(bubble.isOn);
    // The first talk alone would end at 3.0 seconds. Talking again at 2.5 moves the end to 5.5, so
    // the bubble is still full at 5.4, is fading at 5.7 and is gone by 6.3.
    StepSeconds(2.5f);
    Talk(hero);
    StepSeconds(2.9f);
    EXPECT_TRUE(bubble.isOn) << "the second talk restarted the three seconds";
    EXPECT_FLOAT_EQ(bubble.canvasGroup->alpha(), 1.0f);
    StepSeconds(0.3f);
    EXPECT_LT(bubble.canvasGroup->alpha(), 1.0f);
    StepSeconds(0.6f);
    EXPECT_FALSE(bubble.isOn);
    EXPECT_FALSE(bubble.gameObject()->activeSelf());
}

TEST_F(CastleTest, TalkingToAHeroWithAStoryWaitingOpensItsStoryList) {
    Own({3, 1, 0});
    LoadWandering();
    CastleManager& castle = *CastleManager::instance;
    CastleHeroAI* hero = HeroOf(3);
    // Without a waiting story the hero would simply speak, so this condition is settled before the
    // talk.
    ASSERT_TRUE(castle.castleHeroSpecialManager->GetMarkHasData(3));
    PutFigure(hero->transform()->position() + Vector3(1.0f, 0.0f, 0.0f));
    castle.OnSpeechBubble();
    EXPECT_TRUE(castle.heroSpeechBubbles.empty()) << "no bubble";
    EXPECT_TRUE(castle.replaySpecialManager->replaySpecialPanle->gameObject()->activeSelf());
    EXPECT_EQ(castle.replaySpecialManager->heroIdx, 3);
    EXPECT_EQ(hero->actIdx, CastleHeroAI::kReact) << "held for the story";
}

}  // namespace
