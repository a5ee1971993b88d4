/*
 * Runs the options screen in the lobby and in the stages: it loads the stored switches, volumes
 * and language, shows them, and stores and applies each change. Awake reads the switches and Start
 * then draws what the current scene needs, so Start relies on the fields that Awake filled. Most
 * switches are kept as "off" flags, while the drawing methods take "on", which is why the flags
 * are negated on the way to the images. The account tab adds linking, logout, deletion, coupons
 * and the nickname change; these send a request and finish in a callback that may run after the
 * screen is gone. Two-step operations keep the pending choice in fields between the question and
 * its confirmation.
 */
#include "game/account/options/option_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/application.h"
#include "engine/core/instance_slot.h"
#include "engine/platform/platform.h"
#include "engine/storage/player_prefs.h"
#include "engine/text/format.h"
#include "engine/text/number_format.h"
#include "engine/text/utf16.h"
#include "game/account/backend/host_info.h"
#include "game/account/backend/server_function.h"
#include "game/account/login/google_manager.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/escape_rich_text.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/scenes/saved_run.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/scenes/stage_mode_hooks.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/sound/sound_switches.h"

OptionManager* OptionManager::instance = nullptr;

namespace {

// Marks what is not active: the image of a locked slider, the dash handle at zero and the
// background of an unselected tab.
const engine::Color kGrey(0.5f, 0.5f, 0.5f, 1.0f);
const engine::Color kTitleColor = engine::Color32(255, 223, 171, 255).ToColor();

// A key that was never stored reads as 0, so a new player starts with everything on, nothing muted
// and the high frame rate. Any value other than 0 counts as set.
bool StoredOff(std::string_view key) {
    return engine::PlayerPrefs::GetInt(key, 0) != 0;
}

// A stored volume or sensitivity is outside input: anything but a number in 0 to 1 reads as the default.
float StoredUnit(std::string_view key, float absent) {
    // A finite value outside the range goes to the nearer end: 1.7 becomes 1.0 and -0.2 becomes
    // 0.0. NaN and infinity give `absent`, and that test must come first, because clamping NaN
    // would return NaN.
    const float value = engine::PlayerPrefs::GetFloat(key, absent);
    if (!std::isfinite(value)) return absent;
    return std::clamp(value, 0.0f, 1.0f);
}

// Gives null for an index outside the list as well as for an empty entry, so callers need a single
// test and a scene may fill its lists only in part.
template <typename T>
T* At(const std::vector<engine::Ref<T>>& list, int32_t n) {
    if (n < 0 || n >= static_cast<int32_t>(list.size())) return nullptr;
    return list[static_cast<size_t>(n)].get();
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Without a localisation service the key itself is the text, so a label or notice is still not
// empty.
std::string Text(std::string_view key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}

bool IsOneOf(int32_t value, std::initializer_list<int32_t> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Platform sign-out through the platform account component; without one (a scene built without it),
// the game service and the account are signed out here and the stored login becomes kind 1 with the
// account key "NULL", as the component would leave it.
void SignOut() {
    if (GoogleManager::instance) {
        GoogleManager::instance->LogOut();
        return;
    }
    engine::Platform::GameService().SignOutGameService();
    engine::Platform::GameService().SignOut();
    engine::PlayerPrefs::SetInt("login_value", 1);
    engine::PlayerPrefs::SetString("device_value", "NULL");
}

// Signs the game service in (mode 2 after a successful link); the outcome is not used.
void SignInGameService(int32_t mode) {
    if (GoogleManager::instance) {
        GoogleManager::instance->GPGS_Login(mode);
        return;
    }
    engine::Platform::GameService().Authenticate([](bool) {});
}

}  // namespace

// ---- creation ----

void OptionManager::Awake() {
    // An object that does not get the instance slot stops here, before it takes over the link
    // callbacks or applies any setting.
    if (!engine::ClaimInstance(instance, this)) return;
    // The platform account component's linking check answers here.
    const engine::Ref<OptionManager> self(this);
    // The hook is set with `this` as its owner, and OnDestroy clears it with the same pointer. The
    // callback holds a Ref and tests it before use, since the answer to a linking check can come
    // late.
    GoogleManager::openLink.Set(this, [self](const std::string& id, int32_t kind) {
        if (self) self->Open_Link(id, kind);
    });
    GoogleManager::openLinkOverwrite.Set(this, [self](const std::string& id, int32_t kind) {
        if (self) self->Open_Link_Overwrite(id, kind);
    });

    isOffVibrate = StoredOff("IsOffVibrate");
    isLowFrame = StoredOff("IsLowFrame");
    isMuteBGM = StoredOff("IsMuteBGM");
    isMuteFBX = StoredOff("IsMuteFBX");
    isOffPush = StoredOff("IsOffPush");
    isOffCutScene = StoredOff("IsOffCutScene");
    // This key starts with a small "i", unlike its neighbours. Writing it like the others would
    // lose the choice players have already stored.
    isOff3DMode = StoredOff("isOff3DMode");
    isOffOneHand = StoredOff("IsOffOneHand");
    isRightButton = StoredOff("IsRightButton");
    isOffSpineTouch = StoredOff("IsOffSpineTouch");
    isMuteVoice = StoredOff("IsMuteVoice");
    // Must follow the reads of the three mute flags above, as it hands on their current values.
    PublishSoundSwitches();

    // Only the lock state of the sliders is set here; their positions and the switch images follow
    // in StartLobby.
    if (SceneNumber() == ScenesManager::kLobby) {
        SetSliderState(bgmSlider, bgmSliderImage, !isMuteBGM);
        SetSliderState(fbxSlider, fbxSliderImage, !isMuteFBX);
        SetSliderState(voiceSlider, voiceSliderImage, !isMuteVoice);
    }
    // Applied in each scene that creates this object, not just in the lobby where the switch is
    // shown.
    engine::Application::SetTargetFrameRate(isLowFrame ? kLowFrameRate : kHighFrameRate);
}

void OptionManager::OnDestroy() {
    GoogleManager::openLink.Clear(this);
    GoogleManager::openLinkOverwrite.Clear(this);
    engine::ReleaseInstance(instance, this);
}

// Chooses the set-up by scene; a scene not named here gets none. Only the event stage asks
// StartStage to choose the music as well.
void OptionManager::Start() {
    const int32_t scene = SceneNumber();
    if (scene == ScenesManager::kLobby) {
        StartLobby();
    } else if (IsOneOf(scene, {ScenesManager::kStage, ScenesManager::kEventStage, ScenesManager::kTopStage,
                               ScenesManager::kTopStagePath, ScenesManager::kSurvivalStage})) {
        StartStage(scene == ScenesManager::kEventStage);
    } else if (scene == ScenesManager::kRaidStage) {
        StartStage(false);
    } else if (scene == ScenesManager::kTutorial || scene == ScenesManager::kTutorialStage) {
        // The tutorial scenes play music at a fixed half volume, whatever the player has stored;
        // the stored value itself is not changed.
        if (SoundManager::instance) SoundManager::instance->SetBGMVolume(0.5f);
    } else if (scene == ScenesManager::kPvpStage) {
        // This scene gets only the switch images: neither the dash slider nor the stage volume is
        // set up.
        ShowStageSwitches();
    }
}

// Order matters in this method: the stored values go into the fields, then into the sliders, and
// only then is SetVolume called.
void OptionManager::StartLobby() {
    ShowSwitch(kVibration, !isOffVibrate);
    ShowSwitch(kFrameRate, !isLowFrame);
    ShowSwitch(kMusic, !isMuteBGM);
    ShowSwitch(kEffects, !isMuteFBX);
    ShowSwitch(kPush, !isOffPush);
    ShowSwitch(kCutScene, !isOffCutScene);
    ShowSwitch(k3DMode, !isOff3DMode);
    ShowSwitch(kOneHand, !isOffOneHand);
    // For this pair "on" stands for the left side, so a stored IsRightButton of 1 lights the "off"
    // button.
    ShowSwitch(kButtonSide, !isRightButton);
    ShowSwitch(kSpineTouch, !isOffSpineTouch);
    ShowSwitch(kVoice, !isMuteVoice);
    ShowHandPanels();

    bgmVolume = GetVolume(kMusic);
    fbxVolume = GetVolume(kEffects);
    voiceVolume = GetVolume(kVoice);
    dashSens = GetDashSensitivity();
    // Set without notifying, so that placing the handles does not run the sliders' change handlers
    // while the others still hold their scene values.
    if (bgmSlider) bgmSlider->SetValueWithoutNotify(bgmVolume);
    if (fbxSlider) fbxSlider->SetValueWithoutNotify(fbxVolume);
    if (voiceSlider) voiceSlider->SetValueWithoutNotify(voiceVolume);
    if (dashSlider) dashSlider->SetValueWithoutNotify(dashSens);
    // SetVolume reads the slider back and stores what it finds. If it ran before the sliders were
    // placed, their scene positions would overwrite the stored volumes.
    SetVolume(kMusic);
    SetVolume(kEffects);
    SetVolume(kVoice);

    languageIdx = engine::PlayerPrefs::GetInt("Language", 0);
    SetLanguageButtonImage(languageIdx);

    // The red marks stay until OpenOneHandExplain stores 1 under this key.
    if (engine::PlayerPrefs::GetInt("OneHandExplain", 0) == 0) {
        if (auto* mark = At(redHighlights, 0)) mark->SetActive(true);
        if (auto* mark = At(redHighlights, 1)) mark->SetActive(true);
    }

    // The community buttons depend on the language code, with "EN" when no data is loaded. The
    // last branch does not touch reddit_btn, which therefore keeps the state the scene gave it.
    const std::string code = DataManager::instance ? DataManager::instance->csv_Lang : "EN";
    if (code == "KR") {
        SetShown(Cafe_Button, true);
        SetShown(kakao_Btn, true);
        SetShown(reddit_btn, false);
        SetShown(twitter_btn, false);
    } else if (code == "JP") {
        SetShown(Cafe_Button, false);
        SetShown(kakao_Btn, false);
        SetShown(reddit_btn, false);
        SetShown(twitter_btn, true);
    } else {
        SetShown(Cafe_Button, false);
        SetShown(kakao_Btn, false);
        SetShown(twitter_btn, false);
    }

    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    // A missing server object or a list too short for index `n` counts as an unset flag, so the
    // buttons below stay available until the server says otherwise.
    auto flag2 = [server](int32_t n) {
        return server && n < static_cast<int32_t>(server->serverFlags_2.size()) &&
               server->serverFlags_2[static_cast<size_t>(n)];
    };
    if (flag2(15)) SetShown(nickname_change_btn, false);
    SetShown(Coupon_Btn, true);
    if (flag2(16) && tutorialReplayPanel) tutorialReplayPanel->SetActive(false);
}

// The switches, dash slider and stage volume are set for each stage; `withMusic` adds the choice
// of the music clip.
void OptionManager::StartStage(bool withMusic) {
    ShowStageSwitches();
    dashSens = GetDashSensitivity();
    if (dashSlider) dashSlider->SetValueWithoutNotify(dashSens);
    // The lobby hides the dash sensitivity panel when one-hand mode is off; in a stage the same
    // flag shows this blocking panel instead.
    SetShown(stageDashBlockPanel, isOffOneHand);
    SoundManager* sound = SoundManager::instance;
    if (sound) sound->SetStageVolume();
    if (!withMusic || !sound) return;
    // The mode can be unset. It then differs from Event_Boss, so the ordinary stage music is
    // chosen, with chapter 0 if no chapter is set either.
    if (StageModeHooks::gameMode() == GameMode::Event_Boss) {
        sound->ChangeBGMClip(SoundManager::kMusicEventBoss);
    } else {
        sound->ChangeBGMClip(SoundManager::kMusicStage, StageModeHooks::chapterIdx().value_or(0));
    }
}

void OptionManager::ShowStageSwitches() {
    ShowStageSwitch(kStageVibration, !isOffVibrate);
    ShowStageSwitch(kStageEffects, !isMuteFBX);
    ShowStageSwitch(kStageMusic, !isMuteBGM);
}

// A value in `sceneNumber` takes precedence over the scene that is really running, and each scene
// test in this class goes through here.
int32_t OptionManager::SceneNumber() const {
    return sceneNumber ? *sceneNumber : ScenesManager::CurrentSceneIdx();
}

// Decides whether a switch repaints the stage images. The list is not the one in
// SetDashSensitivity: 6 and 12 are only here, and 11 is only there, so a new stage scene has to be
// considered for both.
bool OptionManager::InStageScene() const {
    return IsOneOf(SceneNumber(), {1, 5, 6, 8, 10, 12, 14});
}

// ---- images ----

void OptionManager::SetButtonImageOn(int32_t n) {
    // Each option has an "on" and an "off" button, and `n` is its index in six parallel lists.
    // Sprite 2 marks the chosen button and sprite 3 the other one, so both must be repainted
    // together or two buttons could look chosen.
    if (auto* check = At(onButtonCheckImages, n)) check->SetActive(true);
    if (auto* image = At(onButtonBackgroundImages, n)) image->sprite = button_images[2];
    if (auto* image = At(onCheckBackgroundImages, n)) image->color = onBackgroundColor.ToColor();
    if (auto* check = At(offButtonCheckImages, n)) check->SetActive(false);
    if (auto* image = At(offButtonBackgroundImages, n)) image->sprite = button_images[3];
    if (auto* image = At(offCheckBackgroundImages, n)) image->color = offBackgroundColor.ToColor();
}

// The mirror of SetButtonImageOn: the "off" button takes the check mark and sprite 2, and the "on"
// button takes sprite 3.
void OptionManager::SetButtonImgaeOff(int32_t n) {
    if (auto* check = At(offButtonCheckImages, n)) check->SetActive(true);
    if (auto* image = At(offButtonBackgroundImages, n)) image->sprite = button_images[2];
    if (auto* image = At(offCheckBackgroundImages, n)) image->color = onBackgroundColor.ToColor();
    if (auto* check = At(onButtonCheckImages, n)) check->SetActive(false);
    if (auto* image = At(onButtonBackgroundImages, n)) image->sprite = button_images[3];
    if (auto* image = At(onCheckBackgroundImages, n)) image->color = offBackgroundColor.ToColor();
}

// A stage option is a single toggle, so only one image changes: sprite 0 for on and sprite 1 for
// off. Its index belongs to the stage list, not to the lobby lists.
void OptionManager::SetButtonImageOn_Stage(int32_t n) {
    if (auto* image = At(stageOptionBackgroundImages, n)) image->sprite = button_images[0];
}

void OptionManager::SetButtonImgaeOff_Stage(int32_t n) {
    if (auto* image = At(stageOptionBackgroundImages, n)) image->sprite = button_images[1];
}

// Repaints the whole row, so the earlier choice is cleared without being remembered. A number
// outside the list leaves no language marked.
void OptionManager::SetLanguageButtonImage(int32_t n) {
    for (int32_t i = 0; i < static_cast<int32_t>(languageBackgroundImages.size()); ++i) {
        if (auto* image = At(languageBackgroundImages, i)) image->sprite = button_images[i == n ? 2 : 3];
    }
}

// `on` is the state of the feature, the opposite of the stored flag: a player with IsOffPush at 1
// is shown with `on` false.
void OptionManager::ShowSwitch(int32_t n, bool on) {
    if (on) {
        SetButtonImageOn(n);
    } else {
        SetButtonImgaeOff(n);
    }
}

void OptionManager::ShowStageSwitch(int32_t n, bool on) {
    if (on) {
        SetButtonImageOn_Stage(n);
    } else {
        SetButtonImgaeOff_Stage(n);
    }
}

// A muted channel locks its slider and greys it; the volume is kept and applies again once the
// sound is switched on.
void OptionManager::SetSliderState(const engine::Ref<engine::Slider>& slider,
                                   const engine::Ref<engine::Image>& image, bool on) {
    if (slider) slider->interactable = on;
    if (image) image->color = on ? engine::Color::white : kGrey;
}

// The two panels exclude each other: dash sensitivity with one-hand mode on, the choice of button
// side with it off.
void OptionManager::ShowHandPanels() {
    SetShown(dashSensPanel, !isOffOneHand);
    SetShown(leftRightButtonPanel, isOffOneHand);
}

// Passes on all three flags at once, so a setter has to change its own field before calling this.
void OptionManager::PublishSoundSwitches() const {
    SoundSwitches::Publish(isMuteBGM, isMuteFBX, isMuteVoice);
}

// ---- switches ----

void OptionManager::SetVibrate(bool off) {
    // The other switch setters follow the same order: field, stored value, effect, then the images
    // of the scene that is running. In a scene that is neither a stage nor the lobby nothing is
    // repainted.
    isOffVibrate = off;
    engine::PlayerPrefs::SetInt("IsOffVibrate", off ? 1 : 0);
    if (InStageScene()) {
        ShowStageSwitch(kStageVibration, !off);
    } else if (SceneNumber() == ScenesManager::kLobby) {
        ShowSwitch(kVibration, !off);
    }
}

void OptionManager::SetLowFrame(bool low) {
    isLowFrame = low;
    engine::PlayerPrefs::SetInt("IsLowFrame", low ? 1 : 0);
    engine::Application::SetTargetFrameRate(low ? kLowFrameRate : kHighFrameRate);
    if (SceneNumber() == ScenesManager::kLobby) ShowSwitch(kFrameRate, !low);
}

void OptionManager::SetMuteBGM(bool mute) {
    isMuteBGM = mute;
    engine::PlayerPrefs::SetInt("IsMuteBGM", mute ? 1 : 0);
    // Published before the sound manager is told to apply the option, so code that reads the
    // switches meanwhile finds the new value.
    PublishSoundSwitches();
    if (SoundManager::instance) SoundManager::instance->ApplyMutyBGMOption();
    if (InStageScene()) {
        ShowStageSwitch(kStageMusic, !mute);
    } else if (SceneNumber() == ScenesManager::kLobby) {
        ShowSwitch(kMusic, !mute);
        SetSliderState(bgmSlider, bgmSliderImage, !mute);
    }
}

// Unlike the music switch, this makes no direct call to the sound manager; publishing the flags is
// what passes the change on.
void OptionManager::SetMuteFBX(bool mute) {
    isMuteFBX = mute;
    engine::PlayerPrefs::SetInt("IsMuteFBX", mute ? 1 : 0);
    PublishSoundSwitches();
    if (InStageScene()) {
        ShowStageSwitch(kStageEffects, !mute);
    } else if (SceneNumber() == ScenesManager::kLobby) {
        ShowSwitch(kEffects, !mute);
        SetSliderState(fbxSlider, fbxSliderImage, !mute);
    }
}

void OptionManager::SetPush(bool off) {
    isOffPush = off;
    engine::PlayerPrefs::SetInt("IsOffPush", off ? 1 : 0);
    // The sense turns round here: `off` is the stored flag, while ApplyPushTopics wants to know
    // whether pushes are on.
    ApplyPushTopics(!off);
    if (SceneNumber() == ScenesManager::kLobby) ShowSwitch(kPush, !off);
}

// In a stage only the field and the stored value change; the blocking panel there is set when
// StartStage runs.
void OptionManager::SetOneHand(bool off) {
    isOffOneHand = off;
    engine::PlayerPrefs::SetInt("IsOffOneHand", off ? 1 : 0);
    if (SceneNumber() == ScenesManager::kLobby) {
        ShowSwitch(kOneHand, !off);
        ShowHandPanels();
    }
}

void OptionManager::SetMuteVoice(bool mute) {
    isMuteVoice = mute;
    engine::PlayerPrefs::SetInt("IsMuteVoice", mute ? 1 : 0);
    PublishSoundSwitches();
    if (SceneNumber() == ScenesManager::kLobby) {
        SetSliderState(voiceSlider, voiceSliderImage, !mute);
        ShowSwitch(kVoice, !mute);
    }
}

// The controls below are named after the feature, while the setters take the stored flag, so "On"
// passes false and "Off" passes true. The toggles serve the stage panel, where one button does
// both.
void OptionManager::TouchOnVibrationButton() {
    SetVibrate(false);
}
void OptionManager::TouchOffVibrationButton() {
    SetVibrate(true);
}
void OptionManager::TouchToggleVibrationButton() {
    SetVibrate(!isOffVibrate);
}
void OptionManager::TouchHighFrameButton() {
    SetLowFrame(false);
}
void OptionManager::TouchLowFrameButton() {
    SetLowFrame(true);
}
void OptionManager::TouchOnBGMButton() {
    SetMuteBGM(false);
}
void OptionManager::TouchOffBGMButton() {
    SetMuteBGM(true);
}
void OptionManager::TouchToggleBGMButton() {
    SetMuteBGM(!isMuteBGM);
}
void OptionManager::TouchOnFBXButton() {
    SetMuteFBX(false);
}
void OptionManager::TouchOffFBXButton() {
    SetMuteFBX(true);
}
void OptionManager::TouchTogleFBXButton() {
    SetMuteFBX(!isMuteFBX);
}
void OptionManager::TouchOnPushButton() {
    SetPush(false);
}
void OptionManager::TouchOffPushButton() {
    SetPush(true);
}
void OptionManager::TouchOnOneHandButton() {
    SetOneHand(false);
}
void OptionManager::TouchOffOneHandButton() {
    SetOneHand(true);
}
void OptionManager::TouchOnVoiceButton() {
    SetMuteVoice(false);
}
void OptionManager::TouchOffVoiceButton() {
    SetMuteVoice(true);
}

// This option and the three that follow have no common setter. Each pair writes the field, the
// stored value and the lobby image itself, so a change to one half of a pair belongs in the other
// half too.
void OptionManager::TouchOnCutSceneButton() {
    isOffCutScene = false;
    engine::PlayerPrefs::SetInt("IsOffCutScene", 0);
    if (SceneNumber() == ScenesManager::kLobby) ShowSwitch(kCutScene, true);
}
void OptionManager::TouchOffCutSceneButton() {
    isOffCutScene = true;
    engine::PlayerPrefs::SetInt("IsOffCutScene", 1);
    if (SceneNumber() == ScenesManager::kLobby) ShowSwitch(kCutScene, false);
}
void OptionManager::TouchOn3DModeButton() {
    isOff3DMode = false;
    engine::PlayerPrefs::SetInt("isOff3DMode", 0);
    if (SceneNumber() == ScenesManager::kLobby) ShowSwitch(k3DMode, true);
}
void OptionManager::TouchOff3DModeButton() {
    isOff3DMode = true;
    engine::PlayerPrefs::SetInt("isOff3DMode", 1);
    if (SceneNumber() == ScenesManager::kLobby) ShowSwitch(k3DMode, false);
}
// Left is the "on" half of the pair, hence `true` for the image although the stored flag becomes
// 0.
void OptionManager::TouchLeftButton() {
    isRightButton = false;
    engine::PlayerPrefs::SetInt("IsRightButton", 0);
    if (SceneNumber() == ScenesManager::kLobby) ShowSwitch(kButtonSide, true);
}
void OptionManager::TouchRightButton() {
    isRightButton = true;
    engine::PlayerPrefs::SetInt("IsRightButton", 1);
    if (SceneNumber() == ScenesManager::kLobby) ShowSwitch(kButtonSide, false);
}
void OptionManager::TouchOnSpineTouchButton() {
    isOffSpineTouch = false;
    engine::PlayerPrefs::SetInt("IsOffSpineTouch", 0);
    if (SceneNumber() == ScenesManager::kLobby) ShowSwitch(kSpineTouch, true);
}
void OptionManager::TouchOffSpineTouchButton() {
    isOffSpineTouch = true;
    engine::PlayerPrefs::SetInt("IsOffSpineTouch", 1);
    if (SceneNumber() == ScenesManager::kLobby) ShowSwitch(kSpineTouch, false);
}

// ---- volumes and dash ----

float OptionManager::GetVolume(int32_t slider) {
    switch (slider) {
        case kMusic:
            return StoredUnit("BGMVolume", kDefaultVolume);
        case kEffects:
            return StoredUnit("FBXVolume", kDefaultVolume);
        case kVoice:
            return StoredUnit("VoiceVolume", kDefaultVolume);
        default:
            return kDefaultVolume;
    }
}

// Takes the value from the slider, applies it and stores it. Without a slider the field's current
// value is used, so the field should have been loaded before this is called.
void OptionManager::SetVolume(int32_t slider) {
    SoundManager* sound = SoundManager::instance;
    switch (slider) {
        case kVoice:
            if (voiceSlider) voiceVolume = voiceSlider->value();
            // The voice volume goes through a hook and not to the sound manager; when no hero art
            // has filled the slot, only the stored value changes.
            OptionHooks::SetHeroVoiceVolume(voiceVolume);
            engine::PlayerPrefs::SetFloat("VoiceVolume", voiceVolume);
            break;
        case kEffects:
            if (fbxSlider) fbxVolume = fbxSlider->value();
            if (sound) sound->SetFBXVolume(fbxVolume);
            engine::PlayerPrefs::SetFloat("FBXVolume", fbxVolume);
            break;
        case kMusic:
            if (bgmSlider) bgmVolume = bgmSlider->value();
            if (sound) sound->SetBGMVolume(bgmVolume);
            engine::PlayerPrefs::SetFloat("BGMVolume", bgmVolume);
            break;
        default:
            break;
    }
}

float OptionManager::GetDashSensitivity() {
    // Writes the default on the first read, so the key exists from then on. A bad stored value is
    // corrected only in the result, not in the store.
    if (!engine::PlayerPrefs::HasKey("DashSens")) engine::PlayerPrefs::SetFloat("DashSens", kDefaultDashSens);
    return StoredUnit("DashSens", kDefaultDashSens);
}

void OptionManager::SetDashSensitivity() {
    if (dashSlider) dashSens = dashSlider->value();
    // Stored before the hook below is called, because the running joystick answers it by reading
    // the stored sensitivity again.
    engine::PlayerPrefs::SetFloat("DashSens", dashSens);
    // Only exactly zero greys the handle; 0.01 still shows it white.
    if (dashSliderHandle) dashSliderHandle->color = dashSens != 0.0f ? engine::Color::white : kGrey;
    // The hook needs both a game mode that is set and one of these scenes; elsewhere the new value
    // simply waits in the store.
    if (StageModeHooks::gameMode() && IsOneOf(SceneNumber(), {1, 5, 8, 10, 11, 14})) {
        OptionHooks::UpdateDashSens();
    }
}

// ---- push topics ----

const std::array<std::string_view, 9>& OptionManager::PushTopics() {
    // ApplyPushTopics walks this list and not the wanted one, so a topic returned by
    // SubscribedTopics must also stand here or it would never be subscribed.
    static const std::array<std::string_view, 9> topics{"push_kr", "push_jp",     "push_en",
                                                        "push_id", "push_ru",     "push_vn",
                                                        "push_cn", "push_en_all", "push_android"};
    return topics;
}

const std::array<std::string_view, 14>& OptionManager::PushOffTopics() {
    static const std::array<std::string_view, 14> topics{
        "push_kr",         "push_jp",         "push_en",         "push_id",         "push_ru",
        "push_vn",         "push_cn",         "push_en_all",     "push_kr_android", "push_jp_android",
        "push_en_android", "push_id_android", "push_ru_android", "push_vn_android"};
    return topics;
}

// Gives the topics for a stored language number. Numbers without a case of their own, unknown ones
// included, get the English set. Language 8, for example, gives push_ru, push_en_all and
// push_android, while 0, 1 and 3 leave out push_en_all.
std::vector<std::string_view> OptionManager::SubscribedTopics(int32_t language) {
    switch (language) {
        case 0:
            return {"push_kr", "push_android"};
        case 1:
            return {"push_jp", "push_android"};
        case 3:
            return {"push_cn", "push_android"};
        case 7:
            return {"push_id", "push_en_all", "push_android"};
        case 8:
            return {"push_ru", "push_en_all", "push_android"};
        case 11:
            return {"push_vn", "push_en_all", "push_android"};
        default:
            return {"push_en", "push_en_all", "push_android"};
    }
}

void OptionManager::ApplyPushTopics(bool pushOn) {
    engine::PushTopicService& push = engine::Platform::PushTopics();
    if (!pushOn) {
        for (std::string_view topic : PushOffTopics()) push.Unsubscribe(std::string(topic));
        return;
    }
    // Uses the stored language, not `languageIdx`, which may hold a choice the player has not
    // confirmed.
    const std::vector<std::string_view> wanted = SubscribedTopics(engine::PlayerPrefs::GetInt("Language", 0));
    // Topics that are not wanted are unsubscribed as well, so those of another language do not
    // linger. With language 0 two topics are subscribed and the other seven are dropped.
    for (std::string_view topic : PushTopics()) {
        if (std::find(wanted.begin(), wanted.end(), topic) != wanted.end()) {
            push.Subscribe(std::string(topic));
        } else {
            push.Unsubscribe(std::string(topic));
        }
    }
}

// ---- language ----

void OptionManager::TouchLanguageButton(int32_t language) {
    // Starts again from the stored language, which discards an earlier choice that was never
    // confirmed.
    languageIdx = engine::PlayerPrefs::GetInt("Language", 0);
    // Only the fourteen languages have buttons; another number would name no language code.
    if (!DataManager::LanguageCode(language)) return;
    if (language == languageIdx) return;
    // From here the field holds a pending choice; only TouchLanguageChangeButton stores it.
    languageIdx = language;
    // The question names the chosen language in that language, as its button does.
    if (languageChangeMent) {
        languageChangeMent->text =
            engine::Format(Text("UI_Language_Change_Ment"), Text("UI_Language_" + std::to_string(language)));
    }
    if (languageChangePanel) languageChangePanel->Open();
}

// Carries out the choice left by TouchLanguageButton. The language code and the stored number are
// both set before data and texts are loaded again, so the reload can find the new language. The
// game then goes back to the login scene.
void OptionManager::TouchLanguageChangeButton() {
    const std::optional<std::string_view> code = DataManager::LanguageCode(languageIdx);
    if (!code) return;
    if (DataManager::instance) DataManager::instance->csv_Lang = std::string(*code);
    engine::PlayerPrefs::SetInt("Language", languageIdx);
    if (DataManager::instance) DataManager::instance->InitAll(false);
    if (LocalizationService* texts = LocalizationService::Instance()) texts->Initialize();
    ChangeScene(ScenesManager::kLogin);
}

// ---- tabs and account tab ----

void OptionManager::TouchOptionButton(int32_t tab) {
    // A number outside 0 to 2 leaves the tabs as they are, but the question panel below is closed
    // in either case.
    if (tab >= 0 && tab <= 2) {
        for (int32_t i = 0; i < 3; ++i) {
            const bool selected = i == tab;
            if (auto* title = At(option_Category, i)) {
                title->color = selected ? kTitleColor : kTitleColor.WithAlpha(109.0f / 255.0f);
            }
            if (auto* background = At(option_Category_Panel, i)) {
                background->color = selected ? engine::Color::white : kGrey;
            }
            if (auto* content = At(option_Panel, i)) content->SetActive(selected);
        }
    }
    SetShown(question_panel, false);
}

void OptionManager::Init_Option_Panel() {
    const PlayerInfo* record = PlayerInfo::instance;
    // The nickname comes from the backend: escaped, so that no tag in it changes the label.
    if (nick_text) nick_text->text = record ? EscapeRichText(record->Record().userNickname) : std::string();
    // The format pads the number to nine digits: user 1234 is shown as 000001234, and a missing
    // record as nine zeros.
    if (user_index_text) user_index_text->text = engine::ToString(record ? record->Record().userID : 0, "D9");
    // Linking is offered only while the stored login kind is 2. A successful link stores another
    // kind, so the buttons stay locked the next time the panel is filled.
    const bool guest = engine::PlayerPrefs::GetInt("login_value", 0) == 2;
    if (link_google_btn) link_google_btn->interactable = guest;
    if (link_apple_btn) link_apple_btn->interactable = guest;
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    const bool flag0 = server && !server->serverFlags_2.empty() && server->serverFlags_2[0];
    if (flag0) {
        if (link_apple_btn) link_apple_btn->gameObject()->SetActive(false);
        SetShown(androidGroup, false);
        // These two are placed only when the flag is set; otherwise they keep the layout of the
        // scene.
        if (account_rt) account_rt->SetSizeDelta(engine::Vector2(860.0f, 772.0f));
        if (language_rt) language_rt->SetAnchoredPosition(engine::Vector2(0.0f, -920.0f));
    } else {
        SetShown(androidGroup, true);
    }
    SetShown(iosGroup, false);
}

// ---- account linking ----

void OptionManager::Link_Google() {
    // Nothing comes back here directly: the component answers through the two hooks set in Awake,
    // which open one of the confirm questions.
    if (GoogleManager::instance) GoogleManager::instance->LogIn_Google_Link();
}

// Two answers are awaited in turn, first the platform sign-in and then the server's check of the
// id, and the screen is tested again after each. A cancelled sign-in, or one without a user id,
// ends quietly.
void OptionManager::Link_Apple() {
    engine::Ref<OptionManager> self(this);
    engine::Platform::Apple().SignIn([self](const engine::SignInResult& result) {
        if (!self) return;
        if (result.credentialState != engine::AppleCredentialState::Authorized || result.userId.empty())
            return;
        ServerFunctionAccount* server = ServerFunctionAccount::instance;
        if (!server) return;
        const std::string id = result.userId;
        server->Login_Check(id, [self, id](const std::string& code) {
            if (!self) return;
            // "OK" means that the server already knows this id, so the player is asked about
            // overwriting; any other answer opens the plain question. Kind 4 is the login kind
            // stored for Apple.
            if (code == "OK") {
                self->Open_Link_Overwrite(id, 4);
            } else {
                self->Open_Link(id, 4);
            }
        });
    });
}

void OptionManager::Open_Link(const std::string& id, int32_t kind) {
    if (link_Confirm_Text) link_Confirm_Text->text = Text("Account_Link_Question");
    // Removes the warning that an earlier overwrite question may have left in the same panel.
    if (link_Confirm_Notice_Text) link_Confirm_Notice_Text->text.clear();
    if (link_Confirm) link_Confirm->Open();
    // The id, kind and overwrite choice wait in these fields until the player confirms and
    // Link_Server reads them.
    social_id = id;
    social_type = kind;
    isOverwrite = false;
}

// Uses the same panel and fields as Open_Link, but adds the warning text and sets the flag that
// tells the server to overwrite.
void OptionManager::Open_Link_Overwrite(const std::string& id, int32_t kind) {
    if (link_Confirm_Text) {
        link_Confirm_Text->text = PopupManager::ReplaceEscapedLineBreaks(Text("Account_Overwrite_Question"));
    }
    if (link_Confirm_Notice_Text) link_Confirm_Notice_Text->text = Text("Account_Overwrite_Warning2");
    if (link_Confirm) link_Confirm->Open();
    social_id = id;
    social_type = kind;
    isOverwrite = true;
}

void OptionManager::Link_Server() {
    ServerFunctionAccount* server = ServerFunctionAccount::instance;
    const int32_t guestIndex = PlayerInfo::instance ? PlayerInfo::instance->Record().userID : 0;
    engine::Ref<OptionManager> self(this);
    // Copied before the request, so the answer stores the id and kind that were sent even if
    // another question has changed the fields by then.
    const std::string id = social_id;
    const int32_t kind = social_type;
    if (server) {
        server->Login_Link(id, guestIndex, isOverwrite, [self, id, kind](const std::string& code) {
            if (!self) return;
            // On a refusal the stored login is not touched, and the player goes on with the
            // account used so far.
            if (code != "OK") {
                if (self->link_Result_Text) self->link_Result_Text->text = Text("Account_Link_Error");
                return;
            }
            if (self->link_Result_Text) self->link_Result_Text->text = Text("Account_Link_Result");
            // From here the next login uses the linked account. Kind and key belong together and
            // are written as a pair; kind 3 is Google, which is also noted under its own key.
            engine::PlayerPrefs::SetInt("login_value", kind);
            engine::PlayerPrefs::SetString("device_value", id);
            if (kind == 3) engine::PlayerPrefs::SetInt("was_google", 1);
            engine::PlayerPrefs::Save();
            // Locks the buttons at once, since Init_Option_Panel would do so only when the panel
            // is next filled.
            if (self->link_google_btn) self->link_google_btn->interactable = false;
            if (self->link_apple_btn) self->link_apple_btn->interactable = false;
            SignInGameService(2);
        });
    }
    // Runs without waiting for the answer: the panels change over as soon as the request is sent,
    // and the callback sets the result text when it comes.
    if (link_Confirm) link_Confirm->Close();
    if (link_Result) link_Result->FastOpen();
}

// ---- logout, deletion ----

void OptionManager::Logout() {
    // The local story position and the saved run are kept on the device and not per account, so
    // they are removed before another player can log in.
    if (engine::PlayerPrefs::HasKey("LocalStoryIdx")) engine::PlayerPrefs::DeleteKey("LocalStoryIdx");
    SavedRun::Delete();
    SignOut();
    // The record object goes too, so that the old player's data is not carried into the login
    // scene.
    if (PlayerInfo::instance) engine::Destroy(PlayerInfo::instance->gameObject());
    ChangeScene(ScenesManager::kLogin);
}

// Unlike Logout, this keeps the saved run and the player record, and it changes the scene only
// when the wait below has ended.
void OptionManager::Logout_TTTTT() {
    SignOut();
    signOutWait_ = StartCoroutine(TETETETETE3());
}

engine::Routine OptionManager::TETETETETE3() {
    // A developer tool: checks twice a second, and gives up waiting for the service after a minute.
    for (int32_t check = 0; check < 120; ++check) {
        co_await engine::WaitForSeconds(0.5f);
        if (!engine::Platform::GameService().IsAuthenticated()) break;
    }
    ChangeScene(ScenesManager::kLogin);
}

// Goes on to the ordinary logout only when the server confirms the deletion. "ERROR" shows a
// notice, which does not need the screen to exist; other answers do nothing.
void OptionManager::Delete_Account() {
    ServerFunctionAccount* server = ServerFunctionAccount::instance;
    if (!server) return;
    engine::Ref<OptionManager> self(this);
    server->Delete_Account([self](const std::string& code) {
        if (code == "OK") {
            if (self) self->Logout();
        } else if (code == "ERROR") {
            Notice("Coupon_Use_ERROR");
        }
    });
}

// ---- coupons ----

void OptionManager::Coupon_Use() {
    const std::string code = coupon_input ? coupon_input->text() : std::string();
    // Counted in UTF-16 units, not bytes: a Korean syllable counts as one although it takes three
    // bytes in UTF-8. Lengths from 2 to 20 are sent; anything else is refused without asking the
    // server.
    const int32_t length = engine::Utf16Length(code);
    if (length < 2 || length > 20) {
        if (coupon_input) coupon_input->SetText("");
        Notice("Coupon_Use_NO");
        return;
    }
    ServerFunctionAccount* server = ServerFunctionAccount::instance;
    const int32_t user = PlayerInfo::instance ? PlayerInfo::instance->Record().userID : 0;
    engine::Ref<OptionManager> self(this);
    if (server) {
        server->Coupon_Use(user, code, [self](const std::string& answer) {
            if (answer == "OK") {
                // The mailbox refresh and the closing of the panel need the screen, but the notice
                // appears even if the player has left it.
                if (self) {
                    OptionHooks::RefreshMail();
                    if (self->Coupon_Panel) self->Coupon_Panel->Close();
                }
                Notice("Coupon_Use_OK");
            } else if (answer == "NO") {
                Notice("Coupon_Use_NO");
            } else if (answer == "GOT") {
                Notice("Coupon_Use_GOT");
            } else {
                Notice("Coupon_Use_ERROR");
            }
        });
    }
    // The field is emptied as soon as the request is sent, so the same code is not sent again by a
    // second press.
    if (coupon_input) coupon_input->SetText("");
}

// ---- nickname ----

bool OptionManager::CheckingSpecialText(std::string_view text) {
    // True means the name is refused, the opposite of what the pattern test returns.
    return !HostInfo::MatchesPattern(text);
}

bool OptionManager::CheckingNoId(std::string_view text) {
    return HostInfo::ContainsBannedWord(text);
}

void OptionManager::Open_Nickname_Change() {
    if (nickname_input) nickname_input->SetText("");
    if (nickname_change_panel) nickname_change_panel->Open();
}

// The tests run in a fixed order and the first that holds picks the notice, so a long name with a
// banned word is told about the word. A name that passes has 2 to 8 UTF-16 units: 9 gives notice 3
// and 1 gives notice 4.
void OptionManager::Check_Nickname_Change() {
    const std::string name = nickname_input ? nickname_input->text() : std::string();
    const int32_t length = engine::Utf16Length(name);
    std::string_view refusal;
    if (CheckingSpecialText(name)) {
        refusal = "Login_Nickname_Notice_2";
    } else if (CheckingNoId(name)) {
        refusal = "Login_Nickname_Notice_5";
    } else if (length >= 9) {
        refusal = "Login_Nickname_Notice_3";
    } else if (length <= 1) {
        refusal = "Login_Nickname_Notice_4";
    }
    if (!refusal.empty()) {
        if (nickname_input) nickname_input->SetText("");
        Notice(refusal, true);
        return;
    }
    // Only the label gets the escaped form. The input field keeps the raw name, which
    // Server_Nickname_Change reads when the player confirms.
    if (nickname_new) nickname_new->text = EscapeRichText(name);
    if (nickname_change_check_panel) nickname_change_check_panel->Open();
}

// Sends the name still in the input field, so that field must not be cleared between the check and
// the confirmation.
void OptionManager::Server_Nickname_Change() {
    ServerFunctionAccount* server = ServerFunctionAccount::instance;
    if (!server) return;
    const std::string name = nickname_input ? nickname_input->text() : std::string();
    const int32_t user = PlayerInfo::instance ? PlayerInfo::instance->Record().userID : 0;
    engine::Ref<OptionManager> self(this);
    server->Change_Nickname(user, name, [self, name](const std::string& code) {
        if (!self) return;
        if (code == "OK") {
            // The record is changed before the hooks below run, so the rankings and the chat can
            // take the new name from it. The cost is taken from the local record only after the
            // server has agreed.
            if (PlayerInfo* record = PlayerInfo::instance) {
                record->SetNickname(name);
                record->UpdateRuby(-kNicknameCost, true);
            }
            if (self->nick_text) self->nick_text->text = EscapeRichText(name);
            OptionHooks::CheckMyTowerRanking();
            OptionHooks::CheckMyRaidRanking();
            OptionHooks::ReconnectChat();
            if (self->nickname_change_check_panel) self->nickname_change_check_panel->FastClose();
            if (self->nickname_change_panel) self->nickname_change_panel->FastClose();
            Notice("Nickname_OK");
        } else if (code == "EXIST" || code == "RUBY") {
            if (self->nickname_input) self->nickname_input->SetText("");
            if (self->nickname_change_check_panel) self->nickname_change_check_panel->FastClose();
            if (code == "EXIST") {
                Notice("Login_Add_Nickname", true);
            } else {
                Notice("Lobby_Ruby_Lack_Detail");
            }
        } else if (code == "ERROR") {
            if (self->nickname_change_check_panel) self->nickname_change_check_panel->FastClose();
            Notice("Coupon_Use_ERROR");
        }
    });
}

// ---- outside pages and scene buttons ----

std::optional<std::string> OptionManager::OutsidePage(int32_t link, std::string_view langCode) {
    struct Page {
        std::string_view key;
        std::string_view fallback;
    };
    // Each page is a settings key with a default address, so an address can be replaced by a
    // stored value. Links 0 and 2 depend on the language code; the others are the same for each
    // language.
    Page page;
    switch (link) {
        case 0:
            // The same settings as the privacy link of the sign-in screens.
            page = langCode == "KR" ? Page{GoogleManager::kPrivacyKrKey, GoogleManager::kDefaultPrivacyKr}
                                    : Page{GoogleManager::kPrivacyEnKey, GoogleManager::kDefaultPrivacyEn};
            break;
        case 1:
            page = {"Page_Maker", "https://www.rpgclient.example.com/"};
            break;
        case 2:
            if (langCode == "KR") {
                page = {"Page_Support_KR", "https://support.rpgclient.example.com/ko"};
            } else if (langCode == "JP") {
                page = {"Page_Support_JP", "https://support.rpgclient.example.com/ja"};
            } else {
                page = {"Page_Support_EN", "https://support.rpgclient.example.com/en"};
            }
            break;
        case 3:
            page = {"Page_Forum_KR", "https://forum.rpgclient.example.com/ko"};
            break;
        case 4:
            page = {"Page_Board", "https://board.rpgclient.example.com/"};
            break;
        case 5:
            page = {"Page_Social", "https://social.rpgclient.example.com/rpgclient"};
            break;
        default:
            // An unknown number gives no page, and Open_URL then opens nothing.
            return std::nullopt;
    }
    return engine::PlayerPrefs::GetString(page.key, page.fallback);
}

void OptionManager::Open_URL(int32_t link) {
    const std::string code = DataManager::instance ? DataManager::instance->csv_Lang : "EN";
    if (const std::optional<std::string> url = OutsidePage(link, code)) engine::Application::OpenURL(*url);
}

void OptionManager::Question_List() {
    if (question_panel) question_panel->SetActive(!question_panel->activeSelf());
}

void OptionManager::TARNHALL() {
    ChangeScene(ScenesManager::kCastle);
}

void OptionManager::LoadTutorial() {
    ChangeScene(ScenesManager::kTutorial);
}

void OptionManager::AppQuit() {
    engine::Application::Quit();
}

// Stores that the explanation was opened, which keeps StartLobby from showing the red marks again,
// and removes those on screen now.
void OptionManager::OpenOneHandExplain() {
    engine::PlayerPrefs::SetInt("OneHandExplain", 1);
    if (auto* mark = At(redHighlights, 0)) mark->SetActive(false);
    if (auto* mark = At(redHighlights, 1)) mark->SetActive(false);
}

// Changes only the stored values, where 0 means on, or the high frame rate. Fields, images and
// push topics keep their state until the keys are read or applied again.
void OptionManager::OnAllOptions() {
    for (std::string_view key : {"IsOffVibrate", "IsLowFrame", "IsMuteBGM", "IsMuteFBX", "IsOffPush"}) {
        engine::PlayerPrefs::SetInt(key, 0);
    }
}

// ---- shared ----

void OptionManager::Notice(std::string_view key, bool lineBreaks) {
    // `lineBreaks` is for texts whose line breaks are stored in escaped form; without it they are
    // shown as stored. With no popup manager the notice is dropped.
    PopupManager* popups = PopupManager::instance;
    if (!popups) return;
    const std::string text = Text(key);
    popups->Open_Notice_Panel(lineBreaks ? PopupManager::ReplaceEscapedLineBreaks(text) : text);
}

void OptionManager::ChangeScene(int32_t scene) {
    if (ScenesManager::instance) ScenesManager::instance->LoadScene(scene);
}
