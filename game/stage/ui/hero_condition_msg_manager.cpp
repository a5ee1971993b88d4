/*
 * Fills the hero's portrait pop-up and plays the hero's voices. SetUp reads the current hero and
 * loads its figure, name and clips, for the first time through Init and again through UpdateHero.
 * PlayMessage then opens the pop-up; with a voice it also starts OffDelay, which sends the closing
 * trigger after the clip, and EndAni hides everything again. The short battle voices pass through
 * CanPlayBattleVoice and PlayBattleVoice on a second audio source. The clip lists and `heroIdx_`
 * are shared by all these paths, so SetUp has to run before them.
 */
#include "game/stage/ui/hero_condition_msg_manager.h"

#include <string>

#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/rect_transform.h"
#include "game/account/backend/server_function.h"
#include "game/account/options/option_manager.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/sound/sound_switches.h"

namespace {
// Both the number of message clips a hero has and the stride of the message table's keys, so the
// two must change together.
constexpr int32_t kConditionCount = 6;
// Must match the size of hitClipLength and smileClipLength, which are indexed by hero after a
// check against this number.
constexpr int32_t kVoicedHeroes = 19;

// No server object, or a list of fewer than 19 flags, counts as voices on.
bool VoicesOffByServer() {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    return server && server->serverFlags_2.size() > 18 && server->serverFlags_2[18];
}

// The option manager's setting wins while that manager exists; SoundSwitches answers only in its
// absence.
bool VoiceMuted() {
    if (OptionManager::instance) return OptionManager::instance->isMuteVoice;
    return SoundSwitches::isMuteVoice();
}

std::shared_ptr<engine::AudioClip> Clip(const std::string& path) {
    return engine::Resources::Load<engine::AudioClip>(path);
}
}  // namespace

void HeroConditionMsgManager::Start() {
    Init();
}

void HeroConditionMsgManager::Init() {
    SetUp(false);
}

void HeroConditionMsgManager::UpdateHero() {
    SetUp(true);
}

// Without a player record hero 0 is set up, and without design data the portrait and name stay as
// they are while the voices are still loaded. Apart from clearing old clips, `isUpdate` changes
// nothing.
void HeroConditionMsgManager::SetUp(bool isUpdate) {
    const PlayerInfo* player = PlayerInfo::instance;
    heroIdx_ = player ? player->Record().currentHeroIdx : 0;
    const DataManager* data = DataManager::instance;
    if (data) {
        const userHeroInfo* owned = player ? player->Hero(heroIdx_) : nullptr;
        // -1 stands for the plain look: the hero is not in the player's record or wears no skin.
        // The placement then comes from the hero list at the hero's index, otherwise from the skin
        // list at the skin's own index.
        const int32_t skin = owned ? owned->heroSkin : -1;
        const std::vector<HeroSpinePosInfo>& list =
            skin < 0 ? data->heroSpinePosInfos : data->heroSkinSpinePosInfos;
        const int32_t at = skin < 0 ? heroIdx_ : skin;
        if (at >= 0 && static_cast<size_t>(at) < list.size()) {
            heroSpinPosInfo = list[static_cast<size_t>(at)];
            if (skeletonGraphic) {
                // The portrait's figure data is registered under the placement's data name.
                if (heroSpinPosInfo.spinData) {
                    std::shared_ptr<const engine::SkeletonDataAsset> figure =
                        engine::Resources::Load<engine::SkeletonDataAsset>(heroSpinPosInfo.spinData->name);
                    // When no figure loads, an asset made from the name alone takes its place, so
                    // the graphic never keeps the previous hero's figure here.
                    if (!figure)
                        figure =
                            std::make_shared<const engine::SkeletonDataAsset>(heroSpinPosInfo.spinData->name);
                    skeletonGraphic->skeletonDataAsset = figure;
                }
                // The rebuild has to follow the asset change and precede SetAnimation, so that the
                // animation is set on the new figure.
                skeletonGraphic->Initialize(true);
                skeletonGraphic->AnimationState().SetAnimation(0, "normal", true);
                engine::Transform* t = skeletonGraphic->transform();
                t->SetLocalPosition(
                    engine::Vector3(heroSpinPosInfo.localPos.x, heroSpinPosInfo.localPos.y, 0.0f));
                if (auto* rect = dynamic_cast<engine::RectTransform*>(t))
                    rect->SetSizeDelta(heroSpinPosInfo.sizeDelta);
                t->SetLocalScale(heroSpinPosInfo.localScale);
            }
        }
        const auto hero = data->heroInfo.find(heroIdx_);
        if (heroName && hero != data->heroInfo.end())
            heroName->text = hero->second.heroFirstName + " " + hero->second.heroLastName;
    }
    // Cleared before the server check can return, so that the previous hero's lines do not outlive
    // a hero change.
    if (isUpdate) audioClips.clear();
    if (VoicesOffByServer()) return;
    const std::string h = std::to_string(heroIdx_);
    audioClips.clear();
    // One entry is pushed per condition even when its clip is missing, because PlayMessage uses
    // the condition as the index.
    for (int32_t j = 0; j < kConditionCount; ++j)
        audioClips.push_back(Clip("Voice/CharacterConditionMessage/" + h + "/" + std::to_string(j)));
    const float volume = engine::PlayerPrefs::GetFloat("VoiceVolume", 0.3f);
    if (audioSource) audioSource->SetVolume(volume);
    if (ingameAudioSource) ingameAudioSource->SetVolume(volume);
    if (isUpdate) {
        hitClips.clear();
        smileClips.clear();
        ultimateClips.clear();
    }
    // A hero index outside the length tables ends here. After an update its battle voice lists are
    // then empty, which keeps the battle voices silent.
    if (heroIdx_ < 0 || heroIdx_ >= kVoicedHeroes) return;
    std::vector<std::shared_ptr<engine::AudioClip>> hits;
    for (int32_t i = 0; i < hitClipLength[static_cast<size_t>(heroIdx_)]; ++i)
        hits.push_back(Clip("Voice/Stage_Hero/" + h + "/Hit_" + std::to_string(i)));
    std::vector<std::shared_ptr<engine::AudioClip>> smiles;
    for (int32_t k = 0; k < smileClipLength[static_cast<size_t>(heroIdx_)]; ++k)
        smiles.push_back(Clip("Voice/Stage_Hero/" + h + "/Smile_" + std::to_string(k)));
    hitClips = std::move(hits);
    smileClips = std::move(smiles);
    ultimateClips = {Clip("Voice/Stage_Hero/" + h + "/Ultimate_0")};
}

bool HeroConditionMsgManager::VoicesAllowed() const {
    return !VoiceMuted() && !VoicesOffByServer();
}

// Shows the remark for a condition and speaks it when voices are allowed and the clip exists. With
// cut scenes switched off it returns before the skill-choice counter moves, so not even the smile
// plays.
void HeroConditionMsgManager::PlayMessage(int32_t _conditionIdx) {
    if (OptionManager::instance && OptionManager::instance->isOffCutScene) return;
    if (_conditionIdx == 3) {
        // Counts 1, 4, 7 and 10 show the message; the others only play a smile. The eleventh
        // request fails the test as 11 and is then stored as 1, so the next message comes at count
        // 4.
        ++levelUpSoundCnt;
        if (!SkillChoiceShowsMessage(levelUpSoundCnt)) {
            if (levelUpSoundCnt > 10) levelUpSoundCnt = 1;
            PlaySmileSound();
            return;
        }
    }
    // EndAni leaves the animator disabled and the portrait hidden, so both must be back on before
    // a trigger is set below.
    if (myAnimator) myAnimator->SetEnabled(true);
    if (spineParent) spineParent->SetActive(true);
    // Set on each message, so a background left by an interrupted ultimate goes away with the next
    // other condition.
    if (ultimateBackgroundImage) ultimateBackgroundImage->gameObject()->SetActive(_conditionIdx == 5);

    const DataManager* data = DataManager::instance;
    if (data) {
        // The rows lie in blocks of six per hero: condition 3 of hero 2 has key 3 + 6 * 2 = 15.
        // Without a row the previous remark and face stay.
        const auto row = data->heroConditionMsgInfo.find(_conditionIdx + kConditionCount * heroIdx_);
        if (row != data->heroConditionMsgInfo.end()) {
            if (heroMessage) heroMessage->text = row->second.heroMent;
            const int32_t face = row->second.faceType;
            // Hero 9 keeps the animation it already plays, whatever face the row names.
            if (heroIdx_ != 9 && skeletonGraphic && face >= 0 &&
                static_cast<size_t>(face) < data->spineAniNameInfo.size())
                skeletonGraphic->AnimationState().SetAnimation(
                    0, data->spineAniNameInfo[static_cast<size_t>(face)], true);
        }
    }

    // OffDelay indexes the list and dereferences the clip unchecked, so it may be started only
    // when this holds.
    const bool hasClip = _conditionIdx >= 0 && static_cast<size_t>(_conditionIdx) < audioClips.size() &&
                         audioClips[static_cast<size_t>(_conditionIdx)];
    if (VoicesAllowed() && hasClip) {
        if (myAnimator) myAnimator->SetTrigger(_conditionIdx == 5 ? "Ultimate_D" : "Play_D");
        if (audioSource) {
            audioSource->SetClip(audioClips[static_cast<size_t>(_conditionIdx)]);
            audioSource->Play();
        }
        // The earlier message's timer must be stopped, or it would close this message after the
        // old clip's length.
        StopCoroutine(offDelayContainer);
        offDelayContainer = StartCoroutine(OffDelay(_conditionIdx));
        return;
    }
    // Without a voice no timer is started, so no closing trigger is sent from here.
    if (myAnimator) myAnimator->SetTrigger(_conditionIdx == 5 ? "Ultimate" : "Play");
}

// Closes a voiced message shortly after its clip: a clip of 2 seconds gives waits of 0.05 and 2.1,
// about 2.15 seconds in all. The closing trigger must match the opening one, hence the separate
// name for condition 5.
engine::Routine HeroConditionMsgManager::OffDelay(int32_t condition) {
    // The clip is held here: a raid hero change may refill the lists meanwhile.
    const std::shared_ptr<engine::AudioClip> clip = audioClips[static_cast<size_t>(condition)];
    co_await engine::WaitForSeconds(0.05f);
    const float length = clip->length() + 0.1f;
    co_await engine::WaitForSeconds(length);
    if (myAnimator) myAnimator->SetTrigger(condition == 5 ? "Off_U_D" : "Off_D");
    offDelayContainer = engine::CoroutineHandle();
}

void HeroConditionMsgManager::EndAni() {
    if (ultimateBackgroundImage) ultimateBackgroundImage->gameObject()->SetActive(false);
    if (myAnimator) myAnimator->SetEnabled(false);
    if (spineParent) spineParent->SetActive(false);
}

// Tests the message source, not the battle source: a running message voice blocks a battle voice,
// while a running battle voice is replaced by the next one. A missing message source counts as not
// playing.
bool HeroConditionMsgManager::CanPlayBattleVoice(
    const std::vector<std::shared_ptr<engine::AudioClip>>& clips) const {
    if (VoiceMuted() || VoicesOffByServer() || clips.empty()) return false;
    return !(audioSource && audioSource->isPlaying());
}

void HeroConditionMsgManager::PlayBattleVoice(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!ingameAudioSource) return;
    ingameAudioSource->Pause();
    ingameAudioSource->SetClip(clip);
    // A missing clip leaves the source silent.
    if (clip) ingameAudioSource->Play();
}

// Picks one of the hero's hit clips at random; the check before it also rules out an empty list,
// which would leave no valid index.
void HeroConditionMsgManager::PlayHitSound() {
    if (!CanPlayBattleVoice(hitClips)) return;
    PlayBattleVoice(
        hitClips[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(hitClips.size())))]);
}

void HeroConditionMsgManager::PlaySmileSound() {
    if (!CanPlayBattleVoice(smileClips)) return;
    PlayBattleVoice(
        smileClips[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(smileClips.size())))]);
}

void HeroConditionMsgManager::PlayUltimateTrySound() {
    if (!CanPlayBattleVoice(ultimateClips)) return;
    // SetUp puts exactly one entry in this list, and the check above has ruled out the empty list.
    PlayBattleVoice(ultimateClips[0]);
}
