/*
 * Plays the game's effects and music through five audio sources and decides which requests are
 * heard. Most effect methods go through Effect, EffectAt or LimitedEffect, which test the effects
 * switch, the list range and, for crowded sounds, a per-frame flag. FrameEndLoop, begun in Start,
 * lowers those flags by scene, so without it a limited sound plays once and stays blocked. Music
 * goes through SetMusic and ApplyMutyBGMOption, which set the clip and then play or silence it by
 * the music switch. Awake claims the single instance and installs the callbacks that let the scene
 * flow change music.
 */
#include "game/foundation/sound/sound_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/storage/player_prefs.h"
#include "game/foundation/scenes/scene_music.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/scenes/stage_mode_hooks.h"
#include "game/foundation/sound/sound_switches.h"
#include "game/foundation/sound/stage_music.h"

// Null until an Awake claims it and again after the owner is destroyed, so users have to test it.
SoundManager* SoundManager::instance = nullptr;

namespace {
// Stands in for either stored volume when none is saved; it equals the start volume CreateService
// gives the sources.
constexpr float kDefaultVolume = 0.3f;
constexpr int32_t kElementalKinds = 4;

// False for negative numbers and for any number on an empty list, so one test is enough before
// indexing. With three clips, 0 to 2 pass and 3 does not.
bool InRange(int32_t n, size_t size) {
    return n >= 0 && static_cast<size_t>(n) < size;
}

// An unset source makes this a silent no-op. The effects switch is not tested here; callers do
// that before they raise a flag.
void OneShot(const engine::Ref<engine::AudioSource>& source, const SoundManager::Clip& clip) {
    if (engine::AudioSource* s = source.get()) s->PlayOneShot(clip);
}

void StopSource(const engine::Ref<engine::AudioSource>& source) {
    if (engine::AudioSource* s = source.get()) s->Stop();
}

void ClearFlags(std::vector<bool>& flags) {
    std::fill(flags.begin(), flags.end(), false);
}
}  // namespace

// ---- lifecycle ----

void SoundManager::Awake() {
    // When the claim fails nothing below runs, so a second manager does not replace the installed
    // callbacks.
    if (!engine::ClaimInstance(instance, this)) return;
    // The root is kept rather than this object, so the manager outlives scene changes even when it
    // sits under a parent.
    engine::DontDestroyOnLoad(transform()->root()->gameObject());
    // Needs the clip lists filled already, because the number of infos is taken from them.
    MakeClipInfos();
    MakeFlagLists();
    // The scene flow chooses each scene's music and pauses it at every change through this bridge.
    SceneMusic::Install(
        [](int32_t musicNumber, int32_t chapterNumber) {
            // The callbacks capture nothing and look up instance when called, so neither can hold
            // a pointer to a destroyed manager.
            if (instance) instance->ChangeBGMClip(musicNumber, chapterNumber);
        },
        [] {
            if (instance) instance->PauseBGM();
        });
}

void SoundManager::Start() {
    // A manager that did not win the claim in Awake starts no loop and touches no music.
    if (instance != this) return;
    if (applyStoredVolumesOnStart) ApplyStoredVolumes();
    // Comes after the stored volumes, so music that begins here begins at the player's level.
    ApplyMutyBGMOption();
    // Sizes the flags again for lists changed since Awake and lowers them all. The bullet infos
    // are not rebuilt here.
    MakeFlagLists();
    if (engine::AudioSource* bgm = bgmSource.get(); bgm && bgm->isPlaying()) bgm->loop = true;
    frameEnd_ = StartCoroutine(FrameEndLoop());
}

void SoundManager::OnDestroy() {
    // Destroying a manager that is not the owner must not clear the owner's instance or take down
    // its callbacks.
    if (instance == this) {
        instance = nullptr;
        SceneMusic::Uninstall();
    }
}

engine::Routine SoundManager::FrameEndLoop() {
    for (;;) {
        // Waiting first keeps the flags raised for the rest of the frame, so later requests still
        // see them. The scene index is read on each pass, so one loop serves all scenes.
        co_await engine::WaitForEndOfFrame{};
        ClearFrameFlags(ScenesManager::CurrentSceneIdx());
    }
}

// One info per bullet clip at the same index, which PlayEnemyBulletDestroy relies on when it uses
// one number for both lists.
void SoundManager::MakeClipInfos() {
    audioClipInfos.assign(enemyBulletDestroyClips.size(), AudioClipInfo(AudioClipInfo::kDefaultSlots));
}

// Each flag list runs parallel to its clip list, since LimitedEffect uses one number for both.
// assign resizes and lowers the flags in one step.
void SoundManager::MakeFlagLists() {
    isPlayingEnemyDamagedClips.assign(enemyDamagedClips.size(), false);
    isPlayingEnemyAttackClips.assign(enemyAttackClips.size(), false);
    isPlayingEnemyMoveClips.assign(enemyMoveClips.size(), false);
    isPlayingEnemyDeathClips.assign(enemyDeathClips.size(), false);
    // At least four flags exist even when fewer clips are loaded. LimitedEffect tests the clip
    // range too, so a spare flag cannot lead to a missing clip.
    isPlayingElementalClips.assign(std::max<size_t>(kElementalKinds, elementalClips.size()), false);
    // Ten flags serve both raid bosses; a longer clip list gets a flag per clip rather than a number
    // that indexes past the flags.
    const size_t raid = std::max({static_cast<size_t>(kRaidBulletFlags), raidDragonBossBulletClips.size(),
                                  raidTigerBossBulletClips.size()});
    isPlayingRaidBulletClips.assign(raid, false);
}

// Reopens the per-frame limits for the given scene. A scene without a case keeps its flags as they
// are, so using a limited sound in a new scene also means clearing its flag here.
void SoundManager::ClearFrameFlags(int32_t sceneIdx) {
    switch (sceneIdx) {
        case ScenesManager::kLobby:
            // Reopens both PlayGold and PlayRuby, which share this flag.
            isPlayingAcquire = false;
            break;
        case ScenesManager::kStage:
        case ScenesManager::kEventStage:
        case ScenesManager::kTopStage:
        case ScenesManager::kTopStagePath:
        case ScenesManager::kDungeonStage:
        case ScenesManager::kSurvivalStage:
            ClearFlags(isPlayingEnemyDamagedClips);
            ClearFlags(isPlayingEnemyAttackClips);
            ClearFlags(isPlayingElementalClips);
            ClearFlags(isPlayingEnemyMoveClips);
            ClearFlags(isPlayingEnemyDeathClips);
            isPlayingDropGold = false;
            isPlayingAcquireGold = false;
            for (AudioClipInfo& info : audioClipInfos) {
                // An info with clips still counted is moved on by its own timer step; only one
                // with none has its frame mark lowered directly.
                if (info.playClipCount > 0) {
                    info.UpdateClipTimer();
                } else {
                    info.isPlayingFrame = false;
                }
            }
            break;
        case ScenesManager::kTutorialStage:
            ClearFlags(isPlayingEnemyDamagedClips);
            break;
        case ScenesManager::kRaidStage:
            // One flag list covers the bullets of both raid bosses, so a single clear reopens
            // both.
            ClearFlags(isPlayingRaidBulletClips);
            ClearFlags(isPlayingEnemyDamagedClips);
            ClearFlags(isPlayingElementalClips);
            break;
        default:
            break;
    }
}

// ---- helpers ----

void SoundManager::Effect(const engine::Ref<engine::AudioSource>& source, const Clip& clip) {
    if (SoundSwitches::isMuteFBX()) return;
    OneShot(source, clip);
}

// Numbers outside the list are dropped silently. There is no per-frame limit: two calls in one
// frame start the clip twice.
void SoundManager::EffectAt(const engine::Ref<engine::AudioSource>& source, const ClipList& clips,
                            int32_t n) {
    if (SoundSwitches::isMuteFBX() || !InRange(n, clips.size())) return;
    OneShot(source, clips[static_cast<size_t>(n)]);
}

// Starts clip n at most once between two flag clears. The first call for 2 raises flags[2] and
// plays; a second call for 2 in that frame returns, while a call for 3 is still heard.
void SoundManager::LimitedEffect(const ClipList& clips, std::vector<bool>& flags, int32_t n,
                                 const engine::Ref<engine::AudioSource>& source) {
    // The switch is tested before the flag is raised, so a muted request does not use up the
    // frame. Both ranges are tested because the two lists can differ in length.
    if (SoundSwitches::isMuteFBX() || !InRange(n, clips.size()) || !InRange(n, flags.size())) return;
    const size_t i = static_cast<size_t>(n);
    if (flags[i]) return;
    flags[i] = true;
    OneShot(source, clips[i]);
}

// Null when there is no mode manager or when it does not implement StageMusic; ChangeBGMClip
// treats both cases alike.
StageMusic* SoundManager::CurrentStageMusic() {
    return dynamic_cast<StageMusic*>(StageModeHooks::modeManager());
}

int32_t SoundManager::PlayerAttackType() {
    return playerAttackType();
}

// ---- effects ----

void SoundManager::PlayClick() {
    Effect(fbxSource, clickClip);
}
void SoundManager::PlayEquip() {
    Effect(fbxSource, equipClip1);
}
void SoundManager::PlayUnequip() {
    Effect(fbxSource, unequipClip);
}
void SoundManager::PlayItemLevelUp() {
    Effect(fbxSource, itemLevelUp);
}

void SoundManager::PlayGold() {
    // The flag is shared with PlayRuby, so gold and ruby gained in one lobby frame make one sound,
    // that of whichever call comes first.
    if (SoundSwitches::isMuteFBX() || isPlayingAcquire) return;
    isPlayingAcquire = true;
    OneShot(fbxSource, goldClip);
}

void SoundManager::PlayRuby() {
    if (SoundSwitches::isMuteFBX() || isPlayingAcquire) return;
    isPlayingAcquire = true;
    OneShot(fbxSource, rubyClip);
}

void SoundManager::PlayDailyMissionAchieve() {
    Effect(fbxSource, dailyMissionClip);
}
void SoundManager::PlayChapterButton() {
    Effect(fbxSource, chapterButton);
}
void SoundManager::PlayChapterSelect() {
    Effect(fbxSource, chapterSelectClip);
}
void SoundManager::PlayAbility() {
    Effect(fbxSource, abilityClip);
}
void SoundManager::PlayBlackSmith() {
    Effect(fbxSource, blackSmithClip);
}
void SoundManager::PlaySetFusionItme() {
    Effect(fbxSource, setFusionItmeClip);
}
void SoundManager::PlayFusionItem() {
    // Uses the second source so that StopFusionItem can end it without stopping fbxSource.
    Effect(fbxSource1, fusionItemClip);
}

void SoundManager::StopFusionItem() {
    if (SoundSwitches::isMuteFBX()) return;
    StopSource(fbxSource1);
}

void SoundManager::PlayFusionResult() {
    Effect(fbxSource, fusionResultClip);
}
void SoundManager::PlayFusionResult2() {
    Effect(fbxSource, fusionResultClip2);
}
void SoundManager::PlayDropBox() {
    Effect(fbxSource, dropBoxClip);
}
void SoundManager::PlayCharging() {
    Effect(fbxSource1, chargingClip);
}

void SoundManager::StopCharging() {
    if (SoundSwitches::isMuteFBX()) return;
    // Stops the source as a whole; the fusion sound and the hero skills are played through it as
    // well.
    StopSource(fbxSource1);
}

void SoundManager::PlayOpenBox() {
    Effect(fbxSource, openBoxClip);
}
void SoundManager::PlayHero() {
    Effect(fbxSource, heroClip);
}
void SoundManager::PlayBuyBoxSlot() {
    Effect(fbxSource, slotClip);
}
void SoundManager::PlayItemOptionChange() {
    Effect(fbxSource, itemOptionChangeClip);
}
void SoundManager::PlayItemOptionEnd() {
    Effect(fbxSource, itemOptionEndClip);
}

void SoundManager::PlayAttack() {
    const int32_t attackType = PlayerAttackType();
    // Attack types count from 1 and clips from 0: type 1 plays clip 0 and type 3 plays clip 2.
    // Zero or less makes no sound.
    if (attackType <= 0) return;
    EffectAt(fbxSource, attackClips, attackType - 1);
}

void SoundManager::PlayJumpAttack() {
    // Index 3 is also the clip PlayAttack picks for type 4, so replacing that clip changes both.
    EffectAt(fbxSource, attackClips, 3);
}
void SoundManager::PlayLoseGame() {
    Effect(fbxSource, gameLoseClip);
}
void SoundManager::PlayWinGame() {
    Effect(fbxSource, gameWinClip);
}
void SoundManager::PlayPotion() {
    Effect(fbxSource, potionClip);
}
void SoundManager::PlayPageUp() {
    Effect(fbxSource, pageUpClip);
}
void SoundManager::PlayPageDown() {
    Effect(fbxSource, pageDownClip);
}

void SoundManager::PlayBossAppear() {
    Effect(fbxSource, bossAppearClip);
    // The boss music follows even with effects off; it obeys the music switch.
    ChangeBGMClip(kMusicEventBoss);
}

void SoundManager::PlayRun() {
    if (SoundSwitches::isMuteFBX()) return;
    // The isPlaying test lets repeated calls leave a running loop alone instead of starting it
    // again.
    if (engine::AudioSource* run = runSource.get(); run && !run->isPlaying()) run->Play();
}

void SoundManager::PlayDash() {
    if (SoundSwitches::isMuteFBX()) return;
    // The run loop ends before the dash sound starts; a later PlayRun brings it back.
    if (engine::AudioSource* run = runSource.get(); run && run->isPlaying()) run->Stop();
    OneShot(fbxSource, dashClip);
}

void SoundManager::PauseRun() {
    if (SoundSwitches::isMuteFBX()) return;
    if (engine::AudioSource* run = runSource.get(); run && run->isPlaying()) run->Stop();
}

void SoundManager::PlayElemental(int32_t kind) {
    // Has its own source, whose level SetStageVolume sets apart from the other effects.
    LimitedEffect(elementalClips, isPlayingElementalClips, kind, elementalSource);
}

void SoundManager::PlayUltimateEndCool() {
    Effect(fbxSource, ultimateEndCoolClip);
}
void SoundManager::PlayUltimateReady() {
    Effect(fbxSource, ultimateReadyClip);
}
void SoundManager::PlayUltimateStart(int32_t n) {
    EffectAt(fbxSource, ultimateStartClips, n);
}
void SoundManager::PlayUltimate(int32_t n) {
    EffectAt(fbxSource, ultimateClips, n);
}

void SoundManager::PlayDropGold() {
    // A flag separate from the one in PlayAcquireGold, so a drop and a pickup in the same frame
    // can both be heard.
    if (SoundSwitches::isMuteFBX() || isPlayingDropGold) return;
    isPlayingDropGold = true;
    OneShot(fbxSource, dropGold);
}

void SoundManager::PlayAcquireGold() {
    // Plays the same clip as PlayGold, but its flag is lowered in the stage scenes rather than in
    // the lobby.
    if (SoundSwitches::isMuteFBX() || isPlayingAcquireGold) return;
    isPlayingAcquireGold = true;
    OneShot(fbxSource, goldClip);
}

void SoundManager::PlayEnemyDamaged() {
    // The clip number is the attack type plus 5: type 2 gives 7. Type 4 gives 9, the number
    // PlayHero13PassiveDamaged uses, so those two share a flag and only the first of them sounds
    // in a frame.
    LimitedEffect(enemyDamagedClips, isPlayingEnemyDamagedClips, PlayerAttackType() + 5, fbxSource);
}

void SoundManager::PlayHero13PassiveDamaged() {
    LimitedEffect(enemyDamagedClips, isPlayingEnemyDamagedClips, 9, fbxSource);
}

void SoundManager::PlayEnemyAttack(int32_t n) {
    LimitedEffect(enemyAttackClips, isPlayingEnemyAttackClips, n, fbxSource);
}

void SoundManager::PlayEnemyMove(int32_t n) {
    LimitedEffect(enemyMoveClips, isPlayingEnemyMoveClips, n, fbxSource);
}

void SoundManager::PlayEnemyDeath(int32_t n) {
    LimitedEffect(enemyDeathClips, isPlayingEnemyDeathClips, n, fbxSource);
}

void SoundManager::PlayEnemyWarningCircle() {
    Effect(fbxSource, enemyWarningCircleClip);
}

// Limited by an AudioClipInfo per clip instead of a plain flag, so the clip's length takes part in
// deciding whether another may start.
void SoundManager::PlayEnemyBulletDestroy(int32_t n) {
    if (!InRange(n, enemyBulletDestroyClips.size()) || SoundSwitches::isMuteFBX()) return;
    // The infos were sized in Awake, so a clip added to the list after that has no info and is
    // skipped.
    if (!InRange(n, audioClipInfos.size())) return;
    AudioClipInfo& info = audioClipInfos[static_cast<size_t>(n)];
    const Clip& clip = enemyBulletDestroyClips[static_cast<size_t>(n)];
    // The empty-clip test has to come before clip->length(), and it keeps a gap in the list from
    // being passed to the info.
    if (!info.CanStart() || !clip) return;
    // The info can still refuse here; the frame mark and the sound follow only when it accepts.
    if (!info.Play(clip->length())) return;
    info.isPlayingFrame = true;
    OneShot(fbxSource, clip);
}

void SoundManager::PlayLevelUp() {
    Effect(fbxSource, playerLevelUpClip);
}
void SoundManager::PlaySkillSelect() {
    Effect(fbxSource, skillSelectClip);
}
void SoundManager::PlayResurrection() {
    Effect(fbxSource, playerResurrectionClip);
}

// Covers the two effect sources and the run loop; music and the elemental source are not touched.
void SoundManager::StopFBX() {
    if (SoundSwitches::isMuteFBX()) return;
    StopSource(fbxSource);
    StopSource(fbxSource1);
    StopSource(runSource);
}

void SoundManager::Play_Shop_Hero_Background() {
    if (SoundSwitches::isMuteFBX()) return;
    engine::AudioSource* source = fbxSource.get();
    if (!source) return;
    // The background has to loop, so it becomes the source's own clip and is started with Play
    // instead of as a one-shot.
    source->loop = true;
    source->SetClip(shop_hero_background);
    source->Play();
}

void SoundManager::Play_Shop_Hero_Background_Stop() {
    if (SoundSwitches::isMuteFBX()) return;
    StopSource(fbxSource);
}

void SoundManager::Play_Shop_Hero_Card() {
    Effect(fbxSource, shop_hero_card);
}
void SoundManager::Play_Shop_Hero_Combine() {
    Effect(fbxSource, shop_hero_combine);
}
void SoundManager::Play_Shop_Hero_Special() {
    Effect(fbxSource, shop_hero_special);
}
void SoundManager::PlayRaidBossAttack(int32_t n) {
    EffectAt(fbxSource, raidDragonBossClip, n);
}
void SoundManager::PlayRaidBossAttack2(int32_t n) {
    EffectAt(fbxSource, raidTigerBossClip, n);
}

void SoundManager::PlayRaidBossBullet(int32_t n) {
    LimitedEffect(raidDragonBossBulletClips, isPlayingRaidBulletClips, n, fbxSource);
}

// Uses the same flags as PlayRaidBossBullet, so bullet 0 of one boss also blocks bullet 0 of the
// other for that frame.
void SoundManager::PlayRaidBossBullet2(int32_t n) {
    LimitedEffect(raidTigerBossBulletClips, isPlayingRaidBulletClips, n, fbxSource);
}

void SoundManager::PlayHeroSkill(int32_t n) {
    EffectAt(fbxSource1, heroSkillClips, n);
}
void SoundManager::PlayHero12Passive() {
    Effect(fbxSource1, hero12PassiveClip);
}
void SoundManager::PlayHero14Passive() {
    Effect(fbxSource1, hero14PassiveClip);
}
void SoundManager::PlayHero15Passive() {
    Effect(fbxSource1, hero15PassiveClip);
}
void SoundManager::PlayHero15Active() {
    Effect(fbxSource1, hero15ActiveClip);
}
void SoundManager::PlayHero16ActiveStart() {
    Effect(fbxSource1, hero16ActiveStartClip);
}
void SoundManager::PlayHero16ActiveStartUI() {
    Effect(fbxSource1, hero16ActiveStartUI);
}
void SoundManager::PlayHero16Active() {
    Effect(fbxSource1, hero16ActiveClip);
}
void SoundManager::PlayHero17Passive() {
    Effect(fbxSource1, hero17PassiveClip);
}
void SoundManager::PlayHeroSkin16Passive() {
    Effect(fbxSource1, heroSkin16PassiveClip);
}
void SoundManager::PlayHeroSkin17Passive() {
    Effect(fbxSource1, heroSkin17PassiveClip);
}
void SoundManager::PlayHeroSkin18Passive() {
    Effect(fbxSource1, heroSkin18PassiveClip);
}
void SoundManager::PlayHero19ActiveStart() {
    Effect(fbxSource1, hero19ActiveClip);
}
void SoundManager::PlayHero19Passive() {
    Effect(fbxSource1, hero19PassiveClip);
}
void SoundManager::PlayHero19PassiveDestroy() {
    Effect(fbxSource1, hero19PassiveDestroyClip);
}
void SoundManager::PlayHero20Active() {
    Effect(fbxSource1, hero20ActiveClip);
}
void SoundManager::PlayHero21Active() {
    Effect(fbxSource1, hero21ActiveClip);
}
void SoundManager::Play_Audio_Clip(const Clip& clip) {
    Effect(fbxSource, clip);
}
void SoundManager::PlayEffectClip(const Clip& clip) {
    Effect(fbxSource, clip);
}

// ---- music ----

void SoundManager::SetMusic(const Clip& clip, bool keepIfSet) {
    engine::AudioSource* bgm = bgmSource.get();
    if (!bgm) return;
    // With keepIfSet, a request for the clip already set returns here, so the music is not started
    // again.
    if (keepIfSet && bgm->clip() == clip) return;
    bgm->SetClip(clip);
    // The clip is set even with music switched off, so a later call with the switch on plays the
    // piece chosen last.
    ApplyMutyBGMOption();
}

void SoundManager::ChangeBGMClip(int32_t musicNumber, int32_t chapterNumber) {
    switch (musicNumber) {
        case kMusicLobby:
            SetMusic(bgmLobbyClip, false);
            return;
        case kMusicLogin:
            SetMusic(bgmLoginClip, false);
            return;
        case kMusicStage:
            // A chapter outside the list leaves the music as it is.
            if (InRange(chapterNumber, bgmStageClips.size())) {
                SetMusic(bgmStageClips[static_cast<size_t>(chapterNumber)], false);
            }
            return;
        case kMusicEventBoss:
            SetMusic(eventBossBgm, false);
            return;
        case kMusicTop:
            SetMusic(topBgm, false);
            return;
        case kMusicRaid: {
            const std::optional<int32_t> mode = selectedGameMode();
            // No selected mode counts as mode 0 and gets raidBGM; other values get raidBGM2.
            const bool dragon = !mode || *mode == 0;
            SetMusic(dragon ? raidBGM : raidBGM2, false);
            return;
        }
        case kMusicCastle:
            SetMusic(castleBgm, false);
            return;
        case kMusicSquare:
            SetMusic(squareBgm, false);
            return;
        case kMusicPvp:
            SetMusic(pvpBGM, false);
            return;
        case kMusicTutorialConversation:
            SetMusic(tutorialConversationClip, false);
            return;
        case kMusicTutorialWebtoon:
            SetMusic(tutorialWebtoonClip, false);
            return;
        case kMusicSurvival:
        case kMusicDungeonClear:
        case kMusicChangeMia:
        case kMusicDungeonBoss:
        case kMusicDungeon: {
            // The mode's own music; without a mode manager that carries it nothing changes.
            const StageMusic* mode = CurrentStageMusic();
            if (!mode) return;
            Clip clip;
            // Main and boss music carry on if already set. The dungeon-clear and changeMiaClip
            // pieces clear this below, so they start afresh on each request.
            bool keepIfSet = true;
            if (musicNumber == kMusicSurvival || musicNumber == kMusicDungeon) {
                clip = mode->mainBgm();
            } else if (musicNumber == kMusicDungeonBoss) {
                clip = mode->bossBgm();
            } else {
                keepIfSet = false;
                clip = musicNumber == kMusicDungeonClear ? mode->dungeonClearClip() : mode->changeMiaClip();
            }
            // A mode that has no clip for this number leaves the current music alone.
            if (clip) SetMusic(clip, keepIfSet);
            return;
        }
        default:
            // No music: silence until the next music change applies the switch again.
            if (engine::AudioSource* bgm = bgmSource.get()) {
                // The clip stays set; only the source is silenced. ApplyMutyBGMOption is what
                // lifts this mute.
                bgm->mute = true;
                bgm->Stop();
            }
            return;
    }
}

void SoundManager::ChangeBGMClip(const Clip& clip) {
    SetMusic(clip, false);
}

void SoundManager::ApplyMutyBGMOption() {
    engine::AudioSource* bgm = bgmSource.get();
    if (!bgm) return;
    if (SoundSwitches::isMuteBGM()) {
        bgm->mute = true;
        bgm->Stop();
    } else {
        // Unmuting comes before Play because the default case of ChangeBGMClip may have left the
        // source muted.
        bgm->mute = false;
        bgm->Play();
    }
}

// Does not touch mute, so on its own it does not end the silence set by the default case of
// ChangeBGMClip.
void SoundManager::PlayBGM() {
    if (SoundSwitches::isMuteBGM()) return;
    if (engine::AudioSource* bgm = bgmSource.get()) bgm->Play();
}

void SoundManager::PauseBGM() {
    if (SoundSwitches::isMuteBGM()) return;
    if (engine::AudioSource* bgm = bgmSource.get()) bgm->Pause();
}

void SoundManager::SetBGMVolume(float volume) {
    // NaN passes through std::clamp unchanged, so it has to be refused first. Infinity is refused
    // as well rather than taken as 1.
    if (!std::isfinite(volume)) return;
    if (engine::AudioSource* bgm = bgmSource.get()) bgm->SetVolume(std::clamp(volume, 0.0f, 1.0f));
}

void SoundManager::SetFBXVolume(float volume) {
    if (!std::isfinite(volume)) return;
    const float v = std::clamp(volume, 0.0f, 1.0f);
    // Loops over pointers to the refs, which avoids copying them. elementalSource is not in the
    // list, so this leaves its volume alone.
    for (const auto* source : {&fbxSource, &fbxSource1, &runSource}) {
        if (engine::AudioSource* s = source->get()) s->SetVolume(v);
    }
}

void SoundManager::SetStageVolume() {
    if (engine::AudioSource* bgm = bgmSource.get()) bgm->SetVolume(std::max(bgm->volume() * 0.2f, 0.3f));
    const engine::AudioSource* main = fbxSource.get();
    // Written as "not greater" so that NaN is refused along with zero. Returning here leaves the
    // elemental and run volumes as they are.
    if (!main || !(main->volume() > 0.0f)) return;
    // At 1.0 the elemental source gets 0.35 and the run loop is capped at 0.5; at 0.3 the
    // elemental product is 0.105, so its floor of 0.2 applies, and the run loop gets 0.3. The main
    // volume is only read, so calling again gives the same two values.
    const float fbx = main->volume();
    if (engine::AudioSource* elemental = elementalSource.get())
        elemental->SetVolume(std::max(fbx * 0.35f, 0.2f));
    if (engine::AudioSource* run = runSource.get()) run->SetVolume(std::min(fbx, 0.5f));
}

void SoundManager::ApplyStoredVolumes() {
    // Stored values go through the setters, so a saved 1.7 is applied as 1.0 and a non-finite one
    // leaves the source's volume as it was.
    SetBGMVolume(engine::PlayerPrefs::GetFloat("BGMVolume", kDefaultVolume));
    SetFBXVolume(engine::PlayerPrefs::GetFloat("FBXVolume", kDefaultVolume));
}

void SoundManager::ClearEnemyBullet() {
    // Resets the infos in place, so the list keeps its length and its match with the bullet clips.
    for (AudioClipInfo& info : audioClipInfos) info.Reset();
}
