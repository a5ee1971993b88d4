#include "content/scenes/options_panel.h"

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "content/scenes/control_labels.h"
#include "content/scenes/scene_parts.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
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

engine::RectTransform* RectOf(engine::GameObject* object) {
    return object->GetComponent<engine::RectTransform>();
}

void Place(engine::GameObject* object, engine::Vector2 at, engine::Vector2 size) {
    RectOf(object)->SetAnchoredPosition(at);
    RectOf(object)->SetSizeDelta(size);
}

engine::Text* CentredText(const std::string& name, engine::Transform* parent, std::string text,
                          int32_t size) {
    auto* label = Part<engine::Text>(name, parent);
    RectOf(label->gameObject())->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    RectOf(label->gameObject())->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    RectOf(label->gameObject())->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    label->text = std::move(text);
    label->fontSize = size;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = engine::Color(0.08f, 0.08f, 0.1f, 1.0f);
    label->raycastTarget = false;
    return label;
}

// Sets switch `n` of the lobby to its "on" (true) or "off" half, as that half's button does.
void TouchSwitch(OptionManager& options, int32_t n, bool on) {
    switch (n) {
        case OptionManager::kVibration:
            on ? options.TouchOnVibrationButton() : options.TouchOffVibrationButton();
            break;
        case OptionManager::kFrameRate:
            on ? options.TouchHighFrameButton() : options.TouchLowFrameButton();
            break;
        case OptionManager::kMusic:
            on ? options.TouchOnBGMButton() : options.TouchOffBGMButton();
            break;
        case OptionManager::kEffects:
            on ? options.TouchOnFBXButton() : options.TouchOffFBXButton();
            break;
        case OptionManager::kPush:
            on ? options.TouchOnPushButton() : options.TouchOffPushButton();
            break;
        case OptionManager::kCutScene:
            on ? options.TouchOnCutSceneButton() : options.TouchOffCutSceneButton();
            break;
        case OptionManager::k3DMode:
            on ? options.TouchOn3DModeButton() : options.TouchOff3DModeButton();
            break;
        case OptionManager::kOneHand:
            on ? options.TouchOnOneHandButton() : options.TouchOffOneHandButton();
            break;
        case OptionManager::kButtonSide:
            on ? options.TouchLeftButton() : options.TouchRightButton();
            break;
        case OptionManager::kSpineTouch:
            on ? options.TouchOnSpineTouchButton() : options.TouchOffSpineTouchButton();
            break;
        case OptionManager::kVoice:
            on ? options.TouchOnVoiceButton() : options.TouchOffVoiceButton();
            break;
        default:
            break;
    }
}

// The words on a switch's two halves: on and off, but high and low for the frame rate and left and right
// for the button side.
std::pair<const char*, const char*> HalfKeys(int32_t n) {
    if (n == OptionManager::kFrameRate) return {"UI_Option_High", "UI_Option_Low"};
    if (n == OptionManager::kButtonSide) return {"UI_Option_Left", "UI_Option_Right"};
    return {"UI_Option_On", "UI_Option_Off"};
}

// The settings tab's switches in two columns, each row its name and its two halves; the chosen half is lit
// (its check background in the switch's "on" colour and its check mark shown), and a tap on a half sets
// the switch to it. The volume sliders and the dash sensitivity lie under them, above the languages.
void LayOutSwitches(OptionManager& options) {
    const engine::Ref<OptionManager> ref(&options);
    for (int32_t n = 0; n < OptionManager::kSwitchCount; ++n) {
        const size_t s = static_cast<size_t>(n);
        engine::GameObject* onHalf = options.onButtonBackgroundImages[s]->gameObject();
        engine::GameObject* row = onHalf->transform()->parent()->gameObject();
        Place(row,
              engine::Vector2(n % 2 == 0 ? -250.0f : 250.0f, 700.0f - 120.0f * static_cast<float>(n / 2)),
              engine::Vector2(480.0f, 110.0f));
        engine::Text* name = Part<engine::Text>("Name", row->transform());
        Place(name->gameObject(), engine::Vector2(-110.0f, 0.0f), engine::Vector2(250.0f, 100.0f));
        name->text = TableText("UI_Option_Switch_" + std::to_string(n));
        name->fontSize = 28;
        name->resizeTextForBestFit = true;
        name->resizeTextMinSize = 18;
        name->resizeTextMaxSize = 28;
        name->alignment = engine::TextAnchor::MiddleLeft;
        name->raycastTarget = false;
        const auto [onKey, offKey] = HalfKeys(n);
        const struct {
            engine::Image* half;
            engine::Image* checkBackground;
            engine::GameObject* check;
            const char* key;
            bool on;
            float x;
        } halves[] = {{options.onButtonBackgroundImages[s].get(), options.onCheckBackgroundImages[s].get(),
                       options.onButtonCheckImages[s].get(), onKey, true, 75.0f},
                      {options.offButtonBackgroundImages[s].get(), options.offCheckBackgroundImages[s].get(),
                       options.offButtonCheckImages[s].get(), offKey, false, 185.0f}};
        for (const auto& h : halves) {
            engine::GameObject* half = h.half->gameObject();
            Place(half, engine::Vector2(h.x, 0.0f), engine::Vector2(104.0f, 84.0f));
            const bool on = h.on;
            half->AddComponent<engine::Button>()->onClick.AddListener([ref, n, on] {
                if (ref) TouchSwitch(*ref, n, on);
            });
            engine::GameObject* background = h.checkBackground->gameObject();
            RectOf(background)->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
            RectOf(background)->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
            RectOf(background)->SetSizeDelta(engine::Vector2(-8.0f, -8.0f));
            h.checkBackground->raycastTarget = false;
            engine::Text* word = CentredText("Label", half->transform(), TableText(h.key), 26);
            word->color = engine::Color(0.95f, 0.93f, 0.88f, 1.0f);
            // The check mark at the lit half's upper right corner.
            Place(h.check, engine::Vector2(38.0f, 28.0f), engine::Vector2(20.0f, 20.0f));
            auto* mark = h.check->AddComponent<engine::Image>();
            mark->color = engine::Color(0.45f, 0.9f, 0.45f, 1.0f);
            mark->raycastTarget = false;
            h.check->transform()->SetAsLastSibling();
        }
    }
    const struct {
        engine::GameObject* part;
        engine::Vector2 at;
    } kRest[] = {
        {options.bgmSlider->gameObject(), engine::Vector2(-250.0f, -10.0f)},
        {options.fbxSlider->gameObject(), engine::Vector2(250.0f, -10.0f)},
        {options.voiceSlider->gameObject(), engine::Vector2(-250.0f, -125.0f)},
        {options.dashSensPanel.get(), engine::Vector2(250.0f, -125.0f)},
        {options.leftRightButtonPanel.get(), engine::Vector2(250.0f, -125.0f)},
    };
    for (const auto& r : kRest) Place(r.part, r.at, engine::Vector2(440.0f, 60.0f));
    // Each volume slider says what it sets, above its bar.
    const struct {
        engine::Slider* slider;
        const char* key;
    } kCaptions[] = {{options.bgmSlider.get(), "UI_Option_Switch_2"},
                     {options.fbxSlider.get(), "UI_Option_Switch_3"},
                     {options.voiceSlider.get(), "UI_Option_Switch_10"},
                     {options.dashSlider.get(), "Stage_Dash_Button"}};
    for (const auto& c : kCaptions) {
        engine::Text* caption = Part<engine::Text>("Caption", c.slider->transform());
        Place(caption->gameObject(), engine::Vector2(0.0f, 52.0f), engine::Vector2(440.0f, 44.0f));
        caption->text = TableText(c.key);
        caption->fontSize = 28;
        caption->alignment = engine::TextAnchor::MiddleLeft;
        caption->color = engine::Color(0.95f, 0.93f, 0.88f, 1.0f);
        caption->raycastTarget = false;
    }
    Place(options.dashSlider->gameObject(), engine::Vector2::zero, engine::Vector2(440.0f, 60.0f));
    // Each slider's bar over the whole slider, the dash handle at its middle.
    for (engine::Image* bar :
         {options.bgmSliderImage.get(), options.fbxSliderImage.get(), options.voiceSliderImage.get()}) {
        RectOf(bar->gameObject())->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
        RectOf(bar->gameObject())->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
        RectOf(bar->gameObject())->SetSizeDelta(engine::Vector2(0.0f, -30.0f));
    }
    Place(options.dashSliderHandle->gameObject(), engine::Vector2::zero, engine::Vector2(40.0f, 60.0f));
    // The dash sensitivity's groove, under its handle.
    engine::Image* groove = Part<engine::Image>("Groove", options.dashSlider->transform());
    groove->transform()->SetAsFirstSibling();
    RectOf(groove->gameObject())->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    RectOf(groove->gameObject())->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    RectOf(groove->gameObject())->SetSizeDelta(engine::Vector2(0.0f, -30.0f));
    groove->color = engine::Color(0.35f, 0.38f, 0.48f, 1.0f);
    groove->raycastTarget = false;
}

// The account tab: the player's nickname and account number at the top, read at a phone's size, and the
// account's buttons under them in two columns, each in a place of its own.
void LayOutAccountTab(OptionManager& options) {
    engine::GameObject* account = options.account_rt->gameObject();
    Place(account, engine::Vector2(0.0f, 0.0f), engine::Vector2(1000.0f, 1560.0f));
    const struct {
        engine::Text* text;
        float y;
        int32_t size;
    } kLines[] = {{options.nick_text.get(), 680.0f, 40}, {options.user_index_text.get(), 600.0f, 32}};
    for (const auto& line : kLines) {
        Place(line.text->gameObject(), engine::Vector2(0.0f, line.y), engine::Vector2(900.0f, 70.0f));
        line.text->fontSize = line.size;
        line.text->alignment = engine::TextAnchor::MiddleCenter;
        line.text->color = engine::Color(0.95f, 0.93f, 0.88f, 1.0f);
        line.text->raycastTarget = false;
    }
    // The platform groups cover the tab, so that what they hold keeps its place in it.
    for (engine::GameObject* group : {options.androidGroup.get(), options.iosGroup.get()}) {
        RectOf(group)->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
        RectOf(group)->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
        RectOf(group)->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    }
    engine::GameObject* const kButtons[] = {options.link_google_btn->gameObject(),
                                            options.link_apple_btn->gameObject(),
                                            options.nickname_change_btn.get(),
                                            options.Coupon_Btn.get(),
                                            options.Cafe_Button.get(),
                                            options.reddit_btn.get(),
                                            options.twitter_btn.get(),
                                            options.kakao_Btn.get(),
                                            options.tutorialReplayPanel.get()};
    for (size_t b = 0; b < std::size(kButtons); ++b) {
        Place(kButtons[b],
              engine::Vector2(b % 2 == 0 ? -245.0f : 245.0f, 460.0f - 140.0f * static_cast<float>(b / 2)),
              engine::Vector2(460.0f, 110.0f));
    }
}

// The options screen as a player finds it: opened by the options button at the top bar's right end and
// closed by its close button (a group hides it, so that its holder keeps running), its three tab
// buttons along the top with their names, the settings tab's rows in a column and its fourteen language
// buttons in a grid, each with its language's name; a language button opens the change question, whose
// confirm button changes the language.
void LayOutOptionsScreen(OptionManager& options, engine::Transform* parent) {
    engine::GameObject* root = options.gameObject();
    Place(root, engine::Vector2(0.0f, 0.0f), engine::Vector2(1080.0f, 1920.0f));
    root->AddComponent<engine::Image>()->color = engine::Color(0.12f, 0.14f, 0.2f, 0.98f);
    auto* group = root->AddComponent<engine::CanvasGroup>();
    const auto show = [group](bool shown) {
        group->SetAlpha(shown ? 1.0f : 0.0f);
        group->blocksRaycasts = shown;
    };
    show(false);
    engine::GameObject* openButton = Node("Options Button", parent);
    // Wide enough for its label at full size.
    Place(openButton, engine::Vector2(440.0f, 800.0f), engine::Vector2(190.0f, 80.0f));
    openButton->AddComponent<engine::Image>();
    const engine::Ref<OptionManager> ref(&options);
    openButton->AddComponent<engine::Button>()->onClick.AddListener([ref, show] {
        if (!ref) return;
        ref->Init_Option_Panel();
        show(true);
    });
    engine::GameObject* closeButton = Node("Close Button", root->transform());
    Place(closeButton, engine::Vector2(450.0f, 880.0f), engine::Vector2(150.0f, 100.0f));
    closeButton->AddComponent<engine::Image>();
    closeButton->AddComponent<engine::Button>()->onClick.AddListener([show] { show(false); });

    for (int32_t tab = 0; tab < 3; ++tab) {
        const engine::Vector2 at(-340.0f + 340.0f * static_cast<float>(tab), 760.0f);
        engine::GameObject* background =
            options.option_Category_Panel[static_cast<size_t>(tab)]->gameObject();
        Place(background, at, engine::Vector2(320.0f, 100.0f));
        background->AddComponent<engine::Button>()->onClick.AddListener([ref, tab] {
            if (ref) ref->TouchOptionButton(tab);
        });
        engine::Text* title = options.option_Category[static_cast<size_t>(tab)].get();
        Place(title->gameObject(), at, engine::Vector2(300.0f, 90.0f));
        // The name is drawn over its tab's button.
        title->transform()->SetSiblingIndex(background->transform()->GetSiblingIndex() + 1);
        title->text = TableText("UI_Options_Tab_" + std::to_string(tab));
        title->fontSize = 34;
        title->alignment = engine::TextAnchor::MiddleCenter;
        title->color = engine::Color(0.08f, 0.08f, 0.1f, 1.0f);
        title->raycastTarget = false;
        engine::GameObject* content = options.option_Panel[static_cast<size_t>(tab)].get();
        Place(content, engine::Vector2(0.0f, -60.0f), engine::Vector2(1000.0f, 1560.0f));
    }

    // The languages in a grid at the foot of the settings tab, each named in its own language.
    engine::GameObject* languages = options.language_rt->gameObject();
    Place(languages, engine::Vector2(0.0f, -480.0f), engine::Vector2(1000.0f, 560.0f));
    for (int32_t language = 0; language < static_cast<int32_t>(options.languageBackgroundImages.size());
         ++language) {
        engine::GameObject* button =
            options.languageBackgroundImages[static_cast<size_t>(language)]->gameObject();
        const int32_t col = language % 4;
        const int32_t row = language / 4;
        Place(button,
              engine::Vector2(-375.0f + 250.0f * static_cast<float>(col),
                              210.0f - 140.0f * static_cast<float>(row)),
              engine::Vector2(230.0f, 110.0f));
        button->AddComponent<engine::Button>()->onClick.AddListener([ref, language] {
            if (ref) ref->TouchLanguageButton(language);
        });
        CentredText("Name", button->transform(), TableText("UI_Language_" + std::to_string(language)), 30);
    }
    LayOutSwitches(options);
    LayOutAccountTab(options);
    LayOutPage(options.option_Panel[0].get(), engine::Vector2(1000.0f, 1560.0f));
    // The sliders' bars have a picture (white when on, grey when muted), a soft tint without art.
    for (engine::Image* bar : {options.bgmSliderImage.get(), options.fbxSliderImage.get(),
                               options.voiceSliderImage.get(), options.dashSliderHandle.get()}) {
        if (bar) bar->sprite = engine::Sprite::Create("option_slider", 64.0f, 64.0f);
    }

    // The change question: its text and its confirm button.
    engine::Transform* change = options.languageChangePanel->transform();
    options.languageChangeMent = Part<engine::Text>("Ment", change);
    options.languageChangeMent->text = TableText("UI_Language_Change_Ment");
    Part<engine::Button>("Confirm Button", change)->onClick.AddListener([ref] {
        if (ref) ref->TouchLanguageChangeButton();
    });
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
    // The account tab's buttons: the community pages open in the browser, the coupon and nickname
    // buttons open their panels.
    {
        const engine::Ref<OptionManager> ref(options);
        const struct {
            engine::GameObject* control;
            std::function<void(OptionManager&)> tap;
        } kAccountButtons[] = {
            {options->Cafe_Button.get(), [](OptionManager& o) { o.Open_URL(3); }},
            {options->reddit_btn.get(), [](OptionManager& o) { o.Open_URL(4); }},
            {options->twitter_btn.get(), [](OptionManager& o) { o.Open_URL(5); }},
            {options->kakao_Btn.get(), [](OptionManager& o) { o.Open_URL(1); }},
            {options->Coupon_Btn.get(),
             [](OptionManager& o) {
                 if (o.Coupon_Panel) o.Coupon_Panel->Open();
             }},
            {options->nickname_change_btn.get(), [](OptionManager& o) { o.Open_Nickname_Change(); }},
        };
        for (const auto& b : kAccountButtons) {
            if (!b.control->GetComponent<engine::Image>()) b.control->AddComponent<engine::Image>();
            b.control->AddComponent<engine::Button>()->onClick.AddListener([ref, tap = b.tap] {
                if (ref) tap(*ref);
            });
        }
    }

    engine::GameObject* questions = Node("Question Panel", ui);
    questions->AddComponent<Questions>();
    questions->SetActive(false);
    options->question_panel = questions;
    LayOutOptionsScreen(*options, parent);
    return options;
}

}  // namespace content::scenes
