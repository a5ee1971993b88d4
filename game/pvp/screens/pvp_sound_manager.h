#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/foundation/sound/audio_clip_info.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// The PvP battle's sound effects and voices. Attack and hit sounds are capped: at most three copies of
// one sound overlap and at most one starts per frame, so a crowded lane does not stack the same clip.
// Every play is skipped while effect sounds are muted, voices included.
class PvpSoundManager : public engine::Behaviour {
public:
    static PvpSoundManager* instance;

    using Clip = std::shared_ptr<engine::AudioClip>;

    std::vector<AudioClipInfo> attackClipInfos;
    std::vector<Clip> heroAttackClips;
    engine::Ref<engine::AudioSource> fbxSource;
    std::vector<Clip> heroActiveVoiceClips;
    std::vector<Clip> heroDeathVoiceClips;
    std::vector<AudioClipInfo> damagedClipInfos;
    std::vector<Clip> heroDamagedClips;
    engine::Ref<engine::AudioSource> heroVoice;
    std::vector<Clip> heroActiveClips;
    Clip nexusHitClip, nexusDestoryRedayClip, nexusDestoryClip, nexusAttackClip;
    Clip starUpClip, levelUpClip;
    Clip onDevilBuffClip, selectDevilBuffClip;
    std::array<Clip, 3> gameResultClips;
    Clip gameStartUIClip;
    std::array<Clip, 2> tierChangeSound;

    void PlayheroAttackClips(int32_t idx);
    void PlayheroDamagedClips(int32_t idx);
    void PlayHeroActiveVoiceClip(int32_t idx);
    void PlayHeroDeathClip(int32_t idx);
    void PlayHeroActiveClip(int32_t idx);
    void PlayStarUpClip();
    void PlayLevelUpClip();
    void PlayOnDevilBuff();
    void PlaySelectDevilBuff();
    void PlayGameResultClip(int32_t idx);
    void PlayGameStartUIClip();
    void PlayTierSound(bool isUp);
    void PlayNexusClip(int32_t idx);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static bool Muted();
    void PlayCapped(std::vector<AudioClipInfo>& infos, const std::vector<Clip>& clips, int32_t idx);
    void PlayOn(const engine::Ref<engine::AudioSource>& source, const Clip& clip);
    void PlayListed(const engine::Ref<engine::AudioSource>& source, const std::vector<Clip>& clips,
                    int32_t idx);
};
