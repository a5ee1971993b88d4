/*
 * Turns battle events into one-shot sounds on two audio sources: effects go through fbxSource,
 * hero voices and hero active sounds through heroVoice. The play methods pick a clip and end in
 * PlayOn, which drops the request when effects are muted or the source or clip is missing. Attack
 * and damaged sounds pass PlayCapped first, where a bookkeeping entry for the clip can refuse
 * them. Awake has to size those entries before such a sound can play, and LateUpdate advances them
 * by the frame time.
 */
#include "game/pvp/screens/pvp_sound_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/instance_slot.h"
#include "engine/core/time.h"
#include "engine/storage/player_prefs.h"
#include "game/account/options/option_manager.h"

PvpSoundManager* PvpSoundManager::instance = nullptr;

void PvpSoundManager::Awake() {
    // The first manager of the scene serves; a second one stays silent but keeps its object.
    if (!instance) instance = this;
    // Entry i tracks clip i, so the clip lists must be filled before Awake; PlayCapped ignores an
    // index that has no entry.
    attackClipInfos.assign(heroAttackClips.size(), AudioClipInfo(3));
    damagedClipInfos.assign(heroDamagedClips.size(), AudioClipInfo(3));
    const OptionManager* options = OptionManager::instance;
    if (fbxSource) {
        fbxSource->SetVolume(engine::PlayerPrefs::GetFloat("FBXVolume", 0.3f));
        // Without an option manager the source starts unmuted.
        fbxSource->mute = options && options->isMuteFBX;
    }
    if (heroVoice) {
        heroVoice->SetVolume(engine::PlayerPrefs::GetFloat("VoiceVolume", 0.3f));
        heroVoice->mute = options && options->isMuteVoice;
    }
}

void PvpSoundManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

// Asked anew for each request; false while no option manager exists.
bool PvpSoundManager::Muted() {
    return OptionManager::instance && OptionManager::instance->isMuteFBX;
}

void PvpSoundManager::PlayOn(const engine::Ref<engine::AudioSource>& source, const Clip& clip) {
    if (Muted() || !source || !clip) return;
    source->PlayOneShot(clip);
}

void PvpSoundManager::PlayListed(const engine::Ref<engine::AudioSource>& source,
                                 const std::vector<Clip>& clips, int32_t idx) {
    // An index outside the list, such as -1 or the list's own size, plays nothing.
    if (idx < 0 || static_cast<size_t>(idx) >= clips.size()) return;
    PlayOn(source, clips[static_cast<size_t>(idx)]);
}

void PvpSoundManager::PlayCapped(std::vector<AudioClipInfo>& infos, const std::vector<Clip>& clips,
                                 int32_t idx) {
    if (idx < 0 || static_cast<size_t>(idx) >= infos.size() || static_cast<size_t>(idx) >= clips.size())
        return;
    // Tested before the entry is touched, so a muted request does not use up one of the clip's
    // places.
    if (Muted()) return;
    AudioClipInfo& info = infos[static_cast<size_t>(idx)];
    // Counts 0, 1 and 2 let another copy start; at 3, or with the frame flag set, the request is
    // dropped, not queued.
    if (info.playClipCount > 2 || info.isPlayingFrame) return;
    const Clip& clip = clips[static_cast<size_t>(idx)];
    if (!clip) return;
    // The flag and the sound follow only when the entry accepts a copy of this length.
    if (info.Play(clip->length())) {
        info.isPlayingFrame = true;
        PlayOn(fbxSource, clip);
    }
}

void PvpSoundManager::PlayheroAttackClips(int32_t idx) {
    PlayCapped(attackClipInfos, heroAttackClips, idx);
}

void PvpSoundManager::PlayheroDamagedClips(int32_t idx) {
    PlayCapped(damagedClipInfos, heroDamagedClips, idx);
}

void PvpSoundManager::PlayHeroActiveVoiceClip(int32_t idx) {
    PlayListed(heroVoice, heroActiveVoiceClips, idx);
}

void PvpSoundManager::PlayHeroDeathClip(int32_t idx) {
    PlayListed(heroVoice, heroDeathVoiceClips, idx);
}

void PvpSoundManager::PlayHeroActiveClip(int32_t idx) {
    PlayListed(heroVoice, heroActiveClips, idx);
}

void PvpSoundManager::PlayStarUpClip() {
    PlayOn(fbxSource, starUpClip);
}

void PvpSoundManager::PlayLevelUpClip() {
    PlayOn(fbxSource, levelUpClip);
}

void PvpSoundManager::PlayOnDevilBuff() {
    PlayOn(fbxSource, onDevilBuffClip);
}

void PvpSoundManager::PlaySelectDevilBuff() {
    PlayOn(fbxSource, selectDevilBuffClip);
}

void PvpSoundManager::PlayGameResultClip(int32_t idx) {
    if (idx < 0 || idx >= static_cast<int32_t>(gameResultClips.size())) return;
    PlayOn(fbxSource, gameResultClips[static_cast<size_t>(idx)]);
}

void PvpSoundManager::PlayGameStartUIClip() {
    PlayOn(fbxSource, gameStartUIClip);
}

void PvpSoundManager::PlayTierSound(bool isUp) {
    // The array order matters: entry 0 is for isUp, entry 1 for the opposite.
    PlayOn(fbxSource, tierChangeSound[isUp ? 0 : 1]);
}

void PvpSoundManager::PlayNexusClip(int32_t idx) {
    switch (idx) {
        case 0:
            PlayOn(fbxSource, nexusHitClip);
            break;
        case 1:
            PlayOn(fbxSource, nexusDestoryRedayClip);
            break;
        case 2:
            PlayOn(fbxSource, nexusDestoryClip);
            break;
        // Any index other than 0, 1 or 2, negatives included, lands here, so an unknown index is
        // heard instead of ignored.
        default:
            PlayOn(fbxSource, nexusAttackClip);
            break;
    }
}

void PvpSoundManager::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    for (auto* infos : {&attackClipInfos, &damagedClipInfos}) {
        for (AudioClipInfo& info : *infos) {
            // An entry with no copies counted and no frame flag has nothing to advance.
            if (info.playClipCount > 0 || info.isPlayingFrame) info.UpdateClipTimer(dt);
        }
    }
}
