/*
 * Covers three parts of the battle scene: limits on repeated sounds, the pool of health bars, and
 * the manager's clock with pause and speed. The sound tests need only the engine and read the
 * audio sink's count of starts. The bar and clock tests build a whole battle and work through the
 * shared manager. Time moves in two ways: StepFrames and StepSeconds run the engine, while
 * AdvanceClock pushes the round clock directly.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_sink.h"
#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/pvp/screens/pvp_sound_manager.h"
#include "game/pvp/units/pvp_hp_bar.h"
#include "game/pvp/units/pvp_hp_bar_manager.h"
#include "tests/game/pvp/pvp_fixture.h"

namespace {

using pvp_test::PvpTest;

class PvpSoundTest : public test_support::EngineTest {
protected:
    PvpSoundTest() {
        engine::Engine::BuildScope scope;
        engine::GameObject* object = engine::GameObject::Create("PvpSoundManager");
        sounds = object->AddComponent<PvpSoundManager>();
        sounds->fbxSource = object->AddComponent<engine::AudioSource>();
        sounds->heroVoice = object->AddComponent<engine::AudioSource>();
        // Each list has one clip, so 0 is the only valid index. The length of one second sets how
        // long a copy counts as overlapping.
        sounds->heroDamagedClips = {engine::AudioClip::Create("Hit", 1.0f)};
        sounds->heroActiveVoiceClips = {engine::AudioClip::Create("Voice0", 1.0f)};
    }
    // Counts the starts of a clip by name, including copies that have ended, so the number never
    // falls during a test.
    int32_t Plays(const char* clip) { return engine::AudioSink::Current().CountPlays(clip); }
    PvpSoundManager* sounds = nullptr;
};

TEST_F(PvpSoundTest, TenEqualHitSoundsInOneFramePlayOnceAndAtMostThreeOverlap) {
    for (int32_t i = 0; i < 10; ++i) sounds->PlayheroDamagedClips(0);
    EXPECT_EQ(Plays("Hit"), 1);
    // One more start per frame until three copies overlap within the clip's second.
    for (int32_t frame = 0; frame < 10; ++frame) {
        StepFrames(1);
        sounds->PlayheroDamagedClips(0);
    }
    EXPECT_EQ(Plays("Hit"), 3);
    // Once the first copies end, the sound plays again.
    StepSeconds(1.2f);
    sounds->PlayheroDamagedClips(0);
    EXPECT_EQ(Plays("Hit"), 4);
    // Indexes outside the lists play nothing.
    sounds->PlayheroDamagedClips(1);
    sounds->PlayheroDamagedClips(-1);
    sounds->PlayHeroActiveVoiceClip(5);
    EXPECT_EQ(Plays("Voice0"), 0);
    sounds->PlayHeroActiveVoiceClip(0);
    EXPECT_EQ(Plays("Voice0"), 1);
}

// Supplies a small bar template with just the parts the test reads: a health fill, a shield fill
// and the star marks.
class PvpHpBarTest : public PvpTest {
protected:
    PvpHpBarTest()
        : barTemplate("PvpHpBar", [](engine::GameObject& root) {
              PvpHpBar* bar = root.AddComponent<PvpHpBar>();
              bar->hpImage =
                  engine::GameObject::Create("Hp", root.transform())->AddComponent<engine::Image>();
              bar->shieldImage =
                  engine::GameObject::Create("Shield", root.transform())->AddComponent<engine::Image>();
              for (auto& star : bar->starObject) star = engine::GameObject::Create("Star", root.transform());
          }) {
        BuildBattle();
        manager->gameState = PvpGameState::Start;
        bars = engine::GameObject::Create("HpBars")->AddComponent<PvpHpBarManager>();
        // The bar manager holds a plain pointer to the template, which is why the template is a
        // member of the fixture and not a local of the constructor.
        bars->hpBarTemplate = &barTemplate;
        manager->pvpHpBarManager = bars;
    }
    engine::Prefab barTemplate;
    PvpHpBarManager* bars = nullptr;
};

TEST_F(PvpHpBarTest, BarsAreReusedLowestFirstAndAReleasedBarIgnoresUpdates) {
    std::vector<PvpHeroStatus*> units;
    for (int32_t hero : {1, 2, 3, 4, 5}) {
        // The fourth argument is the star count: hero 5 gets three stars, the others one.
        units.push_back(MakeUnit(hero, true, {0, 0, 3}, hero == 5 ? 3 : 1, false));
        bars->SetHeroHpBar(*units.back());
    }
    ASSERT_EQ(bars->hpBars.size(), 5u);
    // A star-3 unit shows three marks, a star-1 unit one.
    EXPECT_TRUE(bars->hpBars[4]->starObject[2]->activeSelf());
    EXPECT_TRUE(bars->hpBars[0]->starObject[0]->activeSelf());
    EXPECT_FALSE(bars->hpBars[0]->starObject[1]->activeSelf());
    // The plain pointers are kept to prove later that the very same bars are lent again, not just
    // equal ones.
    PvpHpBar* second = bars->hpBars[1].get();
    PvpHpBar* fourth = bars->hpBars[3].get();
    // Death hands the bar back. Units two and four die, which leaves gaps between bars still in
    // use.
    units[1]->DeadHero();
    units[3]->DeadHero();
    EXPECT_FALSE(second->isUsing);
    // The bar is free now, so the 0.3 must not reach its fill, which stays at 1.
    second->UpdateHpBar(0.3f);
    EXPECT_FLOAT_EQ(second->hpImage->fillAmount(), 1.0f);
    PvpHeroStatus* late1 = MakeUnit(6, true, {}, 1, false);
    PvpHeroStatus* late2 = MakeUnit(7, true, {}, 1, false);
    // The first newcomer takes the second bar and the next takes the fourth, so the list stays at
    // five.
    bars->SetHeroHpBar(*late1);
    bars->SetHeroHpBar(*late2);
    EXPECT_EQ(bars->hpBars.size(), 5u);
    EXPECT_EQ(late1->myHpBar.get(), second);
    EXPECT_EQ(late2->myHpBar.get(), fourth);
    // A hit moves the fill of the lent bar.
    StepSeconds(1.6f);
    // A hit for half of the maximum health leaves the fill near 0.5. The tolerance absorbs the
    // integer division when the maximum is odd.
    late1->Damaged(5, 1.0f, 7, late1->myMaxHp / 2, 0, 0, 0);
    EXPECT_NEAR(second->hpImage->fillAmount(), 0.5f, 0.01f);
    // A bar whose unit is gone follows the parking point.
    EXPECT_EQ(second->GetHeroPos().z, late1->transform()->position().z);
    engine::Destroy(late1->gameObject());
    // The destroyed unit is gone only after a frame has run; the bar must then notice this and not
    // read its old transform.
    StepFrames(1);
    EXPECT_EQ(second->GetHeroPos().z, 1000.0f);
}

// The game state is left as BuildBattle sets it, unlike in the bar tests, because the start of the
// clock is itself under test.
class PvpClockTest : public PvpTest {
protected:
    PvpClockTest() {
        BuildBattle();
        manager->roundText = engine::GameObject::Create("Round")->AddComponent<engine::Text>();
    }
};

TEST_F(PvpClockTest, TheClockStartsASecondAfterTheFirstBuffAndEndsAfterRoundThirty) {
    manager->EndTimeLine();
    ASSERT_TRUE(manager->buffManager == nullptr);  // no buff screen in this scene: the pick below
    manager->StartDelayTimer();
    // 0.9 s and then 0.2 s bracket the one-second delay: still Ready before it, Start after it.
    StepSeconds(0.9f);
    EXPECT_EQ(manager->gameState, PvpGameState::Ready);
    StepSeconds(0.2f);
    ASSERT_EQ(manager->gameState, PvpGameState::Start);
    // Round ticks in scaled game time, driven here in whole steps.
    float elapsed = 0.0f;
    int32_t lastRound = 1;
    float tick15 = 0.0f, tick16 = 0.0f;
    // The 400 s limit stops the loop if the game never ends; the expected end is at 14 x 7 + 7 +
    // 15 x 10 = 255 s.
    while (manager->gameState != PvpGameState::End && elapsed < 400.0f) {
        manager->AdvanceClock(0.25f);
        elapsed += 0.25f;
        if (manager->currentRound != lastRound) {
            lastRound = manager->currentRound;
            if (lastRound == 15) {
                tick15 = elapsed;
                // The pick at round 15 affects the time scale. Setting it to 1 by hand lets the
                // later wait for the result panel pass at normal speed.
                engine::Time::SetTimeScale(1.0f);  // the hero buff pick
            }
            if (lastRound == 16) {
                tick16 = elapsed;
                EXPECT_EQ(manager->roundText->text, "ROUND 16 / 30");
            }
        }
    }
    EXPECT_FLOAT_EQ(tick15, 98.0f);
    EXPECT_FLOAT_EQ(tick16, 105.0f);
    EXPECT_FLOAT_EQ(elapsed, 255.0f);
    // The end of round 30 still advances the counter, so 31 marks a battle that ran its full time.
    EXPECT_EQ(manager->currentRound, 31);
    // Equal castles: a draw, with the time-out banner and the result a second later.
    EXPECT_EQ(manager->gameType, 2);
    EXPECT_FALSE(manager->resultPanelOpened);
    StepSeconds(1.1f);
    EXPECT_TRUE(manager->resultPanelOpened);
    EXPECT_GT(mine->GetGold(), 100);
}

// The back key switches the pause on and off. Pausing sets the scale to 0 but must remember the
// chosen speed, so the second press returns to 1.5 and not to 1.
TEST_F(PvpClockTest, PauseSpeedAndFocus) {
    manager->OnApplicationFocus(false);  // during the intro: no pause
    EXPECT_FALSE(manager->isOnPausePanel);
    manager->gameState = PvpGameState::Start;
    manager->TouchSpeedButton();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
    manager->BackKey();
    EXPECT_TRUE(manager->isOnPausePanel);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    manager->BackKey();
    EXPECT_FALSE(manager->isOnPausePanel);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
    // Ending the game resets the remembered speed as well as the current one; otherwise a later
    // restore would bring back 1.5.
    manager->EndGame(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(manager->preTimeScale, 1.0f);
    manager->OnApplicationFocus(false);  // after the end: no pause
    EXPECT_FALSE(manager->isOnPausePanel);
}

}  // namespace
