/*
 * Builds two sets of option controls, the lobby's full options screen and the short row in a run's
 * pause window, and wires both to an OptionManager. BuildOptionsPanel works in two passes: it
 * first creates the parts and stores them in the manager's fields, then the LayOut functions read
 * those fields to place, label and connect them, so a field has to be filled before its layout
 * runs. Taps go from a button's listener to a method of the manager or of a popup. The indices of
 * tabs, switches and languages are shared between the manager's lists, the text keys and the
 * listeners.
 */
#include "content/scenes/options_panel.h"

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "content/scenes/control_labels.h"
#include "content/scenes/scene_parts.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/text/format.h"
#include "engine/text/number_format.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/account/options/option_manager.h"
#include "game/account/record/player_info.h"
#include "game/account/support/questions.h"

namespace content::scenes {

namespace {

// A slider as a player finds it: a groove along it that takes the press and the drag, a bar filled from
// its left end up to the value and a handle at the value; the bar and the handle follow the value.
struct SliderParts {
    // The struct owns nothing: the three parts live in the scene, and the pointers only carry them
    // from MakeSlider to the builder, which stores the ones it needs in the manager.
    engine::Slider* slider = nullptr;
    engine::Image* fill = nullptr;
    engine::Image* handle = nullptr;
};

SliderParts MakeSlider(const std::string& name, engine::Transform* parent) {
    SliderParts parts;
    parts.slider = Part<engine::Slider>(name, parent);
    engine::Transform* at = parts.slider->transform();
    auto* groove = Part<engine::Image>("Background", at);
    Stretch(groove->gameObject());
    // The groove is stretched over the slider, so a size delta of -30 makes it 30 lower than the
    // slider itself: a slider 60 high gets a groove 30 high, while the handle keeps the full
    // height.
    groove->GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(0.0f, -30.0f));
    groove->color = engine::Color(0.35f, 0.38f, 0.48f, 1.0f);
    groove->raycastTarget = true;
    // The fill and the handle move inside areas inset by half the handle, so that the handle stays on
    // the groove at both ends.
    engine::GameObject* fillArea = Stretch(Node("Fill Area", at));
    // Forty less in width is twenty at each end, half of the 40 wide handle. A slider 440 wide
    // leaves 400 of travel, and at value 1 the handle's centre stops 20 short of the end, with its
    // edge on the groove's end.
    fillArea->GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(-40.0f, -30.0f));
    parts.fill = Part<engine::Image>("Fill", fillArea->transform());
    parts.fill->raycastTarget = false;
    auto* fillRect = parts.fill->GetComponent<engine::RectTransform>();
    // The 20 of extra width reaches past the value by 10, which is under the handle, so no gap
    // shows between the bar and the handle.
    fillRect->SetSizeDelta(engine::Vector2(20.0f, 0.0f));
    engine::GameObject* handleArea = Stretch(Node("Handle Slide Area", at));
    handleArea->GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(-40.0f, 0.0f));
    parts.handle = Part<engine::Image>("Handle", handleArea->transform());
    parts.handle->color = engine::Color(0.95f, 0.93f, 0.88f, 1.0f);
    // The handle and the groove both take presses, so a player can grab the handle or press
    // anywhere along the bar. The fill lies over the groove and lets presses through to it.
    parts.handle->raycastTarget = true;
    auto* handleRect = parts.handle->GetComponent<engine::RectTransform>();
    handleRect->SetSizeDelta(engine::Vector2(40.0f, 0.0f));
    parts.slider->fillRect = fillRect;
    parts.slider->handleRect = handleRect;
    parts.slider->targetGraphic = parts.handle;
    parts.slider->SetMinValue(0.0f);
    parts.slider->SetMaxValue(1.0f);
    // Runs once the rects and the range are set, so that the bar and the handle match the starting
    // value. The callers add their listeners after this function returns, so nothing done here
    // reaches the manager.
    parts.slider->UpdateVisuals();
    return parts;
}

std::shared_ptr<engine::Sprite> ButtonSprite(const std::string& name) {
    return engine::Sprite::Create(name, 64.0f, 64.0f);
}

// Callers use the result without a test, so the object must carry a RectTransform.
engine::RectTransform* RectOf(engine::GameObject* object) {
    return object->GetComponent<engine::RectTransform>();
}

// Sets the offset and the size but leaves the anchors alone. On an object stretched over its
// parent, `size` would be added to the parent's size instead of being the size itself.
void Place(engine::GameObject* object, engine::Vector2 at, engine::Vector2 size) {
    RectOf(object)->SetAnchoredPosition(at);
    RectOf(object)->SetSizeDelta(size);
}

// The label is stretched over its parent and so follows a later change of the button's size. The
// near-black colour suits a light button; callers with a dark one set a pale colour on the
// returned text.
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
    // The label covers the whole button, so it must leave the press to the button under it.
    label->raycastTarget = false;
    return label;
}

// Sets switch `n` of the lobby to its "on" (true) or "off" half, as that half's button does.
void TouchSwitch(OptionManager& options, int32_t n, bool on) {
    // For most switches `on` is plain, but for two it picks a side: true means the high frame rate
    // and the left button side. HalfKeys has to name the halves in the same sense, or a tap would
    // do the opposite of its word. A number without a case does nothing.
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
    // The first word goes on the half that passes true to TouchSwitch, the second on the half that
    // passes false.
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
        // The row is not stored in the manager; it is reached as the parent of the "on" half. That
        // half must therefore stay a direct child of its row.
        engine::GameObject* row = onHalf->transform()->parent()->gameObject();
        // Even numbers go left and odd ones right, with a new row every two. Switch 3 lands at x
        // 250 and y 700 - 120 * 1 = 580.
        Place(row,
              engine::Vector2(n % 2 == 0 ? -250.0f : 250.0f, 700.0f - 120.0f * static_cast<float>(n / 2)),
              engine::Vector2(480.0f, 110.0f));
        engine::Text* name = Part<engine::Text>("Name", row->transform());
        // The row is 480 wide, from -240 to 240 around its centre. The name takes -235 to 15, the
        // "on" half 23 to 127 and the "off" half 133 to 237, so a wider half would run into its
        // neighbour.
        Place(name->gameObject(), engine::Vector2(-110.0f, 0.0f), engine::Vector2(250.0f, 100.0f));
        name->text = TableText("UI_Option_Switch_" + std::to_string(n));
        name->fontSize = 28;
        // The translated names differ in length: a long one shrinks from 28 down to 18 to fit its
        // box.
        name->resizeTextForBestFit = true;
        name->resizeTextMinSize = 18;
        name->resizeTextMaxSize = 28;
        name->alignment = engine::TextAnchor::MiddleLeft;
        name->raycastTarget = false;
        const auto [onKey, offKey] = HalfKeys(n);
        // Both halves go through one loop, so that they cannot drift apart in size or wiring. They
        // differ in their parts, their word, the value sent on a tap and their x.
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
            // Copied out of `h` because the listener runs long after the local `halves` array is
            // gone; a captured reference to it would dangle.
            const bool on = h.on;
            half->AddComponent<engine::Button>()->onClick.AddListener([ref, n, on] {
                if (ref) TouchSwitch(*ref, n, on);
            });
            engine::GameObject* background = h.checkBackground->gameObject();
            // Stretched over the half less 8 in each direction, which leaves a rim of 4 of the
            // half's own picture around the lit part.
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
            // The builder makes the check before the check background, and the word was added just
            // now, so by order of creation the mark would be drawn beneath both. Moving it last
            // puts it on top.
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
        // The volume captions use the same keys as the names of switches 2, 3 and 10, so a slider
        // and the switch for its sound read alike in any language.
        const char* key;
    } kCaptions[] = {{options.bgmSlider.get(), "UI_Option_Switch_2"},
                     {options.fbxSlider.get(), "UI_Option_Switch_3"},
                     {options.voiceSlider.get(), "UI_Option_Switch_10"},
                     {options.dashSlider.get(), "Stage_Dash_Button"}};
    for (const auto& c : kCaptions) {
        engine::Text* caption = Part<engine::Text>("Caption", c.slider->transform());
        // A slider is 60 high, so its top is 30 above its centre. The caption's 44 centred at 52
        // runs from 30 to 74, resting on the slider without covering it. As a child it moves and
        // hides with the slider.
        Place(caption->gameObject(), engine::Vector2(0.0f, 52.0f), engine::Vector2(440.0f, 44.0f));
        caption->text = TableText(c.key);
        caption->fontSize = 28;
        caption->alignment = engine::TextAnchor::MiddleLeft;
        caption->color = engine::Color(0.95f, 0.93f, 0.88f, 1.0f);
        caption->raycastTarget = false;
    }
    // The position is relative to dashSensPanel, which already stands at the right place on the
    // tab, so the slider sits at its centre.
    Place(options.dashSlider->gameObject(), engine::Vector2::zero, engine::Vector2(440.0f, 60.0f));
}

// A popup's text at height `y`: wide, wrapped and read at a phone's size.
engine::Text* PopupText(engine::Text* text, std::string words, float y, int32_t size = 40,
                        float height = 220.0f, engine::Color colour = engine::Color::white) {
    // The placing and the colour are set whatever `words` holds. Empty words leave the present
    // text alone, which is how the manager's own fields, such as link_Confirm_Text or
    // nickname_new, are styled here without being written.
    PutText(text, engine::Vector2(0.0f, y), engine::Vector2(860.0f, height), size, colour);
    text->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    if (!words.empty()) text->text = std::move(words);
    return text;
}

// A popup's button at `at` saying the text of `key`, calling `tap`.
engine::GameObject* PopupButton(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                const char* key, std::function<void()> tap,
                                engine::Color colour = engine::Color(0.2f, 0.45f, 0.8f, 1.0f)) {
    // The buttons are 380 wide. Pairs are placed at x -210 and 210, so they reach from 20 to 400
    // on either side of the middle and leave a gap of 40 between them.
    engine::GameObject* control = Node(name, parent);
    Place(control, at, engine::Vector2(380.0f, 130.0f));
    control->AddComponent<engine::Image>()->color = colour;
    control->AddComponent<engine::Button>()->onClick.AddListener(std::move(tap));
    // The label comes back dark from CentredText, and white is set over it because the popup
    // buttons have strong colours.
    CentredText("Label", control->transform(), TableText(key), 40)->color = engine::Color::white;
    return control;
}

// The account's popups as a player meets them: the link question with its confirm and cancel, the link's
// result with its OK; the coupon panel with its field and confirm; the nickname panel with its field, what
// a change costs and its confirm, and the check panel naming the new nickname before the change is sent.
void LayOutAccountPopups(OptionManager& options) {
    // The popups are made under the screen's parent, not inside the options root, so their
    // listeners hold a Ref and test it at the tap instead of keeping a bare pointer to the
    // manager.
    const engine::Ref<OptionManager> ref(&options);
    const engine::Color kWarning(1.0f, 0.55f, 0.45f, 1.0f);
    const engine::Color kGold(0.95f, 0.75f, 0.25f, 1.0f);

    engine::Transform* link = options.link_Confirm->transform();
    PopupText(options.link_Confirm_Text.get(), "", 220.0f, 40, 300.0f);
    PopupText(options.link_Confirm_Notice_Text.get(), "", -30.0f, 34, 200.0f, kWarning);
    const engine::Ref<PopupFade> linkRef(options.link_Confirm.get());
    // Confirm only starts the link through the manager. The listener does not close the popup
    // itself, unlike Cancel, which closes it and touches nothing else.
    PopupButton("Confirm Button", link, engine::Vector2(-210.0f, -400.0f), "Login_Confirm_Button", [ref] {
        if (ref) ref->Link_Server();
    });
    PopupButton("Cancel Button", link, engine::Vector2(210.0f, -400.0f), "Login_Cancel_Button", [linkRef] {
        if (linkRef) linkRef->Close();
    });
    PopupText(options.link_Result_Text.get(), "", 150.0f, 40, 300.0f);
    const engine::Ref<PopupFade> resultRef(options.link_Result.get());
    PopupButton("Confirm Button", options.link_Result->transform(), engine::Vector2(0.0f, -400.0f),
                "UI_Confirm_Button", [resultRef] {
                    if (resultRef) resultRef->Close();
                });

    engine::Transform* coupon = options.Coupon_Panel->transform();
    PopupText(Part<engine::Text>("Title", coupon), TableText("UI_Coupon_Button"), 480.0f, 52, 100.0f);
    PopupText(Part<engine::Text>("Prompt", coupon), TableText("UI_Coupon_Prompt"), 280.0f, 40, 120.0f);
    MakeInputField(options.coupon_input->gameObject(), engine::Vector2(0.0f, 100.0f),
                   engine::Vector2(760.0f, 130.0f), TableText("UI_Coupon_Hint"));
    const engine::Ref<PopupFade> couponRef(options.Coupon_Panel.get());
    // The typed code is not passed along: Coupon_Use is a method of the manager, which holds the
    // field as coupon_input.
    PopupButton("Confirm Button", coupon, engine::Vector2(-210.0f, -400.0f), "Login_Confirm_Button", [ref] {
        if (ref) ref->Coupon_Use();
    });
    PopupButton("Cancel Button", coupon, engine::Vector2(210.0f, -400.0f), "Login_Cancel_Button",
                [couponRef] {
                    if (couponRef) couponRef->Close();
                });

    engine::Transform* nickname = options.nickname_change_panel->transform();
    PopupText(Part<engine::Text>("Title", nickname), TableText("UI_Nickname_Change_Button"), 480.0f, 52,
              100.0f);
    PopupText(Part<engine::Text>("Prompt", nickname), TableText("Login_Nickname_Prompt"), 300.0f, 40, 100.0f);
    MakeInputField(options.nickname_input->gameObject(), engine::Vector2(0.0f, 140.0f),
                   engine::Vector2(760.0f, 130.0f), TableText("Login_Nickname_Hint"));
    PopupText(Part<engine::Text>("Cost", nickname), TableText("UI_Nickname_Change_Cost"), -60.0f, 36, 140.0f,
              kGold);
    const engine::Ref<PopupFade> nicknameRef(options.nickname_change_panel.get());
    // The first of two steps. This confirm asks the manager to check the typed name, and the check
    // panel's confirm further down is the one that calls Server_Nickname_Change. Sending the
    // change from here would skip the question.
    PopupButton("Confirm Button", nickname, engine::Vector2(-210.0f, -400.0f), "Login_Confirm_Button", [ref] {
        if (ref) ref->Check_Nickname_Change();
    });
    PopupButton("Cancel Button", nickname, engine::Vector2(210.0f, -400.0f), "Login_Cancel_Button",
                [nicknameRef] {
                    if (nicknameRef) nicknameRef->Close();
                });

    engine::Transform* check = options.nickname_change_check_panel->transform();
    PopupText(Part<engine::Text>("Question", check), TableText("UI_Nickname_Change_Question"), 300.0f, 40,
              160.0f);
    // The new name's text is styled but left unwritten, since it is not known until the player has
    // typed one.
    PopupText(options.nickname_new.get(), "", 130.0f, 56, 100.0f, kGold);
    PopupText(Part<engine::Text>("Cost", check), TableText("UI_Nickname_Change_Cost"), -40.0f, 36, 140.0f);
    const engine::Ref<PopupFade> checkRef(options.nickname_change_check_panel.get());
    PopupButton("Confirm Button", check, engine::Vector2(-210.0f, -400.0f), "Login_Confirm_Button", [ref] {
        if (ref) ref->Server_Nickname_Change();
    });
    PopupButton("Cancel Button", check, engine::Vector2(210.0f, -400.0f), "Login_Cancel_Button", [checkRef] {
        if (checkRef) checkRef->Close();
    });
}

// The info tab: the game's version and the player's account number (what support asks for), and the
// outside pages: the privacy policy, the maker's site and the support page, each opened in the browser.
// The numbers are written when the screen opens (RefreshInfoTab), once the player record is known.
void LayOutInfoTab(OptionManager& options) {
    engine::Transform* info = options.option_Panel[2]->transform();
    const engine::Color kPale(0.95f, 0.93f, 0.88f, 1.0f);
    // RefreshInfoTab finds this line and the next by their object names. If a name changes here
    // and not there, Find returns null and the line is left unwritten, with no error.
    PutText(Part<engine::Text>("Version", info), engine::Vector2(0.0f, 640.0f),
            engine::Vector2(900.0f, 70.0f), 36, kPale);
    PutText(Part<engine::Text>("Account Number", info), engine::Vector2(0.0f, 560.0f),
            engine::Vector2(900.0f, 70.0f), 36, kPale);
    const engine::Ref<OptionManager> ref(&options);
    const struct {
        const char* name;
        const char* key;
        // The number handed to Open_URL. This tab uses 0 to 2 and the community buttons of the
        // account tab use 3 to 5, so the numbers must stay distinct across both tables.
        int32_t link;
    } kPages[] = {{"Privacy Policy Button", "UI_Privacy_Policy_Button", 0},
                  {"Website Button", "UI_Maker_Site_Button", 1},
                  {"Support Page Button", "UI_Support_Page_Button", 2}};
    for (size_t i = 0; i < std::size(kPages); ++i) {
        engine::GameObject* control = Node(kPages[i].name, info);
        // The three buttons stand at y 400, 260 and 120. The next step of 140 would be -20, and
        // that is where LayOutSupportList puts its own button, so a fourth page here would cover
        // it.
        Place(control, engine::Vector2(0.0f, 400.0f - 140.0f * static_cast<float>(i)),
              engine::Vector2(560.0f, 110.0f));
        control->AddComponent<engine::Image>();
        // The link number is copied into the listener, as kPages ends with this function.
        control->AddComponent<engine::Button>()->onClick.AddListener([ref, link = kPages[i].link] {
            if (ref) ref->Open_URL(link);
        });
        CentredText("Label", control->transform(), TableText(kPages[i].key), 30);
    }
}

// The support inquiry list on the info tab: its button under the outside pages shows or hides the list,
// and the list holds one button a category, each composing that category's mail for the device's mail
// application. The list is a child of the tab, so leaving the tab takes it away with it.
void LayOutSupportList(OptionManager& options) {
    engine::Transform* info = options.option_Panel[2]->transform();
    const engine::Ref<OptionManager> ref(&options);
    engine::GameObject* open = Node("Support Button", info);
    Place(open, engine::Vector2(0.0f, -20.0f), engine::Vector2(560.0f, 110.0f));
    open->AddComponent<engine::Image>();
    open->AddComponent<engine::Button>()->onClick.AddListener([ref] {
        if (ref) ref->Question_List();
    });
    CentredText("Label", open->transform(), TableText("UI_Support_Inquiry_Button"), 30);

    engine::GameObject* list = Node("Question Panel", info);
    // The list is 440 high around y -330, so its top is at -110, below the lower edge of the
    // button that opens it at -75.
    Place(list, engine::Vector2(0.0f, -330.0f), engine::Vector2(1000.0f, 440.0f));
    list->AddComponent<engine::Image>()->color = engine::Color(0.12f, 0.13f, 0.17f, 0.95f);
    auto* questions = list->AddComponent<Questions>();
    const engine::Ref<Questions> asked(questions);
    const struct {
        const char* name;
        const char* key;
        // A pointer to the method to call on the tap, so that one loop can wire all the
        // categories. The methods must take no arguments and return nothing.
        void (Questions::*click)();
    } kCategories[] = {
        {"Error Button", "UI_Support_Error", &Questions::Click_Error},
        {"Account Button", "UI_Support_Account", &Questions::Click_Account},
        {"Cash Button", "UI_Support_Cash", &Questions::Click_Cash},
        {"Etc Button", "UI_Support_Etc", &Questions::Click_Etc},
        {"Review Button", "UI_Support_Review", &Questions::Click_Review_Mail},
        {"Ban Button", "UI_Support_Ban", &Questions::Click_Ban},
    };
    for (size_t i = 0; i < std::size(kCategories); ++i) {
        engine::GameObject* control = Node(kCategories[i].name, list->transform());
        // Two columns in steps of 140: category 3 goes to x 245 and y 140 - 140 * 1 = 0. The six
        // buttons fill three rows from 140 to -140; a fourth row would stand at -280, outside the
        // list's 440 of height.
        Place(control,
              engine::Vector2(i % 2 == 0 ? -245.0f : 245.0f, 140.0f - 140.0f * static_cast<float>(i / 2)),
              engine::Vector2(460.0f, 110.0f));
        control->AddComponent<engine::Image>();
        control->AddComponent<engine::Button>()->onClick.AddListener([asked, click = kCategories[i].click] {
            if (asked) (asked.get()->*click)();
        });
        CentredText("Label", control->transform(), TableText(kCategories[i].key), 30);
    }
    // The list starts hidden, after its parts are made. The stored object also serves the account
    // tab, whose channel button takes the Questions component from it.
    list->SetActive(false);
    options.question_panel = list;
}

// Called at each opening of the screen, before it is shown. The texts come from the table with a
// place for the value, so the word order stays with the translation.
void RefreshInfoTab(OptionManager& options) {
    engine::Transform* info = options.option_Panel[2]->transform();
    // Without a player record the number is 0, so the line can still be written.
    const int32_t user = PlayerInfo::instance ? PlayerInfo::instance->Record().userID : 0;
    if (engine::Transform* line = info->Find("Version")) {
        line->GetComponent<engine::Text>()->text =
            engine::Format(TableText("UI_Info_Version"), engine::Application::version());
    }
    if (engine::Transform* line = info->Find("Account Number")) {
        // D9 pads the number with zeros to at least nine digits: 1234 reads 000001234, and 0 reads
        // 000000000.
        line->GetComponent<engine::Text>()->text =
            engine::Format(TableText("UI_Info_Account"), engine::ToString(user, "D9"));
    }
}

// The account tab: the player's nickname and account number at the top, read at a phone's size, and the
// account's buttons under them in two columns, each in a place of its own.
void LayOutAccountTab(OptionManager& options) {
    engine::GameObject* account = options.account_rt->gameObject();
    // The panel has the same size as the tab's content and lies at its centre, so positions inside
    // it read like positions on the tab itself.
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
    // Alpha alone would leave an unseen screen that still swallows the taps meant for the lobby,
    // so the two are set together. The object itself is never switched off here.
    const auto show = [group](bool shown) {
        group->SetAlpha(shown ? 1.0f : 0.0f);
        group->blocksRaycasts = shown;
    };
    show(false);
    // The button hangs from the parent, not from the root: inside the root's canvas group it would
    // be hidden along with the closed screen and could not open it.
    engine::GameObject* openButton = Node("Options Button", parent);
    // Wide enough for its label at full size.
    Place(openButton, engine::Vector2(440.0f, 800.0f), engine::Vector2(190.0f, 80.0f));
    openButton->AddComponent<engine::Image>();
    const engine::Ref<OptionManager> ref(&options);
    openButton->AddComponent<engine::Button>()->onClick.AddListener([ref, show] {
        if (!ref) return;
        // The manager's state and the info lines are brought up to date first and the group is
        // shown last, so the player does not see the values of an earlier visit.
        ref->Init_Option_Panel();
        RefreshInfoTab(*ref);
        show(true);
    });
    engine::GameObject* closeButton = Node("Close Button", root->transform());
    Place(closeButton, engine::Vector2(450.0f, 880.0f), engine::Vector2(150.0f, 100.0f));
    closeButton->AddComponent<engine::Image>();
    closeButton->AddComponent<engine::Button>()->onClick.AddListener([show] { show(false); });

    for (int32_t tab = 0; tab < 3; ++tab) {
        // The tabs stand at x -340, 0 and 340. At 320 wide they leave gaps of 20 and together span
        // -500 to 500, the width of the content below them.
        const engine::Vector2 at(-340.0f + 340.0f * static_cast<float>(tab), 760.0f);
        engine::GameObject* background =
            options.option_Category_Panel[static_cast<size_t>(tab)]->gameObject();
        Place(background, at, engine::Vector2(320.0f, 100.0f));
        background->AddComponent<engine::Button>()->onClick.AddListener([ref, tab] {
            if (ref) ref->TouchOptionButton(tab);
        });
        engine::Text* title = options.option_Category[static_cast<size_t>(tab)].get();
        // The name is the tab button's label, drawn on it.
        title->transform()->SetParent(background->transform(), false);
        Place(title->gameObject(), engine::Vector2::zero, engine::Vector2(300.0f, 90.0f));
        title->text = TableText("UI_Options_Tab_" + std::to_string(tab));
        title->fontSize = 34;
        title->alignment = engine::TextAnchor::MiddleCenter;
        title->color = engine::Color(0.08f, 0.08f, 0.1f, 1.0f);
        title->raycastTarget = false;
        engine::GameObject* content = options.option_Panel[static_cast<size_t>(tab)].get();
        // The three contents take the same place, so just one of them should be active at a time;
        // the builder starts with the first.
        Place(content, engine::Vector2(0.0f, -60.0f), engine::Vector2(1000.0f, 1560.0f));
    }

    // The languages in a grid at the foot of the settings tab, each named in its own language.
    engine::GameObject* languages = options.language_rt->gameObject();
    Place(languages, engine::Vector2(0.0f, -480.0f), engine::Vector2(1000.0f, 560.0f));
    // The count comes from the list the builder filled, so the grid follows it. Four columns and
    // rows 140 apart fit sixteen buttons in the panel's 560 of height.
    for (int32_t language = 0; language < static_cast<int32_t>(options.languageBackgroundImages.size());
         ++language) {
        engine::GameObject* button =
            options.languageBackgroundImages[static_cast<size_t>(language)]->gameObject();
        const int32_t col = language % 4;
        const int32_t row = language / 4;
        // Language 13 is in row 13 / 4 = 3 and column 13 % 4 = 1, so it stands at x -375 + 250 =
        // -125 and y 210 - 420 = -210.
        Place(button,
              engine::Vector2(-375.0f + 250.0f * static_cast<float>(col),
                              210.0f - 140.0f * static_cast<float>(row)),
              engine::Vector2(230.0f, 110.0f));
        // The tap only passes on which language was chosen; the change itself waits for the
        // confirm button of the question, wired at the end of this function.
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
    // The text is made here and not in the builder, but it is stored in the manager like the other
    // parts. The popup it hangs from must exist by now.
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
    // The manager is added first and its fields are filled piece by piece below. Its parts have to
    // be complete before the layout calls at the end, which read the fields without testing most
    // of them.
    auto* options = root->AddComponent<OptionManager>();
    options->sceneNumber = scene;

    // Four pictures in a fixed order: on, off, selected, unselected. BuildStageOptions fills the
    // list in the same order, so a change has to be made in both.
    options->button_images = {ButtonSprite("option_stage_on"), ButtonSprite("option_stage_off"),
                              ButtonSprite("option_selected"), ButtonSprite("option_unselected")};

    for (int32_t tab = 0; tab < 3; ++tab) {
        const std::string n = std::to_string(tab);
        // The three lists grow together, so one index means the same tab in each of them, in the
        // key of its title and in the number passed to TouchOptionButton.
        options->option_Category.push_back(Part<engine::Text>("Tab Title " + n, ui));
        options->option_Category_Panel.push_back(Part<engine::Image>("Tab Background " + n, ui));
        engine::GameObject* content = Node("Tab Content " + n, ui);
        content->SetActive(tab == 0);
        options->option_Panel.push_back(content);
    }
    engine::Transform* settingsTab = options->option_Panel[0]->transform();
    engine::Transform* accountTab = options->option_Panel[1]->transform();

    // One pass fills six parallel lists, so index s is the same switch in each. The same number
    // picks the text key UI_Option_Switch_s and the case in TouchSwitch; skipping a push for one
    // switch would shift all those after it.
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

    // The volume sliders' bars are their images (white when on, grey when muted); the dash slider's
    // handle is its image (grey at 0, where the flick dash is off).
    const SliderParts bgm = MakeSlider("BGM Slider", settingsTab);
    // The three volume sliders store their fill as the image that the manager recolours, the dash
    // slider its handle.
    options->bgmSlider = bgm.slider;
    options->bgmSliderImage = bgm.fill;
    const SliderParts fbx = MakeSlider("FBX Slider", settingsTab);
    options->fbxSlider = fbx.slider;
    options->fbxSliderImage = fbx.fill;
    const SliderParts voice = MakeSlider("Voice Slider", settingsTab);
    options->voiceSlider = voice.slider;
    options->voiceSliderImage = voice.fill;
    options->dashSensPanel = Node("Dash Sens Panel", settingsTab);
    // The dash slider is made inside its panel, so switching the panel off takes the slider, its
    // caption and its handle with it.
    const SliderParts dash = MakeSlider("Dash Slider", options->dashSensPanel->transform());
    options->dashSlider = dash.slider;
    options->dashSliderHandle = dash.handle;
    options->leftRightButtonPanel = Node("Left Right Button Panel", settingsTab);

    // The listeners drop the new value and say only which sound moved, with the same constants
    // that number the switches. They are added after the slider and its image are stored, so both
    // fields are set when the first change arrives.
    options->bgmSlider->onValueChanged.AddListener(
        [options](float) { options->SetVolume(OptionManager::kMusic); });
    options->fbxSlider->onValueChanged.AddListener(
        [options](float) { options->SetVolume(OptionManager::kEffects); });
    options->voiceSlider->onValueChanged.AddListener(
        [options](float) { options->SetVolume(OptionManager::kVoice); });
    options->dashSlider->onValueChanged.AddListener([options](float) { options->SetDashSensitivity(); });

    options->language_rt = Node("Language Panel", settingsTab)->GetComponent<engine::RectTransform>();
    // The index is the language's number, used again for the key UI_Language_n and in
    // TouchLanguageButton. Another language needs a higher count here and a text for its name; the
    // grid follows by itself.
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
    // The Google link belongs to the Android group and is hidden with it. The Apple link hangs
    // from the account panel directly, so switching either group does not touch it.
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
    engine::GameObject* signOut = Node("Sign Out Button", account);
    engine::GameObject* deleteAccount = Node("Delete Account Button", account);
    engine::GameObject* quit = Node("Quit Button", account);
    // These two popups have no field in the manager. The Refs made below are the only hold on them
    // here, shared by the button that opens each popup and the buttons inside it.
    PopupFade* deletePanel = MakePopup("Delete Account Panel", parent);
    PopupFade* quitPanel = MakePopup("Quit Panel", parent);

    // The account tab's buttons, each with its words: the platform links ask their question, the
    // nickname and coupon buttons open their panels, sign-out goes back to the login, the account's
    // deletion and the quit ask first, the tutorial replays and the community pages open in the
    // browser.
    const engine::Ref<OptionManager> ref(options);
    const engine::Ref<PopupFade> deleteRef(deletePanel);
    const engine::Ref<PopupFade> quitRef(quitPanel);
    const struct {
        engine::GameObject* control;
        const char* key;
        // Each entry is handed the manager at the tap, after the shared listener has tested its
        // Ref, so the entries need not test it again. The order of the table is the order on the
        // screen, left to right and then down.
        std::function<void(OptionManager&)> tap;
    } kAccountButtons[] = {
        {options->link_google_btn->gameObject(), "UI_Link_Google", [](OptionManager& o) { o.Link_Google(); }},
        {options->link_apple_btn->gameObject(), "UI_Link_Apple", [](OptionManager& o) { o.Link_Apple(); }},
        {options->nickname_change_btn.get(), "UI_Nickname_Change_Button",
         [](OptionManager& o) { o.Open_Nickname_Change(); }},
        {options->Coupon_Btn.get(), "UI_Coupon_Button",
         [](OptionManager& o) {
             // Cleared before opening, so that a code typed on an earlier visit is not waiting in
             // the field.
             if (o.coupon_input) o.coupon_input->SetText("");
             if (o.Coupon_Panel) o.Coupon_Panel->Open();
         }},
        {signOut, "Login_Logout_Button", [](OptionManager& o) { o.Logout(); }},
        {deleteAccount, "UI_Delete_Account_Button",
         [deleteRef](OptionManager&) {
             if (deleteRef) deleteRef->Open();
         }},
        {options->tutorialReplayPanel.get(), "UI_Tutorial_Replay_Button",
         [](OptionManager& o) { o.LoadTutorial(); }},
        {quit, "Login_Quit_Button",
         [quitRef](OptionManager&) {
             if (quitRef) quitRef->Open();
         }},
        {options->Cafe_Button.get(), "UI_Cafe_Button", [](OptionManager& o) { o.Open_URL(3); }},
        {options->reddit_btn.get(), "UI_Board_Button", [](OptionManager& o) { o.Open_URL(4); }},
        {options->twitter_btn.get(), "UI_Social_Button", [](OptionManager& o) { o.Open_URL(5); }},
        {options->kakao_Btn.get(), "UI_Channel_Button",
         [](OptionManager& o) {
             // The Questions component lives on the support list of the info tab, which is made
             // later, by LayOutSupportList. It is therefore looked up at the tap and not captured
             // now; without the list or the component the tap does nothing.
             if (!o.question_panel) return;
             if (auto* questions = o.question_panel->GetComponent<Questions>()) questions->Open_Kakao();
         }},
    };
    for (size_t b = 0; b < std::size(kAccountButtons); ++b) {
        engine::GameObject* control = kAccountButtons[b].control;
        // Button 5, the account's deletion, goes right in row 5 / 2 = 2, at y 460 - 280 = 180. The
        // twelve buttons fill six rows, the last at y -240.
        Place(control,
              engine::Vector2(b % 2 == 0 ? -245.0f : 245.0f, 460.0f - 140.0f * static_cast<float>(b / 2)),
              engine::Vector2(460.0f, 110.0f));
        // The link buttons were made with a Button and the others as bare objects, so the missing
        // pieces are added and an existing Button is reused. The image gives the button an area
        // that can be pressed.
        if (!control->GetComponent<engine::Image>()) control->AddComponent<engine::Image>();
        auto* button = control->GetComponent<engine::Button>();
        if (!button) button = control->AddComponent<engine::Button>();
        // The function is copied into the listener, as the table is local and ends with this
        // builder.
        button->onClick.AddListener([ref, tap = kAccountButtons[b].tap] {
            if (ref) tap(*ref);
        });
        CentredText("Label", control->transform(), TableText(kAccountButtons[b].key), 30);
    }
    // The deletion is for good, and the quit ends the game: each asks before it acts.
    const struct {
        PopupFade* panel;
        const char* question;
        const char* confirm;
        std::function<void(OptionManager&)> act;
    } kQuestions[] = {
        {deletePanel, "UI_Delete_Account_Question", "UI_Delete_Account_Button",
         [](OptionManager& o) { o.Delete_Account(); }},
        {quitPanel, "Login_Quit_Question", "Login_Quit_Button", [](OptionManager& o) { o.AppQuit(); }},
    };
    for (const auto& q : kQuestions) {
        PopupText(Part<engine::Text>("Question", q.panel->transform()), TableText(q.question), 150.0f);
        const engine::Ref<PopupFade> panel(q.panel);
        PopupButton(
            "Confirm Button", q.panel->transform(), engine::Vector2(-210.0f, -400.0f), q.confirm,
            [ref, panel, act = q.act] {
                // The popup is closed before the act runs, since signing off the account or
                // quitting may leave nothing to close afterwards. Each Ref is tested by itself, so
                // the act does not depend on the popup still being there.
                if (panel) panel->Close();
                if (ref) act(*ref);
            },
            engine::Color(0.75f, 0.25f, 0.25f, 1.0f));
        PopupButton("Cancel Button", q.panel->transform(), engine::Vector2(210.0f, -400.0f),
                    "Login_Cancel_Button", [panel] {
                        if (panel) panel->Close();
                    });
    }
    // The layouts come after the parts exist. The info tab's lines must be made before the first
    // opening, when RefreshInfoTab looks for them, and the last call wraps the finished tree in
    // the group that hides it.
    LayOutAccountPopups(*options);
    LayOutInfoTab(*options);

    LayOutSupportList(*options);
    LayOutOptionsScreen(*options, parent);
    return options;
}

// Fills only what the short row uses: the pictures, the three switch images, the dash slider with
// its handle, and the cover. The tabs, popups and language fields stay unset on this manager, so
// methods that need them do not belong on it.
OptionManager* BuildStageOptions(engine::Transform* window) {
    engine::GameObject* root = Node("Stage Options", window);
    // One row between the run's skills and the pause window's buttons.
    Place(root, engine::Vector2(0.0f, -318.0f), engine::Vector2(900.0f, 70.0f));
    auto* options = root->AddComponent<OptionManager>();
    options->button_images = {ButtonSprite("option_stage_on"), ButtonSprite("option_stage_off"),
                              ButtonSprite("option_selected"), ButtonSprite("option_unselected")};
    const engine::Ref<OptionManager> ref(options);
    // The three switches in a row, each named; its picture says on or off, and a tap turns it over.
    const struct {
        const char* key;
        // Each switch is one button that flips its state, unlike the two halves in the lobby, so
        // the table holds toggle methods. The keys are those of the lobby's switches, which keeps
        // the names the same in both places.
        void (OptionManager::*toggle)();
    } kSwitches[] = {{"UI_Option_Switch_0", &OptionManager::TouchToggleVibrationButton},
                     {"UI_Option_Switch_3", &OptionManager::TouchTogleFBXButton},
                     {"UI_Option_Switch_2", &OptionManager::TouchToggleBGMButton}};
    for (size_t i = 0; i < std::size(kSwitches); ++i) {
        auto* image = Part<engine::Image>("Switch " + std::to_string(i), root->transform());
        // The on and off pictures tint this colour apart.
        image->color = engine::Color(0.2f, 0.45f, 0.8f, 1.0f);
        // The switches stand at x -355, -165 and 25. At 180 wide the last one ends at 115, and the
        // slider at 300 begins at 160; a fourth switch would run into it.
        Place(image->gameObject(), engine::Vector2(-355.0f + 190.0f * static_cast<float>(i), 0.0f),
              engine::Vector2(180.0f, 66.0f));
        image->gameObject()->AddComponent<engine::Button>()->onClick.AddListener(
            [ref, toggle = kSwitches[i].toggle] {
                if (ref) ((*ref).*toggle)();
            });
        CentredText("Label", image->transform(), TableText(kSwitches[i].key), 26)->color =
            engine::Color::white;
        // Pushed in the order of the table, so an index in this list means vibration, effects and
        // music in that order, not the lobby's switch numbers.
        options->stageOptionBackgroundImages.push_back(image);
    }
    // The dash sensitivity under them, named above its bar; in the two-hand layout a cover lies over it
    // (the dash is a button there and takes no sensitivity).
    const SliderParts dash = MakeSlider("Dash Slider", root->transform());
    // With a height of 50 the groove comes out 20 high, thinner than in the lobby, where the
    // slider is 60 high.
    Place(dash.slider->gameObject(), engine::Vector2(300.0f, -8.0f), engine::Vector2(280.0f, 50.0f));
    dash.fill->color = engine::Color(0.55f, 0.7f, 0.95f, 1.0f);
    options->dashSlider = dash.slider;
    options->dashSliderHandle = dash.handle;
    engine::Text* caption = Part<engine::Text>("Caption", dash.slider->transform());
    PutText(caption, engine::Vector2(0.0f, 38.0f), engine::Vector2(280.0f, 30.0f), 26,
            engine::Color(0.95f, 0.93f, 0.88f, 1.0f), engine::TextAnchor::MiddleLeft);
    caption->text = TableText("Stage_Dash_Button");
    dash.slider->onValueChanged.AddListener([ref](float) {
        if (ref) ref->SetDashSensitivity();
    });
    // Made after the slider, so it is drawn over it and meets a press first. At 300 by 80 it
    // reaches past the slider on all sides.
    engine::GameObject* block = Node("Dash Block", root->transform());
    Place(block, engine::Vector2(300.0f, 0.0f), engine::Vector2(300.0f, 80.0f));
    auto* cover = block->AddComponent<engine::Image>();
    cover->color = engine::Color(0.1f, 0.1f, 0.14f, 0.85f);
    // This is what makes the cover work: it catches the press and the drag, so the slider beneath
    // cannot be moved while the cover is active.
    cover->raycastTarget = true;
    // Starts off, so the slider can be used until the manager, which gets the cover in
    // stageDashBlockPanel, switches it on.
    block->SetActive(false);
    options->stageDashBlockPanel = block;
    return options;
}

}  // namespace content::scenes
