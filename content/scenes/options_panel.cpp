#include "content/scenes/options_panel.h"

#include <memory>
#include <string>

#include "content/scenes/scene_parts.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/account/options/option_manager.h"
#include "game/account/support/questions.h"

namespace content::scenes {

namespace {

engine::Slider* MakeSlider(const std::string& name, engine::Transform* parent) {
    auto* slider = Part<engine::Slider>(name, parent);
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(1.0f);
    return slider;
}

std::shared_ptr<engine::Sprite> ButtonSprite(const std::string& name) {
    return engine::Sprite::Create(name, 64.0f, 64.0f);
}

}  // namespace

OptionManager* BuildOptionsPanel(engine::Transform* parent, int32_t scene) {
    engine::GameObject* root = Node("Option Panel", parent);
    engine::Transform* ui = root->transform();
    auto* options = root->AddComponent<OptionManager>();
    options->sceneNumber = scene;

    options->button_images = {ButtonSprite("option_stage_on"), ButtonSprite("option_stage_off"),
                              ButtonSprite("option_selected"), ButtonSprite("option_unselected")};

    for (int32_t tab = 0; tab < 3; ++tab) {
        const std::string n = std::to_string(tab);
        options->option_Category.push_back(Part<engine::Text>("Tab Title " + n, ui));
        options->option_Category_Panel.push_back(Part<engine::Image>("Tab Background " + n, ui));
        engine::GameObject* content = Node("Tab Content " + n, ui);
        content->SetActive(tab == 0);
        options->option_Panel.push_back(content);
    }
    engine::Transform* settingsTab = options->option_Panel[0]->transform();
    engine::Transform* accountTab = options->option_Panel[1]->transform();

    for (int32_t s = 0; s < OptionManager::kSwitchCount; ++s) {
        engine::Transform* row = Node("Switch " + std::to_string(s), settingsTab)->transform();
        engine::Image* onHalf = Part<engine::Image>("On", row);
        engine::Image* offHalf = Part<engine::Image>("Off", row);
        options->onButtonBackgroundImages.push_back(onHalf);
        options->offButtonBackgroundImages.push_back(offHalf);
        options->onButtonCheckImages.push_back(Node("Check", onHalf->transform()));
        options->offButtonCheckImages.push_back(Node("Check", offHalf->transform()));
        options->onCheckBackgroundImages.push_back(
            Part<engine::Image>("Check Background", onHalf->transform()));
        options->offCheckBackgroundImages.push_back(
            Part<engine::Image>("Check Background", offHalf->transform()));
    }
    for (int32_t mark = 0; mark < 2; ++mark) {
        engine::GameObject* red = Node("Red Highlight " + std::to_string(mark), settingsTab);
        red->SetActive(false);
        options->redHighlights.push_back(red);
    }

    options->bgmSlider = MakeSlider("BGM Slider", settingsTab);
    options->bgmSliderImage = Part<engine::Image>("BGM Slider Image", options->bgmSlider->transform());
    options->fbxSlider = MakeSlider("FBX Slider", settingsTab);
    options->fbxSliderImage = Part<engine::Image>("FBX Slider Image", options->fbxSlider->transform());
    options->voiceSlider = MakeSlider("Voice Slider", settingsTab);
    options->voiceSliderImage = Part<engine::Image>("Voice Slider Image", options->voiceSlider->transform());
    options->dashSensPanel = Node("Dash Sens Panel", settingsTab);
    options->dashSlider = MakeSlider("Dash Slider", options->dashSensPanel->transform());
    options->dashSliderHandle = Part<engine::Image>("Handle", options->dashSlider->transform());
    options->leftRightButtonPanel = Node("Left Right Button Panel", settingsTab);

    options->bgmSlider->onValueChanged.AddListener(
        [options](float) { options->SetVolume(OptionManager::kMusic); });
    options->fbxSlider->onValueChanged.AddListener(
        [options](float) { options->SetVolume(OptionManager::kEffects); });
    options->voiceSlider->onValueChanged.AddListener(
        [options](float) { options->SetVolume(OptionManager::kVoice); });
    options->dashSlider->onValueChanged.AddListener([options](float) { options->SetDashSensitivity(); });

    options->language_rt = Node("Language Panel", settingsTab)->GetComponent<engine::RectTransform>();
    for (int32_t language = 0; language < 14; ++language) {
        options->languageBackgroundImages.push_back(
            Part<engine::Image>("Language " + std::to_string(language), options->language_rt->transform()));
    }
    options->languageChangePanel = MakePopup("Language Change Panel", parent);

    options->account_rt = Node("Account Panel", accountTab)->GetComponent<engine::RectTransform>();
    engine::Transform* account = options->account_rt->transform();
    options->nick_text = Part<engine::Text>("Nickname", account);
    options->user_index_text = Part<engine::Text>("User Index", account);
    options->androidGroup = Node("Android Group", account);
    options->iosGroup = Node("iOS Group", account);
    options->link_google_btn = Part<engine::Button>("Link Google", options->androidGroup->transform());
    options->link_apple_btn = Part<engine::Button>("Link Apple", account);
    options->link_Confirm = MakePopup("Link Confirm", parent);
    options->link_Confirm_Text = Part<engine::Text>("Question", options->link_Confirm->transform());
    options->link_Confirm_Notice_Text = Part<engine::Text>("Warning", options->link_Confirm->transform());
    options->link_Result = MakePopup("Link Result", parent);
    options->link_Result_Text = Part<engine::Text>("Result", options->link_Result->transform());

    options->Cafe_Button = Node("Cafe Button", account);
    options->reddit_btn = Node("Board Button", account);
    options->twitter_btn = Node("Social Button", account);
    options->kakao_Btn = Node("Channel Button", account);
    options->Coupon_Btn = Node("Coupon Button", account);
    options->Coupon_Panel = MakePopup("Coupon Panel", parent);
    options->coupon_input = Part<engine::InputField>("Coupon Input", options->Coupon_Panel->transform());
    options->nickname_change_btn = Node("Nickname Change Button", account);
    options->nickname_change_panel = MakePopup("Nickname Change Panel", parent);
    options->nickname_input =
        Part<engine::InputField>("Nickname Input", options->nickname_change_panel->transform());
    options->nickname_change_check_panel = MakePopup("Nickname Check Panel", parent);
    options->nickname_new =
        Part<engine::Text>("New Nickname", options->nickname_change_check_panel->transform());
    options->tutorialReplayPanel = Node("Tutorial Replay", account);

    engine::GameObject* questions = Node("Question Panel", ui);
    questions->AddComponent<Questions>();
    questions->SetActive(false);
    options->question_panel = questions;
    return options;
}

}  // namespace content::scenes
