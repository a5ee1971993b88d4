#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "game/foundation/hooks/hook.h"
#include "game/foundation/sound/audio_clip_info.h"

class StageMusic;

// The game's one sound service: the music of each scene, chosen by a music number, and the one-shot
// effects of the lobby, the stages, the hero, the enemies, the raid bosses and the hero draw, on five
// sources. Every effect obeys the effects switch and every music operation the music switch
// (SoundSwitches), read at each call. Repeated sounds are limited: a limited effect starts at most once
// per frame, and a projectile-destruction clip never sounds more than three times at once. Created with
// the first scene that holds it and kept for the whole run.
//
// Clips and sources are content of the service's object (see SoundClipTable); the code never creates
// or loads a clip. An indexed operation whose number lies outside its list plays nothing.
class SoundManager : public engine::Behaviour {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    using ClipList = std::vector<Clip>;

    static SoundManager* instance;

    // What the sound service reads of the player record, set by the record while it exists: the hero's
    // attack type (0 without a record) and the chosen game mode (absent without a record).
    inline static Hook<int32_t()> playerAttackType;
    inline static Hook<std::optional<int32_t>()> selectedGameMode;

    // Music numbers of ChangeBGMClip.
    static constexpr int32_t kMusicLobby = 0;
    static constexpr int32_t kMusicLogin = 1;
    static constexpr int32_t kMusicStage = 2;
    static constexpr int32_t kMusicEventBoss = 3;
    static constexpr int32_t kMusicTop = 4;
    static constexpr int32_t kMusicRaid = 5;
    static constexpr int32_t kMusicCastle = 6;
    static constexpr int32_t kMusicSquare = 7;
    static constexpr int32_t kMusicSurvival = 92;
    static constexpr int32_t kMusicPvp = 93;
    static constexpr int32_t kMusicDungeonClear = 94;
    static constexpr int32_t kMusicChangeMia = 95;
    static constexpr int32_t kMusicDungeonBoss = 96;
    static constexpr int32_t kMusicDungeon = 97;
    static constexpr int32_t kMusicTutorialConversation = 98;
    static constexpr int32_t kMusicTutorialWebtoon = 99;
    // Flags of the raid projectiles, shared by both raid bosses.
    static constexpr int32_t kRaidBulletFlags = 10;

    std::vector<AudioClipInfo> audioClipInfos;

    engine::Ref<engine::AudioSource> bgmSource;
    Clip bgmLoginClip, bgmLobbyClip, tutorialWebtoonClip, tutorialConversationClip;
    ClipList bgmStageClips;
    Clip eventBossBgm, topBgm, castleBgm, squareBgm;

    engine::Ref<engine::AudioSource> fbxSource;
    // Long sounds that are stopped early, and hero skills.
    engine::Ref<engine::AudioSource> fbxSource1;
    Clip dropBoxClip, openBoxClip, chargingClip, heroClip, slotClip, clickClip, equipClip1, unequipClip,
        itemLevelUp, pageUpClip, pageDownClip, setFusionItmeClip, blackSmithClip, fusionItemClip,
        fusionResultClip, fusionResultClip2, itemOptionChangeClip, itemOptionEndClip, goldClip, rubyClip;
    bool isPlayingAcquire = false;
    Clip dailyMissionClip, chapterButton, chapterSelectClip, abilityClip;

    // Element (attack type - 1); element 3 is the jump attack.
    ClipList attackClips;
    ClipList enemyAttackClips;
    std::vector<bool> isPlayingEnemyAttackClips;
    ClipList elementalClips;
    std::vector<bool> isPlayingElementalClips;
    Clip ultimateReadyClip, ultimateEndCoolClip;
    ClipList ultimateStartClips, ultimateClips;
    Clip hero12PassiveClip, hero14PassiveClip, hero15PassiveClip, hero15ActiveClip, hero16ActiveStartClip,
        hero16ActiveStartUI, hero16ActiveClip, hero17PassiveClip, heroSkin16PassiveClip,
        heroSkin17PassiveClip, heroSkin18PassiveClip, hero19ActiveClip, hero19PassiveClip,
        hero19PassiveDestroyClip, hero20ActiveClip, hero21ActiveClip;
    ClipList heroSkillClips;
    // Element (attack type + 5) for the player's attacks; element 9 also for hero 13's passive.
    ClipList enemyDamagedClips;
    std::vector<bool> isPlayingEnemyDamagedClips;
    ClipList enemyMoveClips, enemyDeathClips;
    std::vector<bool> isPlayingEnemyMoveClips, isPlayingEnemyDeathClips;
    Clip enemyWarningCircleClip;
    ClipList enemyBulletDestroyClips;
    Clip gameWinClip, gameLoseClip, potionClip, dropGold;
    bool isPlayingDropGold = false;
    bool isPlayingAcquireGold = false;
    engine::Ref<engine::AudioSource> runSource;
    Clip dashClip;
    engine::Ref<engine::AudioSource> elementalSource;
    Clip skillSelectClip, playerLevelUpClip, playerResurrectionClip, bossAppearClip;
    ClipList raidDragonBossClip, raidDragonBossBulletClips;
    std::vector<bool> isPlayingRaidBulletClips;
    Clip raidBGM, raidBGM2, pvpBGM;
    ClipList raidTigerBossClip, raidTigerBossBulletClips;
    Clip shop_hero_background, shop_hero_card, shop_hero_combine, shop_hero_special;

    // Applies the stored "BGMVolume" and "FBXVolume" (0.3 when absent) when the service starts, as the
    // options holder does when it registers.
    bool applyStoredVolumesOnStart = true;

    // ---- effects ----
    void PlayClick();
    void PlayEquip();
    void PlayUnequip();
    void PlayItemLevelUp();
    void PlayGold();
    void PlayRuby();
    void PlayDailyMissionAchieve();
    void PlayChapterButton();
    void PlayChapterSelect();
    void PlayAbility();
    void PlayBlackSmith();
    void PlaySetFusionItme();
    void PlayFusionItem();
    void StopFusionItem();
    void PlayFusionResult();
    void PlayFusionResult2();
    void PlayDropBox();
    void PlayCharging();
    void StopCharging();
    void PlayOpenBox();
    void PlayHero();
    void PlayBuyBoxSlot();
    void PlayItemOptionChange();
    void PlayItemOptionEnd();
    void PlayAttack();
    void PlayJumpAttack();
    void PlayLoseGame();
    void PlayWinGame();
    void PlayPotion();
    void PlayPageUp();
    void PlayPageDown();
    void PlayBossAppear();
    void PlayRun();
    void PlayDash();
    void PauseRun();
    void PlayElemental(int32_t kind);
    void PlayUltimateEndCool();
    void PlayUltimateReady();
    void PlayUltimateStart(int32_t n);
    void PlayUltimate(int32_t n);
    void PlayDropGold();
    void PlayAcquireGold();
    void PlayEnemyDamaged();
    void PlayHero13PassiveDamaged();
    void PlayEnemyAttack(int32_t n);
    void PlayEnemyMove(int32_t n);
    void PlayEnemyDeath(int32_t n);
    void PlayEnemyWarningCircle();
    void PlayEnemyBulletDestroy(int32_t n);
    void PlayLevelUp();
    void PlaySkillSelect();
    void PlayResurrection();
    void StopFBX();
    void Play_Shop_Hero_Background();
    void Play_Shop_Hero_Background_Stop();
    void Play_Shop_Hero_Card();
    void Play_Shop_Hero_Combine();
    void Play_Shop_Hero_Special();
    void PlayRaidBossAttack(int32_t n);
    void PlayRaidBossAttack2(int32_t n);
    void PlayRaidBossBullet(int32_t n);
    void PlayRaidBossBullet2(int32_t n);
    void PlayHeroSkill(int32_t n);
    void PlayHero12Passive();
    void PlayHero14Passive();
    void PlayHero15Passive();
    void PlayHero15Active();
    void PlayHero16ActiveStart();
    void PlayHero16ActiveStartUI();
    void PlayHero16Active();
    void PlayHero17Passive();
    void PlayHeroSkin16Passive();
    void PlayHeroSkin17Passive();
    void PlayHeroSkin18Passive();
    void PlayHero19ActiveStart();
    void PlayHero19Passive();
    void PlayHero19PassiveDestroy();
    void PlayHero20Active();
    void PlayHero21Active();
    void Play_Audio_Clip(const Clip& clip);
    void PlayEffectClip(const Clip& clip);

    // ---- music and mix ----
    // Sets the music of a music number; see the table in the source. The new music starts from its
    // beginning unless music is off. Any number without music mutes and stops the music source.
    void ChangeBGMClip(int32_t musicNumber, int32_t chapterNumber = 0);
    // Sets the given clip and applies the music switch.
    void ChangeBGMClip(const Clip& clip);
    // Music off: mute and stop the music source; on: unmute it and play it.
    void ApplyMutyBGMOption();
    void PlayBGM();
    void PauseBGM();
    void SetBGMVolume(float volume);
    // Volume of the main, second and run sources.
    void SetFBXVolume(float volume);
    // The in-stage mix: music at 0.3 at least (volume x 0.2), elemental and run sources from the main
    // effects volume.
    void SetStageVolume();
    // The stored volumes (0.3 when absent) on the music and effect sources.
    void ApplyStoredVolumes();
    // Resets every projectile tracker; not subject to the effects switch.
    void ClearEnemyBullet();

    // The frame-end clearing of the started-this-frame flags for a scene number (run by the service
    // itself at the end of every frame with the current scene).
    void ClearFrameFlags(int32_t sceneIdx);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine FrameEndLoop();
    void MakeFlagLists();
    void MakeClipInfos();
    // A one-shot on `source` unless effects are off.
    void Effect(const engine::Ref<engine::AudioSource>& source, const Clip& clip);
    void EffectAt(const engine::Ref<engine::AudioSource>& source, const ClipList& clips, int32_t n);
    // A one-shot limited by flag n of `flags`.
    void LimitedEffect(const ClipList& clips, std::vector<bool>& flags, int32_t n,
                       const engine::Ref<engine::AudioSource>& source);
    // Sets a music clip on the music source and applies the switch; `keepIfSet` leaves a clip already
    // set running.
    void SetMusic(const Clip& clip, bool keepIfSet);
    static StageMusic* CurrentStageMusic();
    static int32_t PlayerAttackType();

    engine::CoroutineHandle frameEnd_;
};
