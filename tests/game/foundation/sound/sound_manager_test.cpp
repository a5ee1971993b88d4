/*
 * Runs the sound service as the game builds it, from its clip table, and checks what reaches the
 * audio sink and the state of its sources. Music goes by number to one source, while effects are
 * counted by clip name in the sink. Many effects are held back by flags that limit them to one
 * start per frame, and the current scene decides which flags are cleared, so tests enter a scene
 * and step frames between sounds. The mute switches and volumes come from published or stored
 * settings.
 */
#include "game/foundation/sound/sound_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_sink.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/storage/player_prefs.h"
#include "game/account/record/player_info.h"
#include "game/foundation/scenes/scene_music.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/sound/sound_clip_table.h"
#include "game/foundation/sound/sound_switches.h"
#include "game/foundation/sound/stage_music.h"
#include "game/foundation/sound/time_line_audio_event.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/player_info_test_access.h"

namespace {

// A dungeon mode manager as the sound service sees it: main and boss music of its own.
class DungeonMusicManager : public GameManager, public StageMusic {
public:
    SoundManager::Clip main = engine::AudioClip::Create("Dungeon_Main", 60.0f);
    SoundManager::Clip boss = engine::AudioClip::Create("Dungeon_Boss", 60.0f);
    SoundManager::Clip mainBgm() const override { return main; }
    SoundManager::Clip bossBgm() const override { return boss; }
};

class SoundManagerTest : public test_support::EngineTest {
protected:
    // The music bridge keeps static state that outlives a test, so it is reset before the service
    // is made and again afterwards. One frame is stepped so that the service has started before a
    // test body runs.
    void SetUp() override {
        SceneMusic::ResetForTests();
        std::string error;
        sound = SoundClipTable::CreateService(&error);
        ASSERT_TRUE(error.empty()) << error;
        StepFrames(1);  // Start
    }
    void TearDown() override { SceneMusic::ResetForTests(); }

    // Makes the scene manager on first use and only sets its index; no scene is loaded. The
    // service sees the change when it next runs a frame.
    void EnterScene(int32_t idx) {
        if (!scenes) scenes = engine::GameObject::Create("Scenes")->AddComponent<ScenesManager>();
        scenes->sceneIdx = idx;
    }
    // Also creates the player on first use, so it has to come before any test code that reads
    // player.
    void SetAttackType(int32_t type) {
        if (!player) player = engine::GameObject::Create("Player")->AddComponent<PlayerInfo>();
        PlayerInfoTestAccess::Edit(*player).playerAttackType = type;
    }
    static engine::AudioSink& sink() { return engine::AudioSink::Current(); }
    // Counts by name, so clips that share a name share a count. An empty clip gives -1, which
    // keeps an expected count of 0 from passing on a clip that was never loaded.
    static int32_t Plays(const SoundManager::Clip& clip) {
        return clip ? sink().CountPlays(clip->name()) : -1;
    }

    SoundManager* sound = nullptr;
    ScenesManager* scenes = nullptr;
    PlayerInfo* player = nullptr;
};

TEST_F(SoundManagerTest, ClipTableGivesEveryMusicAndEffectAClipWithItsLength) {
    ASSERT_EQ(SoundManager::instance, sound);
    for (const auto& clip :
         {sound->bgmLoginClip, sound->bgmLobbyClip, sound->tutorialWebtoonClip,
          sound->tutorialConversationClip, sound->eventBossBgm, sound->topBgm, sound->castleBgm,
          sound->squareBgm, sound->raidBGM, sound->raidBGM2, sound->pvpBGM, sound->clickClip, sound->goldClip,
          sound->rubyClip, sound->dashClip, sound->bossAppearClip, sound->shop_hero_background,
          sound->hero21ActiveClip, sound->dropGold}) {
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->length(), 0.0f) << clip->name();
    }
    EXPECT_EQ(sound->bgmStageClips.size(), 8u);
    EXPECT_GE(sound->enemyDamagedClips.size(), 10u);
    EXPECT_EQ(sound->attackClips.size(), 4u);
    EXPECT_EQ(sound->elementalClips.size(), 4u);
    // The enemy tables' sound numbers run up to 39.
    EXPECT_GE(sound->enemyAttackClips.size(), 40u);
    EXPECT_GE(sound->enemyMoveClips.size(), 40u);
    EXPECT_GE(sound->enemyDeathClips.size(), 40u);
    // The two lists run in parallel: the overlap record of a projectile clip has the same index as
    // the clip.
    EXPECT_EQ(sound->audioClipInfos.size(), sound->enemyBulletDestroyClips.size());
    ASSERT_TRUE(sound->runSource->clip());
    // Loading by path must give the same clip object as the table, not a second one with an equal
    // name.
    EXPECT_EQ(engine::Resources::Load<engine::AudioClip>("Audio/BGM_Lobby"), sound->bgmLobbyClip);
}

TEST_F(SoundManagerTest, MusicNumbersChooseTheirClips) {
    struct Case {
        int32_t number;
        int32_t chapter;
        // A pointer to member lets each row name a field, which is then read from the current
        // test's service.
        SoundManager::Clip SoundManager::*clip;
    };
    const Case cases[] = {{0, 0, &SoundManager::bgmLobbyClip},
                          {1, 0, &SoundManager::bgmLoginClip},
                          {3, 0, &SoundManager::eventBossBgm},
                          {4, 0, &SoundManager::topBgm},
                          {5, 0, &SoundManager::raidBGM},
                          {6, 0, &SoundManager::castleBgm},
                          {7, 0, &SoundManager::squareBgm},
                          {93, 0, &SoundManager::pvpBGM},
                          {98, 0, &SoundManager::tutorialConversationClip},
                          {99, 0, &SoundManager::tutorialWebtoonClip}};
    for (const Case& c : cases) {
        sound->ChangeBGMClip(c.number, c.chapter);
        EXPECT_EQ(sound->bgmSource->clip(), sound->*c.clip) << "music " << c.number;
        EXPECT_TRUE(sound->bgmSource->isPlaying()) << "music " << c.number;
    }
    // Music 2 is the stage music and is the number that uses the chapter. The list has eight
    // clips, so chapters 0 to 7 are valid, and -1 and 8 below are the first values past each end.
    sound->ChangeBGMClip(2, 5);
    EXPECT_EQ(sound->bgmSource->clip(), sound->bgmStageClips[5]);
    // A chapter outside the list leaves the music as it is.
    sound->ChangeBGMClip(2, -1);
    sound->ChangeBGMClip(2, 8);
    EXPECT_EQ(sound->bgmSource->clip(), sound->bgmStageClips[5]);
    // The tiger raid.
    SetAttackType(1);
    // The same music number 5 gave raidBGM in the table above; the selected game mode turns it
    // into raidBGM2.
    PlayerInfoTestAccess::Edit(*player).selectedGameMode = 1;
    sound->ChangeBGMClip(5);
    EXPECT_EQ(sound->bgmSource->clip(), sound->raidBGM2);
}

TEST_F(SoundManagerTest, SceneFlowArrivalReachesTheServiceThroughTheBridge) {
    SceneMusic::ChangeBGMClip(SoundManager::kMusicLobby);
    EXPECT_EQ(sound->bgmSource->clip(), sound->bgmLobbyClip);
    EXPECT_TRUE(sound->bgmSource->isPlaying());
    SceneMusic::Pause();
    EXPECT_TRUE(sound->bgmSource->isPaused());
    // A change of music while paused must also start playback, or the new scene would stay silent.
    SceneMusic::ChangeBGMClip(SoundManager::kMusicLogin);
    EXPECT_EQ(sound->bgmSource->clip(), sound->bgmLoginClip);
    EXPECT_TRUE(sound->bgmSource->isPlaying());
}

TEST_F(SoundManagerTest, NoMusicNumberMutesUntilTheNextChange) {
    sound->ChangeBGMClip(0);
    // A number that stands for no music both mutes and stops the source; the next valid number has
    // to undo both.
    sound->ChangeBGMClip(-1);
    EXPECT_TRUE(sound->bgmSource->mute);
    EXPECT_FALSE(sound->bgmSource->isPlaying());
    sound->ChangeBGMClip(0);
    EXPECT_FALSE(sound->bgmSource->mute);
    EXPECT_TRUE(sound->bgmSource->isPlaying());
}

TEST_F(SoundManagerTest, MusicOffSetsTheClipSilentlyAndSwitchingOnPlaysIt) {
    // The first argument switches music off, the second effects.
    SoundSwitches::Publish(true, false);
    sound->ChangeBGMClip(0);
    EXPECT_EQ(sound->bgmSource->clip(), sound->bgmLobbyClip);
    EXPECT_TRUE(sound->bgmSource->mute);
    EXPECT_FALSE(sound->bgmSource->isPlaying());
    // An explicit request to play is refused too while music is off.
    sound->PlayBGM();
    EXPECT_FALSE(sound->bgmSource->isPlaying());
    SoundSwitches::Publish(false, false);
    // The clip was set while music was off, so switching on needs no new music number: the lobby
    // music simply starts.
    sound->ApplyMutyBGMOption();
    EXPECT_TRUE(sound->bgmSource->isPlaying());
    EXPECT_FALSE(sound->bgmSource->mute);
}

TEST_F(SoundManagerTest, DungeonMusicIsNotRestartedWhenAlreadySet) {
    auto* holder = engine::GameObject::Create("Mode")->AddComponent<GameModeManager>();
    auto* dungeon = engine::GameObject::Create("Dungeon")->AddComponent<DungeonMusicManager>();
    holder->gameManager = dungeon;
    sound->ChangeBGMClip(97);
    ASSERT_EQ(sound->bgmSource->clip(), dungeon->main);
    StepSeconds(1.0f);
    // No frame passes between this reading and the second request, so an equal position means that
    // the clip was left running. A restart would put it back to zero, which the check for more
    // than 0.5 tells apart.
    const float position = sound->bgmSource->time();
    EXPECT_GT(position, 0.5f);
    sound->ChangeBGMClip(97);
    EXPECT_FLOAT_EQ(sound->bgmSource->time(), position);
    sound->ChangeBGMClip(96);
    EXPECT_EQ(sound->bgmSource->clip(), dungeon->boss);
    // Without a mode manager that carries music nothing changes.
    holder->gameManager = nullptr;
    // The mode manager is gone, so there is no clip to fetch and the boss music set before stays.
    sound->ChangeBGMClip(92);
    EXPECT_EQ(sound->bgmSource->clip(), dungeon->boss);
}

TEST_F(SoundManagerTest, TenHitsInOneStageFrameMakeOneSoundAndTheNextFrameAnother) {
    // The stage is one of the scenes in which the service clears its hit flags each frame; without
    // it the second sound below would stay blocked.
    EnterScene(ScenesManager::kStage);
    SetAttackType(2);
    // Attack type 2 uses entry 7 of the hit clips.
    const auto& hit = sound->enemyDamagedClips[7];
    for (int i = 0; i < 10; ++i) sound->PlayEnemyDamaged();
    EXPECT_EQ(Plays(hit), 1);
    StepFrames(1);
    sound->PlayEnemyDamaged();
    EXPECT_EQ(Plays(hit), 2);
}

TEST_F(SoundManagerTest, HeroThirteenPassiveSharesTheFlagOfAttackTypeFour) {
    EnterScene(ScenesManager::kStage);
    SetAttackType(4);
    sound->PlayHero13PassiveDamaged();
    // Both calls use entry 9. The first one sets the flag, so the second, in the same frame, stays
    // silent.
    sound->PlayEnemyDamaged();
    EXPECT_EQ(Plays(sound->enemyDamagedClips[9]), 1);
}

TEST_F(SoundManagerTest, FlagsClearOnlyInTheScenesThatClearThem) {
    // The raid clears hit flags but not enemy attack flags.
    EnterScene(ScenesManager::kRaidStage);
    const auto& attack = sound->enemyAttackClips[3];
    sound->PlayEnemyAttack(3);
    StepFrames(2);
    sound->PlayEnemyAttack(3);
    // Still one after two frames: the flag set by the first call holds for as long as the raid
    // scene lasts.
    EXPECT_EQ(Plays(attack), 1);
    EnterScene(ScenesManager::kStage);
    // The flag is cleared by a frame run in the new scene, not by the change of scene itself.
    StepFrames(1);
    sound->PlayEnemyAttack(3);
    EXPECT_EQ(Plays(attack), 2);

    // The lobby clears the gain flag: gold then ruby in one frame plays only the gold.
    EnterScene(ScenesManager::kLobby);
    StepFrames(1);
    sound->PlayGold();
    sound->PlayRuby();
    EXPECT_EQ(Plays(sound->goldClip), 1);
    EXPECT_EQ(Plays(sound->rubyClip), 0);
    // A lobby frame frees the shared flag, so the ruby sound can now play.
    StepFrames(1);
    sound->PlayRuby();
    EXPECT_EQ(Plays(sound->rubyClip), 1);
}

TEST_F(SoundManagerTest, OutOfRangeNumbersPlayNothing) {
    EnterScene(ScenesManager::kStage);
    // Drops what was recorded earlier, so the final check sees only the calls of this test.
    sink().ClearEvents();
    // 40 is the first number past the highest enemy sound number, and -1 the first below the
    // range.
    for (int32_t n : {-1, 40, 99, 999}) {
        sound->PlayEnemyAttack(n);
        sound->PlayEnemyMove(n);
        sound->PlayEnemyDeath(n);
        sound->PlayEnemyBulletDestroy(n);
        sound->PlayRaidBossBullet(n);
        sound->PlayUltimate(n);
        sound->PlayHeroSkill(n);
        sound->PlayElemental(n);
    }
    // Attack type 0 plays nothing even though the list of attack clips has an entry 0.
    SetAttackType(0);
    sound->PlayAttack();
    SetAttackType(-1);
    sound->PlayAttack();
    EXPECT_TRUE(sink().events().empty());
}

TEST_F(SoundManagerTest, ProjectileClipOverlapsAtMostThreeTimes) {
    EnterScene(ScenesManager::kStage);
    const auto& clip = sound->enemyBulletDestroyClips[5];
    // The counts below depend on this length: at one second, no copy can end during the five
    // frames.
    ASSERT_FLOAT_EQ(clip->length(), 1.0f);
    for (int f = 0; f < 5; ++f) {
        sound->PlayEnemyBulletDestroy(5);
        sound->PlayEnemyBulletDestroy(5);  // once per frame
        StepFrames(1);
    }
    // Ten calls give three sounds. The second call of each frame meets the frame flag, and frames
    // four and five find three copies still running.
    EXPECT_EQ(Plays(clip), 3);
    // The first copy's timer runs out a second after it started.
    EXPECT_TRUE(RunUntil(
        [&] {
            // The condition itself asks for the sound on every pass, so the fourth play comes as
            // soon as a slot is free.
            sound->PlayEnemyBulletDestroy(5);
            return Plays(clip) == 4;
        },
        120));
    // Clearing forgets the running copies at once, without waiting for their timers.
    sound->ClearEnemyBullet();
    EXPECT_EQ(sound->audioClipInfos[5].playClipCount, 0);
}

TEST_F(SoundManagerTest, EffectsOffSilencesEffectsAndStopsButNotTheBossMusic) {
    sound->PlayRun();
    ASSERT_TRUE(sound->runSource->isPlaying());
    SoundSwitches::Publish(false, true);
    sink().ClearEvents();
    sound->PlayClick();
    sound->PlayEnemyBulletDestroy(0);
    // With effects off, the call to pause is ignored as well, so the running sound started earlier
    // goes on.
    sound->PauseRun();
    EXPECT_TRUE(sound->runSource->isPlaying());
    sound->PlayBossAppear();
    EXPECT_EQ(Plays(sound->bossAppearClip), 0);
    EXPECT_EQ(Plays(sound->clickClip), 0);
    // The boss call does two things: its effect obeys the effects switch, while the change to the
    // boss music does not.
    EXPECT_EQ(sound->bgmSource->clip(), sound->eventBossBgm);
    SoundSwitches::Publish(false, false);
    // A dash ends the running sound as well as playing its own.
    sound->PlayDash();
    EXPECT_FALSE(sound->runSource->isPlaying());
    EXPECT_EQ(Plays(sound->dashClip), 1);
}

TEST_F(SoundManagerTest, StoredSwitchesAndVolumesApplyWithoutAnOptionsHolder) {
    engine::PlayerPrefs::SetInt("IsMuteFBX", 1);
    EXPECT_TRUE(SoundSwitches::isMuteFBX());
    sound->PlayClick();
    EXPECT_EQ(Plays(sound->clickClip), 0);
    engine::PlayerPrefs::SetInt("IsMuteFBX", 0);
    sound->PlayClick();
    EXPECT_EQ(Plays(sound->clickClip), 1);

    // Absent volumes are 0.3; stored ones are applied when the service starts.
    EXPECT_FLOAT_EQ(sound->bgmSource->volume(), 0.3f);
    engine::PlayerPrefs::SetFloat("BGMVolume", 0.8f);
    engine::PlayerPrefs::SetFloat("FBXVolume", 0.6f);
    // Stored values do not act by themselves; this call reads them again. The one effects volume
    // goes to both effect sources and to the running sound.
    sound->ApplyStoredVolumes();
    EXPECT_FLOAT_EQ(sound->bgmSource->volume(), 0.8f);
    EXPECT_FLOAT_EQ(sound->fbxSource->volume(), 0.6f);
    EXPECT_FLOAT_EQ(sound->fbxSource1->volume(), 0.6f);
    EXPECT_FLOAT_EQ(sound->runSource->volume(), 0.6f);
    // A stored value out of range is clamped.
    engine::PlayerPrefs::SetFloat("BGMVolume", 7.0f);
    sound->ApplyStoredVolumes();
    EXPECT_FLOAT_EQ(sound->bgmSource->volume(), 1.0f);
}

TEST_F(SoundManagerTest, StoredMusicSwitchHoldsWhenTheServiceStarts) {
    SoundManager* first = sound;
    // The service from SetUp has to go first, because a second one beside it would remove itself.
    // The frame lets the removal take effect.
    engine::Destroy(first->gameObject());
    StepFrames(1);
    engine::PlayerPrefs::SetInt("IsMuteBGM", 1);
    sound = SoundClipTable::CreateService();
    // Asked before the new service has had its first frame, so the stored switch must hold both
    // for this call and through the start that follows.
    sound->ChangeBGMClip(0);
    StepFrames(1);
    EXPECT_TRUE(sound->bgmSource->mute);
    EXPECT_FALSE(sound->bgmSource->isPlaying());
}

TEST_F(SoundManagerTest, StageMix) {
    struct Case {
        float music, effects, wantMusic, wantElemental, wantRun;
    };
    // Stage music is 0.3 whether it was at full or at zero. Effects at 0.4 give 0.2 for the
    // elemental source and 0.4 for running; full effects give 0.35 and 0.5, not 0.5 and 1.0.
    const Case cases[] = {{1.0f, 0.4f, 0.3f, 0.2f, 0.4f}, {0.0f, 1.0f, 0.3f, 0.35f, 0.5f}};
    for (const Case& c : cases) {
        sound->SetBGMVolume(c.music);
        sound->SetFBXVolume(c.effects);
        sound->SetStageVolume();
        EXPECT_FLOAT_EQ(sound->bgmSource->volume(), c.wantMusic);
        EXPECT_FLOAT_EQ(sound->elementalSource->volume(), c.wantElemental);
        EXPECT_FLOAT_EQ(sound->runSource->volume(), c.wantRun);
    }
    // With no effects volume the two sources keep theirs.
    sound->SetFBXVolume(0.0f);
    sound->SetStageVolume();
    EXPECT_FLOAT_EQ(sound->elementalSource->volume(), 0.35f);
    EXPECT_FLOAT_EQ(sound->runSource->volume(), 0.0f);
}

TEST_F(SoundManagerTest, SecondServiceRemovesItself) {
    // The Ref turns false once its object is destroyed, which is how the removal is seen; a raw
    // pointer would dangle.
    engine::Ref<SoundManager> second = SoundClipTable::CreateService();
    StepFrames(1);
    EXPECT_EQ(SoundManager::instance, sound);
    EXPECT_FALSE(second);
}

TEST_F(SoundManagerTest, TimeLineAudioEventMutesOnlyWhenCreatedWithEffectsOff) {
    auto make = [] {
        engine::Engine::BuildScope scope;
        auto* object = engine::GameObject::Create("Cut");
        auto* event = object->AddComponent<TimeLineAudioEvent>();
        // The source is linked after the event is added, so the event can only mute it once the
        // scope closes. No frame is stepped before the checks.
        event->audioSource = object->AddComponent<engine::AudioSource>();
        return event;
    };
    SoundSwitches::Publish(false, true);
    TimeLineAudioEvent* muted = make();
    EXPECT_TRUE(muted->audioSource->mute);
    SoundSwitches::Publish(false, false);
    // Switching effects back on does not reach an event that already exists; only the new one
    // below starts unmuted.
    EXPECT_TRUE(muted->audioSource->mute);
    EXPECT_FALSE(make()->audioSource->mute);
}

}  // namespace
