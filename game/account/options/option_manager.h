#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/account/options/option_hooks.h"
#include "game/foundation/popups/popup_fade.h"

// The player's options and the options screen. Every scene that offers options holds one; it reads all
// switches from the stored settings when it is created and stores each change at once, so the next
// scene's holder starts from the same values. In the lobby it is the full screen (switches, volumes,
// dash sensitivity, languages, the account tab, coupons, nickname change, outside pages, the support
// list); in the stage scenes the pause panel's short form (vibration, effects, music, dash).
class OptionManager : public engine::Behaviour {
public:
    static OptionManager* instance;

    // Lobby switch numbers, for the "on" and "off" halves of each switch.
    static constexpr int32_t kSwitchCount = 11;
    static constexpr int32_t kVibration = 0;
    static constexpr int32_t kFrameRate = 1;
    static constexpr int32_t kMusic = 2;
    static constexpr int32_t kEffects = 3;
    static constexpr int32_t kPush = 4;
    static constexpr int32_t kCutScene = 5;
    static constexpr int32_t k3DMode = 6;
    static constexpr int32_t kOneHand = 7;
    static constexpr int32_t kButtonSide = 8;
    static constexpr int32_t kSpineTouch = 9;
    static constexpr int32_t kVoice = 10;
    // Stage switch numbers.
    static constexpr int32_t kStageVibration = 0;
    static constexpr int32_t kStageEffects = 1;
    static constexpr int32_t kStageMusic = 2;

    static constexpr float kDefaultVolume = 0.3f;
    static constexpr float kDefaultDashSens = 0.5f;
    static constexpr int32_t kHighFrameRate = 60;
    static constexpr int32_t kLowFrameRate = 45;
    static constexpr int32_t kNicknameCost = 500;

    // The scene this holder serves; unset: the scene flow's current scene.
    std::optional<int32_t> sceneNumber;
    std::vector<engine::Ref<engine::GameObject>> redHighlights;
    std::vector<engine::Ref<engine::Image>> onButtonBackgroundImages;
    std::vector<engine::Ref<engine::Image>> offButtonBackgroundImages;
    std::vector<engine::Ref<engine::GameObject>> onButtonCheckImages;
    std::vector<engine::Ref<engine::GameObject>> offButtonCheckImages;
    std::vector<engine::Ref<engine::Image>> onCheckBackgroundImages;
    std::vector<engine::Ref<engine::Image>> offCheckBackgroundImages;
    engine::Color32 onBackgroundColor{103, 72, 52, 255};
    engine::Color32 offBackgroundColor{67, 59, 59, 255};
    engine::Ref<engine::GameObject> dashSensPanel;
    engine::Ref<engine::GameObject> leftRightButtonPanel;
    engine::Ref<engine::Slider> bgmSlider;
    engine::Ref<engine::Slider> fbxSlider;
    engine::Ref<engine::Image> bgmSliderImage;
    engine::Ref<engine::Image> fbxSliderImage;
    engine::Ref<engine::Slider> dashSlider;
    engine::Ref<engine::Image> dashSliderHandle;
    engine::Ref<engine::Slider> voiceSlider;
    engine::Ref<engine::Image> voiceSliderImage;
    std::vector<engine::Ref<engine::Image>> languageBackgroundImages;

    bool isOffVibrate = false;
    bool isLowFrame = false;
    bool isMuteBGM = false;
    bool isMuteFBX = false;
    bool isOffPush = false;
    bool isOffCutScene = false;
    bool isOff3DMode = false;
    bool isOffOneHand = false;
    bool isRightButton = false;
    bool isOffSpineTouch = false;
    bool isMuteVoice = false;
    float bgmVolume = kDefaultVolume;
    float fbxVolume = kDefaultVolume;
    float dashSens = kDefaultDashSens;
    float voiceVolume = kDefaultVolume;
    int32_t languageIdx = 0;
    engine::Ref<PopupFade> languageChangePanel;
    // The change question's text, which names the language chosen.
    engine::Ref<engine::Text> languageChangeMent;
    std::vector<engine::Ref<engine::Image>> stageOptionBackgroundImages;
    engine::Ref<engine::GameObject> stageDashBlockPanel;
    engine::Ref<engine::GameObject> tutorialReplayPanel;
    // 0 stage switch on, 1 stage switch off, 2 selected half or language, 3 unselected.
    std::array<std::shared_ptr<engine::Sprite>, 4> button_images;
    engine::Ref<engine::Text> nick_text;
    engine::Ref<engine::Text> user_index_text;
    std::vector<engine::Ref<engine::Text>> option_Category;
    std::vector<engine::Ref<engine::Image>> option_Category_Panel;
    std::vector<engine::Ref<engine::GameObject>> option_Panel;
    engine::Ref<engine::Button> link_google_btn;
    engine::Ref<engine::Button> link_apple_btn;
    engine::Ref<engine::GameObject> androidGroup;
    engine::Ref<engine::GameObject> iosGroup;
    engine::Ref<engine::RectTransform> account_rt;
    engine::Ref<engine::RectTransform> language_rt;
    bool isOverwrite = false;
    std::string social_id;
    int32_t social_type = 0;
    engine::Ref<PopupFade> link_Confirm;
    engine::Ref<engine::Text> link_Confirm_Text;
    engine::Ref<engine::Text> link_Confirm_Notice_Text;
    engine::Ref<PopupFade> link_Result;
    engine::Ref<engine::Text> link_Result_Text;
    engine::Ref<engine::GameObject> Cafe_Button;
    engine::Ref<engine::GameObject> reddit_btn;
    engine::Ref<engine::GameObject> twitter_btn;
    engine::Ref<engine::GameObject> Coupon_Btn;
    engine::Ref<PopupFade> Coupon_Panel;
    engine::Ref<engine::InputField> coupon_input;
    engine::Ref<engine::GameObject> question_panel;
    engine::Ref<engine::GameObject> kakao_Btn;
    engine::Ref<engine::GameObject> nickname_change_btn;
    engine::Ref<PopupFade> nickname_change_panel;
    engine::Ref<PopupFade> nickname_change_check_panel;
    engine::Ref<engine::InputField> nickname_input;
    engine::Ref<engine::Text> nickname_new;

    // ---- screen operations ----
    void Init_Option_Panel();
    void TouchOptionButton(int32_t tab);

    void TouchOnVibrationButton();
    void TouchOffVibrationButton();
    void TouchToggleVibrationButton();
    void TouchHighFrameButton();
    void TouchLowFrameButton();
    void TouchOnBGMButton();
    void TouchOffBGMButton();
    void TouchToggleBGMButton();
    void TouchOnFBXButton();
    void TouchOffFBXButton();
    void TouchTogleFBXButton();
    void TouchOnPushButton();
    void TouchOffPushButton();
    void TouchOnCutSceneButton();
    void TouchOffCutSceneButton();
    void TouchOn3DModeButton();
    void TouchOff3DModeButton();
    void TouchOnOneHandButton();
    void TouchOffOneHandButton();
    void TouchLeftButton();
    void TouchRightButton();
    void TouchOnSpineTouchButton();
    void TouchOffSpineTouchButton();
    void TouchOnVoiceButton();
    void TouchOffVoiceButton();

    // Slider 2 music, 3 effects, 10 voice.
    void SetVolume(int32_t slider);
    static float GetVolume(int32_t slider);
    void SetDashSensitivity();
    static float GetDashSensitivity();

    void TouchLanguageButton(int32_t language);
    void TouchLanguageChangeButton();

    void Link_Google();
    void Link_Apple();
    void Open_Link(const std::string& id, int32_t kind);
    void Open_Link_Overwrite(const std::string& id, int32_t kind);
    void Link_Server();

    void Logout();
    void Logout_TTTTT();
    void Delete_Account();
    void Coupon_Use();
    void Open_Nickname_Change();
    void Check_Nickname_Change();
    void Server_Nickname_Change();
    // True when the text holds a character outside the nickname pattern.
    static bool CheckingSpecialText(std::string_view text);
    // True when the text holds a banned word.
    static bool CheckingNoId(std::string_view text);

    void Open_URL(int32_t link);
    void Question_List();
    void TARNHALL();
    void LoadTutorial();
    void AppQuit();
    void OpenOneHandExplain();
    void OnAllOptions();

    // ---- images ----
    void SetButtonImageOn(int32_t n);
    void SetButtonImgaeOff(int32_t n);
    void SetButtonImageOn_Stage(int32_t n);
    void SetButtonImgaeOff_Stage(int32_t n);
    void SetLanguageButtonImage(int32_t n);

    // The nine topics that push on walks through, in order, and the topics push off leaves.
    static const std::array<std::string_view, 9>& PushTopics();
    static const std::array<std::string_view, 14>& PushOffTopics();
    // The topics subscribed for a stored language number when push is on.
    static std::vector<std::string_view> SubscribedTopics(int32_t language);
    // Applies the push switch to the platform's topics for the stored language.
    static void ApplyPushTopics(bool pushOn);

    // Stored settings holding the outside pages, by link number, and their defaults.
    static std::optional<std::string> OutsidePage(int32_t link, std::string_view langCode);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int32_t SceneNumber() const;
    bool InStageScene() const;
    void ShowSwitch(int32_t n, bool on);
    void ShowStageSwitch(int32_t n, bool on);
    void SetSliderState(const engine::Ref<engine::Slider>& slider, const engine::Ref<engine::Image>& image,
                        bool on);
    void ShowHandPanels();
    void PublishSoundSwitches() const;
    void StartLobby();
    void StartStage(bool withMusic);
    void ShowStageSwitches();
    static void Notice(std::string_view key, bool lineBreaks = false);
    static void ChangeScene(int32_t scene);
    void SetVibrate(bool off);
    void SetLowFrame(bool low);
    void SetMuteBGM(bool mute);
    void SetMuteFBX(bool mute);
    void SetPush(bool off);
    void SetOneHand(bool off);
    void SetMuteVoice(bool mute);
    // The developer logout's wait for the game service to report no signed-in player.
    engine::Routine TETETETETE3();

    engine::CoroutineHandle signOutWait_;
};
