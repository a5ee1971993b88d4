/*
 * Builds the hero portrait pop-up by hand and checks which message, face and voice it picks for a
 * given hero and options. PlayMessage takes a message index and opens the pop-up with its voice on
 * audioSource, though a skill choice may play a smile on ingameAudioSource instead. Battle voices
 * such as hits and the ultimate use that second source and give way to a message voice. SetUp
 * makes the tables, player and options; Build then creates the pop-up, so stored preferences have
 * to be in place before it.
 */
#include "game/stage/ui/hero_condition_msg_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "content/content.h"
#include "engine/animation/skeleton_data_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/rect_transform.h"
#include "game/account/options/option_manager.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/player_info_test_access.h"

namespace {

// The portrait pop-up of hero 0 (or another hero), with the design tables, voices registered for the
// message and battle voice paths, and the options holder.
class HeroMessageTest : public test_support::EngineTest {
protected:
    // Content is registered before DataManager::Create, which is expected to come back loaded; a
    // failed assert here skips the test body.
    void SetUp() override {
        engine::PlayerPrefs::SetInt("Language", 2);
        content::RegisterContent();
        data = DataManager::Create();
        ASSERT_TRUE(data && data->isLoaded);
        player = engine::GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>();
        options = engine::GameObject::Create("Options")->AddComponent<OptionManager>();
        options->isOffCutScene = false;
        options->isMuteVoice = false;
    }

    // Sets the current hero and registers the clips before the pop-up is created, so both are
    // there when it looks them up.
    void Build(int32_t hero) {
        PlayerInfoTestAccess::Edit(*player).currentHeroIdx = hero;
        const std::string h = std::to_string(hero);
        for (int32_t j = 0; j < 6; ++j)
            Voice("Voice/CharacterConditionMessage/" + h + "/" + std::to_string(j), 1.0f);
        // Four smiles are registered whatever the hero, although hero 1 draws from two; the number
        // used is the pop-up's choice.
        for (int32_t k = 0; k < 4; ++k) Voice("Voice/Stage_Hero/" + h + "/Smile_" + std::to_string(k), 0.5f);
        for (int32_t i = 0; i < 5; ++i) Voice("Voice/Stage_Hero/" + h + "/Hit_" + std::to_string(i), 0.5f);
        Voice("Voice/Stage_Hero/" + h + "/Ultimate_0", 0.5f);
        // The portrait's figure with its face animations.
        const auto& placements = data->heroSpinePosInfos;
        // A hero without a placement row or figure data gets no skeleton registered, instead of
        // reading past the list.
        if (static_cast<size_t>(hero) < placements.size() && placements[static_cast<size_t>(hero)].spinData) {
            auto figure = std::make_shared<engine::SkeletonDataAsset>(
                placements[static_cast<size_t>(hero)].spinData->name);
            for (const std::string& face : data->spineAniNameInfo) figure->AddAnimation(face, 1.0f);
            engine::Resources::Register<engine::SkeletonDataAsset>(figure->name, figure);
        }
        engine::GameObject* root = engine::GameObject::Create<engine::RectTransform>("Popup");
        popup = root->AddComponent<HeroConditionMsgManager>();
        engine::GameObject* spine =
            engine::GameObject::Create<engine::RectTransform>("Spine", root->transform());
        spine->SetActive(false);
        popup->spineParent = spine;
        popup->heroName = spine->AddComponent<engine::Text>();
        popup->heroMessage = engine::GameObject::Create<engine::RectTransform>("Message", spine->transform())
                                 ->AddComponent<engine::Text>();
        popup->skeletonGraphic =
            engine::GameObject::Create<engine::RectTransform>("Portrait", spine->transform())
                ->AddComponent<engine::SkeletonGraphic>();
        popup->ultimateBackgroundImage =
            engine::GameObject::Create<engine::RectTransform>("UltBg", spine->transform())
                ->AddComponent<engine::Image>();
        popup->ultimateBackgroundImage->gameObject()->SetActive(false);
        popup->audioSource = root->AddComponent<engine::AudioSource>();
        popup->ingameAudioSource =
            engine::GameObject::Create("Battle", root->transform())->AddComponent<engine::AudioSource>();
        StepFrames(1);
    }

    // The path doubles as the clip's name, which lets the tests tell from name() which voice was
    // picked.
    void Voice(const std::string& path, float length) {
        engine::Resources::Register<engine::AudioClip>(path, engine::AudioClip::Create(path, length));
    }

    bool Shown() const { return popup->spineParent->activeSelf(); }
    // Ends whatever plays: the pop-up closes and both sources stop.
    void Quiet() {
        popup->EndAni();
        // Stopped by hand because the loops below call this without stepping frames, so no clip
        // would run out by itself.
        popup->audioSource->Stop();
        popup->ingameAudioSource->Stop();
    }

    DataManager* data = nullptr;
    PlayerInfo* player = nullptr;
    OptionManager* options = nullptr;
    HeroConditionMsgManager* popup = nullptr;
};

TEST_F(HeroMessageTest, SkillChoicesShowAMessageOneTimeInThreeAndSmileOtherwise) {
    Build(0);
    // Messages come every third choice, with a gap of four after 10, 20 and 30: 13 messages in 40
    // choices. The list is fixed, so the rhythm is counted and not drawn at random.
    const std::vector<int32_t> expected{1, 4, 7, 10, 14, 17, 20, 24, 27, 30, 34, 37, 40};
    std::vector<int32_t> messages;
    std::map<std::string, int32_t> smiles;
    for (int32_t choice = 1; choice <= 40; ++choice) {
        // A message left open or still speaking would make Shown true for the next choice or hold
        // back its smile.
        Quiet();
        popup->PlayMessage(3);
        if (Shown()) {
            messages.push_back(choice);
            EXPECT_TRUE(popup->audioSource->isPlaying());
            EXPECT_FALSE(popup->ingameAudioSource->isPlaying());
        } else {
            ASSERT_TRUE(popup->ingameAudioSource->isPlaying()) << choice;
            ++smiles[popup->ingameAudioSource->clip()->name()];
        }
    }
    EXPECT_EQ(messages, expected);
    EXPECT_GE(smiles.size(), 2u);  // a random smile of the hero's three each time
    for (const auto& [name, n] : smiles) EXPECT_NE(name.find("Smile_"), std::string::npos);
}

TEST_F(HeroMessageTest, SmileVoicesAreDrawnEvenlyFromTheHerosClips) {
    Build(1);  // hero 1 has two smile voices
    std::map<std::string, int32_t> drawn;
    for (int32_t i = 0; i < 400; ++i) {
        popup->ingameAudioSource->Stop();
        popup->PlaySmileSound();
        ++drawn[popup->ingameAudioSource->clip()->name()];
    }
    ASSERT_EQ(drawn.size(), 2u);
    // An even draw gives about 200 of 400 to each clip, with a standard deviation of 10, so chance
    // hardly ever falls to 150.
    for (const auto& [name, n] : drawn) EXPECT_GT(n, 150) << name;
}

TEST_F(HeroMessageTest, TheMessageTextAndFaceComeFromTheHerosRow) {
    Build(0);
    const HeroConditionMsgInfo& row = data->heroConditionMsgInfo.at(2);
    popup->PlayMessage(2);
    EXPECT_EQ(popup->heroMessage->text, row.heroMent);
    EXPECT_EQ(popup->skeletonGraphic->CurrentAnimationName(0),
              data->spineAniNameInfo.at(static_cast<size_t>(row.faceType)));
    const HeroInfo& hero = data->heroInfo.at(0);
    EXPECT_EQ(popup->heroName->text, hero.heroFirstName + " " + hero.heroLastName);
}

TEST_F(HeroMessageTest, HeroNineKeepsItsNormalFace) {
    // The table has six rows per hero, so message 4 of hero 9 is row 58. Its face type must give
    // way to "normal".
    data->heroConditionMsgInfo[9 * 6 + 4].faceType = 3;
    Build(9);
    popup->PlayMessage(4);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(popup->skeletonGraphic->CurrentAnimationName(0), "normal");
}

TEST_F(HeroMessageTest, OnlyTheUltimateShowsTheUltimateBackground) {
    Build(0);
    // The closing 0 follows the ultimate, message 5, to prove that the background is switched off
    // again.
    for (int32_t c : {0, 2, 4, 5, 0}) {
        popup->PlayMessage(c);
        EXPECT_EQ(popup->ultimateBackgroundImage->gameObject()->activeSelf(), c == 5) << c;
    }
}

TEST_F(HeroMessageTest, CutScenesOffShowNothingAndCountNoChoice) {
    Build(0);
    options->isOffCutScene = true;
    for (int32_t i = 0; i < 5; ++i) popup->PlayMessage(3);
    popup->PlayMessage(0);
    EXPECT_FALSE(Shown());
    // Five skill choices leave the count at 0, so the one-in-three rhythm does not move on while
    // cut-scenes are off.
    EXPECT_EQ(popup->levelUpSoundCnt, 0);
    popup->PlayHitSound();  // battle voices are not cut-scenes
    EXPECT_TRUE(popup->ingameAudioSource->isPlaying());
}

TEST_F(HeroMessageTest, MutedVoicesShowSilentMessagesAndNoBattleVoices) {
    Build(0);
    options->isMuteVoice = true;
    popup->PlayMessage(0);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(popup->audioSource->isPlaying());
    popup->PlayHitSound();
    popup->PlayUltimateTrySound();
    EXPECT_FALSE(popup->ingameAudioSource->isPlaying());
}

TEST_F(HeroMessageTest, BattleVoicesWaitForAMessageVoice) {
    Build(0);
    popup->PlayMessage(4);
    // Without a message voice playing, the silence of the hit voice below would prove nothing.
    ASSERT_TRUE(popup->audioSource->isPlaying());
    popup->PlayHitSound();
    EXPECT_FALSE(popup->ingameAudioSource->isPlaying());
    StepSeconds(1.2f);  // the one-second line has ended
    popup->PlayUltimateTrySound();
    EXPECT_TRUE(popup->ingameAudioSource->isPlaying());
    EXPECT_EQ(popup->ingameAudioSource->clip()->name(), "Voice/Stage_Hero/0/Ultimate_0");
}

TEST_F(HeroMessageTest, AHeroBeyondTheVoicedOnesHasNoBattleVoices) {
    Build(0);
    // The lists must hold clips first, so that UpdateHero is what empties them.
    ASSERT_FALSE(popup->hitClips.empty());
    PlayerInfoTestAccess::Edit(*player).currentHeroIdx = 19;
    popup->UpdateHero();
    EXPECT_TRUE(popup->hitClips.empty());
    EXPECT_TRUE(popup->smileClips.empty());
    EXPECT_TRUE(popup->ultimateClips.empty());
    EXPECT_EQ(popup->audioClips.size(), 6u);
}

TEST_F(HeroMessageTest, TheStoredVoiceVolumeAppliesToBothSources) {
    // Stored before Build, where the pop-up and its sources are created.
    engine::PlayerPrefs::SetFloat("VoiceVolume", 0.6f);
    Build(0);
    EXPECT_FLOAT_EQ(popup->audioSource->volume(), 0.6f);
    EXPECT_FLOAT_EQ(popup->ingameAudioSource->volume(), 0.6f);
}

}  // namespace
