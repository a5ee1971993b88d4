#include "content/scenes/scene_parts.h"

#include <functional>
#include <iostream>
#include <string>
#include <utility>

#include "content/scenes/control_labels.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/account/ads/ads_manager.h"
#include "game/account/backend/http_client.h"
#include "game/account/backend/server_loading_manager.h"
#include "game/account/login/google_manager.h"
#include "game/account/login/login_manager.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/scenes/ban_exit_panel.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/sound/sound_clip_table.h"

namespace content::scenes {

namespace {
constexpr float kBarWidth = 800.0f;
constexpr float kBarHeight = 50.0f;
// The title logos' sprites (the loading panel's and the login screen's) are named by this text key, so
// that without art they read as the game's logo in the player's language.
constexpr const char* kGameLogoKey = "Caption_Game_Logo";

engine::GameObject* Rect(const char* name, engine::Transform* parent) {
    return engine::GameObject::Create<engine::RectTransform>(name, parent);
}

SpineFigureLayer* Layer(const char* name, engine::Transform* parent) {
    return Rect(name, parent)->AddComponent<SpineFigureLayer>();
}

engine::RectTransform* RectOf(engine::GameObject* object) {
    return static_cast<engine::RectTransform*>(object->transform());
}

// A button of a popup at a place on the popup.
engine::Button* PopupButton(const char* name, engine::Transform* parent, engine::Vector2 at,
                            std::function<void()> click) {
    engine::GameObject* object = Rect(name, parent);
    RectOf(object)->SetSizeDelta(engine::Vector2(240.0f, 110.0f));
    RectOf(object)->SetAnchoredPosition(at);
    object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(click));
    return button;
}

// The scene flow manager with its loading panel and resume popup, on one object kept across scenes.
void BuildScenesManager() {
    engine::GameObject* root = Rect("ScenesManager", nullptr);
    auto* manager = root->AddComponent<ScenesManager>();

    // The loading panel covers the whole screen on its own canvas, over every scene's interface (the
    // manager's object is kept across scenes and is no canvas itself): the hero card and its line in the
    // middle, the bar with its percentage near the foot, the title logo at the top.
    engine::Canvas* loadingCanvas = engine::Canvas::CreateScreenCanvas("Loading Canvas", root->transform());
    loadingCanvas->sortingOrder = 110;
    engine::GameObject* panel = Rect("Loading Panel", loadingCanvas->transform());
    RectOf(panel)->SetAnchors(engine::Vector2::zero, engine::Vector2::one);
    RectOf(panel)->SetSizeDelta(engine::Vector2::zero);
    panel->AddComponent<engine::Image>()->color = engine::Color(0.09f, 0.1f, 0.14f, 1.0f);
    manager->LoadingPanel = panel;
    engine::GameObject* barFrame = Rect("Loading Bar", panel->transform());
    auto* frameRect = RectOf(barFrame);
    frameRect->SetSizeDelta(engine::Vector2(kBarWidth, kBarHeight));
    frameRect->SetAnchoredPosition(engine::Vector2(0.0f, -700.0f));
    barFrame->AddComponent<engine::Image>()->color = engine::Color(0.2f, 0.22f, 0.28f, 1.0f);
    manager->loadingBarParentRT = frameRect;
    engine::GameObject* fill = Rect("Fill", barFrame->transform());
    auto* fillRect = RectOf(fill);
    // The fill grows from the bar's left end as its width is set.
    fillRect->SetAnchors(engine::Vector2(0.0f, 0.5f), engine::Vector2(0.0f, 0.5f));
    fillRect->SetPivot(engine::Vector2(0.0f, 0.5f));
    fillRect->SetAnchoredPosition(engine::Vector2::zero);
    fillRect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    manager->loadingBarRT = fillRect;
    fill->AddComponent<engine::Image>()->color = engine::Color(0.95f, 0.75f, 0.25f, 1.0f);
    manager->loadingText = PutText(Part<engine::Text>("Loading Text", panel->transform()),
                                   engine::Vector2(0.0f, -780.0f), engine::Vector2(400.0f, 60.0f), 40);

    engine::GameObject* card = Rect("Hero Card", panel->transform());
    RectOf(card)->SetAnchoredPosition(engine::Vector2(0.0f, 200.0f));
    auto* cardRow = card->AddComponent<engine::HorizontalLayoutGroup>();
    cardRow->spacing = 16.0f;
    manager->layoutGroup = cardRow;
    manager->contentSizeFitter = card->AddComponent<engine::ContentSizeFitter>();
    manager->contentSizeFitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    manager->contentSizeFitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    manager->gradeImage = Rect("Grade", card->transform())->AddComponent<engine::Image>();
    for (size_t w = 0; w < manager->weaponTypeImages.size(); ++w) {
        engine::GameObject* icon = Rect("Weapon Type", card->transform());
        icon->AddComponent<engine::Image>();
        manager->weaponTypeImages[w] = icon;
    }
    manager->nameText = Rect("Name", card->transform())->AddComponent<engine::Text>();
    manager->nameText->fontSize = 40;
    manager->nameText->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    manager->nameText->raycastTarget = false;
    manager->explainText = PutText(Part<engine::Text>("Explain", panel->transform()),
                                   engine::Vector2(0.0f, 20.0f), engine::Vector2(900.0f, 240.0f), 36);

    engine::GameObject* leftLogo = Put(Rect("Left Logo", panel->transform()),
                                       engine::Vector2(-260.0f, 760.0f), engine::Vector2(460.0f, 230.0f));
    engine::GameObject* rightLogo = Put(Rect("Right Logo", panel->transform()),
                                        engine::Vector2(260.0f, 760.0f), engine::Vector2(460.0f, 230.0f));
    manager->leftLogo = leftLogo;
    manager->rightLogo = rightLogo;
    manager->leftLogoImage = leftLogo->AddComponent<engine::Image>();
    manager->rightLogoImage = rightLogo->AddComponent<engine::Image>();
    for (size_t l = 0; l < manager->logoSprites.size(); ++l) {
        manager->logoSprites[l] = engine::Sprite::Create(kGameLogoKey, 512.0f, 256.0f);
    }

    engine::GameObject* left = Rect("Left Spine", panel->transform());
    engine::GameObject* right = Rect("Right Spine", panel->transform());
    manager->leftSpineHolder = left;
    manager->rightSpineHolder = right;
    manager->leftSpineFront = Layer("Front", left->transform());
    manager->leftSpineBack = Layer("Back", left->transform());
    manager->rightSpineFront = Layer("Front", right->transform());
    manager->rightSpineBack = Layer("Back", right->transform());
    panel->SetActive(false);

    // The resume popup sits on its own screen canvas, over every scene's interface, since the manager's
    // object is kept across scenes. Its buttons resume the saved run or discard it; the back key
    // discards it too (the popup's close route 8).
    engine::Canvas* popupCanvas = engine::Canvas::CreateScreenCanvas("Restart Canvas", root->transform());
    popupCanvas->sortingOrder = 100;
    PopupFade* restart = MakePopup("Restart Panel", popupCanvas->transform(), 8);
    manager->RestartPanel = restart;
    // Modal over the scene it opens on: a tap beside its buttons reaches nothing under it.
    MakeModal(*restart->gameObject());
    engine::GameObject* message = Rect("Restart Text", restart->transform());
    RectOf(message)->SetSizeDelta(engine::Vector2(700.0f, 200.0f));
    RectOf(message)->SetAnchoredPosition(engine::Vector2(0.0f, 120.0f));
    auto* text = message->AddComponent<engine::Text>();
    text->raycastTarget = false;
    const engine::Ref<ScenesManager> scenes(manager);
    PopupButton("Resume Button", restart->transform(), engine::Vector2(-150.0f, -100.0f), [scenes] {
        if (scenes) scenes->RestartGame();
    });
    PopupButton("Discard Button", restart->transform(), engine::Vector2(150.0f, -100.0f), [scenes] {
        if (scenes) scenes->OffRestartGamePanel();
    });
    // Modal over whatever scene it opens on, its buttons saying what they do.
    MakeModal(*restart->gameObject());
    LabelControls(restart->transform());
}

// The text of `key` in the player's language.
std::string TextOf(const char* key) {
    LocalizationService* texts = MonoSingleton<LocalizationService>::Instance();
    return texts ? texts->GetTextByKey(key) : std::string();
}

// A label that pointers pass through, filling `size` at `at` in its parent.
engine::Text* Label(const char* name, engine::Transform* parent, engine::Vector2 at = engine::Vector2::zero,
                    engine::Vector2 size = engine::Vector2(800.0f, 110.0f), int32_t fontSize = 44) {
    engine::GameObject* object = Rect(name, parent);
    RectOf(object)->SetAnchoredPosition(at);
    RectOf(object)->SetSizeDelta(size);
    auto* text = object->AddComponent<engine::Text>();
    text->raycastTarget = false;
    text->fontSize = fontSize;
    text->alignment = engine::TextAnchor::MiddleCenter;
    return text;
}

// A label showing the text of `key`.
engine::Text* KeyLabel(const char* name, engine::Transform* parent, const char* key, engine::Vector2 at,
                       engine::Vector2 size, int32_t fontSize = 44) {
    engine::Text* text = Label(name, parent, at, size, fontSize);
    text->text = TextOf(key);
    return text;
}

constexpr engine::Vector2 kButtonSize{360.0f, 130.0f};
const engine::Color kButtonColor{0.2f, 0.45f, 0.8f, 1.0f};

// A control of `size` at `at` in its parent, with a face of `color` and, when `key` is given, its label.
engine::GameObject* Control(const char* name, engine::Transform* parent, engine::Vector2 at,
                            engine::Vector2 size, const char* key, engine::Color color = kButtonColor) {
    engine::GameObject* object = Rect(name, parent);
    engine::RectTransform* rect = RectOf(object);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    object->AddComponent<engine::Image>()->color = color;
    if (key) KeyLabel("Label", object->transform(), key, engine::Vector2::zero, size, 44);
    return object;
}

engine::GameObject* Button(const char* name, engine::Transform* parent, engine::Vector2 at,
                           engine::Vector2 size, const char* key, engine::Ref<LoginManager> login,
                           void (LoginManager::*operation)()) {
    engine::GameObject* object = Control(name, parent, at, size, key);
    object->AddComponent<engine::Button>()->onClick.AddListener([login, operation] {
        if (login) (login.get()->*operation)();
    });
    return object;
}

// One line of the terms: the whole row is the toggle, its box at the left and its text beside it.
engine::Toggle* TermsRow(const char* name, engine::Transform* parent, float y, const char* key) {
    engine::GameObject* row = Rect(name, parent);
    RectOf(row)->SetSizeDelta(engine::Vector2(840.0f, 130.0f));
    RectOf(row)->SetAnchoredPosition(engine::Vector2(0.0f, y));
    row->AddComponent<engine::Image>()->color = engine::Color(0.2f, 0.22f, 0.3f, 1.0f);
    engine::GameObject* box = Rect("Box", row->transform());
    RectOf(box)->SetSizeDelta(engine::Vector2(90.0f, 90.0f));
    RectOf(box)->SetAnchoredPosition(engine::Vector2(-350.0f, 0.0f));
    auto* boxImage = box->AddComponent<engine::Image>();
    boxImage->color = engine::Color(0.85f, 0.85f, 0.88f, 1.0f);
    boxImage->raycastTarget = false;
    engine::GameObject* check = Rect("Checkmark", box->transform());
    RectOf(check)->SetSizeDelta(engine::Vector2(60.0f, 60.0f));
    auto* checkImage = check->AddComponent<engine::Image>();
    checkImage->color = engine::Color(0.2f, 0.7f, 0.3f, 1.0f);
    checkImage->raycastTarget = false;
    engine::Text* text = KeyLabel("Label", row->transform(), key, engine::Vector2(60.0f, 0.0f),
                                  engine::Vector2(680.0f, 120.0f), 38);
    text->alignment = engine::TextAnchor::MiddleLeft;
    auto* toggle = row->AddComponent<engine::Toggle>();
    toggle->graphic = checkImage;
    return toggle;
}

// The login scene's canvas, panels and controls, wired to its controller, laid out on the 1080 x 1920
// screen: the title at the top, the sign-in buttons low in the middle, and the popups (terms, nickname,
// notices) as windows over them; the start panel replaces the sign-in buttons once signed in.
void BuildLoginUi() {
    engine::Canvas* canvas = engine::Canvas::CreateScreenCanvas("login_ui");
    engine::Transform* ui = canvas->transform();
    AddSceneServices(ui, true);

    auto* login = engine::GameObject::Create("LoginManager")->AddComponent<LoginManager>();
    const engine::Ref<LoginManager> ref(login);
    login->login_ui = canvas;

    engine::GameObject* logo = Rect("logoImage", ui);
    RectOf(logo)->SetAnchoredPosition(engine::Vector2(0.0f, 560.0f));
    RectOf(logo)->SetSizeDelta(engine::Vector2(760.0f, 380.0f));
    login->logoImage = logo->AddComponent<engine::Image>();
    login->logoImage->raycastTarget = false;
    // One title logo per language group; without art each reads as the game's logo (its sprite is named
    // by the caption's text key), never by its group's number.
    for (size_t l = 0; l < login->logoSprites.size(); ++l) {
        login->logoSprites[l] = engine::Sprite::Create(kGameLogoKey, 512.0f, 256.0f);
    }
    login->logoEffecs.push_back(Rect("logoEffect", logo->transform()));

    const engine::Vector2 wide(680.0f, 140.0f);
    engine::GameObject* start = Rect("login_Panel", ui);
    Button("Start_Button", start->transform(), engine::Vector2(0.0f, -460.0f), wide, "Login_Start_Button",
           ref, &LoginManager::Login);
    login->login_Panel = start;
    start->SetActive(false);

    engine::GameObject* back = Rect("sign_in_back", ui);
    RectOf(back)->SetAnchoredPosition(engine::Vector2(0.0f, -460.0f));
    login->sign_in_back = back;
    login->sign_in_guest = Button("sign_in_guest", ui, engine::Vector2(0.0f, -300.0f), wide,
                                  "Login_Guest_Button", ref, &LoginManager::SignInGuest);
    login->sign_in_google = Button("sign_in_google", ui, engine::Vector2(0.0f, -470.0f), wide,
                                   "Login_Google_Button", ref, &LoginManager::SignInGoogle);
    login->sign_in_Apple = Button("sign_in_Apple", ui, engine::Vector2(0.0f, -640.0f), wide,
                                  "Login_Apple_Button", ref, &LoginManager::SignInApple);
    login->sign_in_Apple_Eng = Button("sign_in_Apple_Eng", ui, engine::Vector2(0.0f, -640.0f), wide,
                                      "Login_Apple_Button", ref, &LoginManager::SignInApple);
    for (const auto& hidden : {login->sign_in_back, login->sign_in_guest, login->sign_in_google,
                               login->sign_in_Apple, login->sign_in_Apple_Eng}) {
        hidden->SetActive(false);
    }

    login->logout_button =
        Button("logout_button", ui, engine::Vector2(400.0f, 870.0f), engine::Vector2(240.0f, 100.0f),
               "Login_Logout_Button", ref, &LoginManager::LogOut_Btn);
    login->logout_button->SetActive(false);

    engine::GameObject* retry = Rect("server_retry_panel", ui);
    Button("Retry_Button", retry->transform(), engine::Vector2(0.0f, -460.0f), wide, "Login_Retry_Button",
           ref, &LoginManager::Version_Check);
    login->server_retry_panel = retry;
    retry->SetActive(false);

    // The terms: a title, each line of the terms with its box, the full text's button, then confirm and
    // cancel at the foot.
    PopupFade* agree = MakePopup("agree_panel", ui);
    login->agree_panel = agree;
    KeyLabel("Title", agree->transform(), "Login_Terms_Title", engine::Vector2(0.0f, 520.0f),
             engine::Vector2(860.0f, 120.0f), 56);
    KeyLabel("Explain", agree->transform(), "Login_Terms_Explain", engine::Vector2(0.0f, 340.0f),
             engine::Vector2(860.0f, 200.0f), 38);
    login->terms_Toggle_1 = TermsRow("terms_Toggle_1", agree->transform(), 120.0f, "Login_Terms_1");
    login->terms_Toggle_2 = TermsRow("terms_Toggle_2", agree->transform(), -40.0f, "Login_Terms_2");
    Button("Read_Button", agree->transform(), engine::Vector2(0.0f, -220.0f), engine::Vector2(560.0f, 110.0f),
           "Login_Terms_Read", ref, &LoginManager::OpenRead);
    Button("Confirm_Button", agree->transform(), engine::Vector2(-200.0f, -480.0f), kButtonSize,
           "Login_Confirm_Button", ref, &LoginManager::Check_Terms);
    Button("Cancel_Button", agree->transform(), engine::Vector2(200.0f, -480.0f), kButtonSize,
           "Login_Cancel_Button", ref, &LoginManager::Login_Fail_Init);

    PopupFade* notice = MakePopup("terms_notice", ui);
    login->terms_notice = notice;
    KeyLabel("Text", notice->transform(), "Login_Terms_Notice", engine::Vector2(0.0f, 100.0f),
             engine::Vector2(860.0f, 600.0f), 38);
    const engine::Ref<PopupFade> noticeRef(notice);
    Control("Close_Button", notice->transform(), engine::Vector2(0.0f, -480.0f), kButtonSize,
            "Login_Close_Button")
        ->AddComponent<engine::Button>()
        ->onClick.AddListener([noticeRef] {
            if (noticeRef) noticeRef->Close();
        });

    // The nickname: its prompt, the field with the typed text inside it (the prompt's hint while it is
    // empty), the rule it breaks, then confirm and cancel.
    PopupFade* nickname = MakePopup("sign_in_panel", ui);
    login->sign_in_panel = nickname;
    KeyLabel("Prompt", nickname->transform(), "Login_Nickname_Prompt", engine::Vector2(0.0f, 400.0f),
             engine::Vector2(860.0f, 160.0f), 52);
    engine::GameObject* field =
        Control("input_id", nickname->transform(), engine::Vector2(0.0f, 150.0f),
                engine::Vector2(760.0f, 140.0f), nullptr, engine::Color(0.9f, 0.9f, 0.92f, 1.0f));
    auto* input = field->AddComponent<engine::InputField>();
    engine::Text* hint = KeyLabel("Placeholder", field->transform(), "Login_Nickname_Hint",
                                  engine::Vector2::zero, engine::Vector2(720.0f, 120.0f), 44);
    hint->color = engine::Color(0.45f, 0.45f, 0.5f, 1.0f);
    input->placeholder = hint;
    engine::Text* typed =
        Label("Text", field->transform(), engine::Vector2::zero, engine::Vector2(720.0f, 120.0f), 48);
    typed->color = engine::Color(0.08f, 0.08f, 0.1f, 1.0f);
    input->textComponent = typed;
    login->input_id = input;
    engine::GameObject* limit = Label("nickname_limit", nickname->transform(), engine::Vector2(0.0f, 0.0f),
                                      engine::Vector2(860.0f, 120.0f), 36)
                                    ->gameObject();
    limit->SetActive(false);
    login->nickname_limit = limit;
    Button("Confirm_Button", nickname->transform(), engine::Vector2(-200.0f, -300.0f), kButtonSize,
           "Login_Confirm_Button", ref, &LoginManager::sign_up_button);
    Button("Cancel_Button", nickname->transform(), engine::Vector2(200.0f, -300.0f), kButtonSize,
           "Login_Cancel_Button", ref, &LoginManager::Login_Fail_Init);

    engine::GameObject* caution = Rect("caution_Panel", nickname->transform());
    RectOf(caution)->SetAnchoredPosition(engine::Vector2(0.0f, -500.0f));
    RectOf(caution)->SetSizeDelta(engine::Vector2(860.0f, 180.0f));
    login->caution_Img = caution->AddComponent<engine::Image>();
    login->caution_Img->color = engine::Color(0.45f, 0.12f, 0.12f, 0.95f);
    login->caution_Img->raycastTarget = false;
    login->caution_Text = Label("caution_Text", caution->transform(), engine::Vector2::zero,
                                engine::Vector2(840.0f, 170.0f), 36);
    login->caution_Panel = caution;
    caution->SetActive(false);

    PopupFade* ban = MakePopup("ban_panel", ui);
    login->ban_panel = ban;
    login->ban_text = Label("ban_text", ban->transform(), engine::Vector2(0.0f, 150.0f),
                            engine::Vector2(860.0f, 600.0f), 40);
    engine::GameObject* banQuit = Control("Quit_Button", ban->transform(), engine::Vector2(0.0f, -480.0f),
                                          kButtonSize, "Login_Quit_Button");
    auto* banExit = banQuit->AddComponent<BanExitPanel>();
    const engine::Ref<BanExitPanel> banExitRef(banExit);
    banQuit->AddComponent<engine::Button>()->onClick.AddListener([banExitRef] {
        if (banExitRef) banExitRef->EXITGAME();
    });

    PopupFade* update = MakePopup("Update_Panel", ui);
    login->Update_Panel = update;
    login->Update_Info =
        Button("Update_Info", update->transform(), engine::Vector2(0.0f, 420.0f),
               engine::Vector2(560.0f, 110.0f), "Login_Update_Info", ref, &LoginManager::AppUpdate_Info);
    engine::Text* ment = Label("Update_Ment", update->transform(), engine::Vector2(0.0f, 60.0f),
                               engine::Vector2(860.0f, 500.0f), 40);
    login->Update_Ment = ment->gameObject();
    Button("Update_Button", update->transform(), engine::Vector2(0.0f, -480.0f), kButtonSize,
           "Login_Update_Button", ref, &LoginManager::AppUpdate);

    PopupFade* quit = MakePopup("quit_Panel", ui);
    login->quit_Panel = quit;
    KeyLabel("Text", quit->transform(), "Login_Quit_Question", engine::Vector2(0.0f, 150.0f),
             engine::Vector2(860.0f, 300.0f), 44);
    Button("Quit_Button", quit->transform(), engine::Vector2(0.0f, -480.0f), kButtonSize, "Login_Quit_Button",
           ref, &LoginManager::AppQuit);

    // The input blocker covers the whole screen, clear, over every panel and popup.
    engine::GameObject* block = Rect("login_block", ui);
    RectOf(block)->SetSizeDelta(engine::Vector2(1080.0f, 1920.0f));
    block->AddComponent<engine::Image>()->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    login->login_block = block;
    block->SetActive(false);

    // Every popup of the login is modal, and the scene's notices lie over the login's panels and buttons
    // (under the blocker). The terms, the nickname, the ban, the update and the quit question keep only
    // their own buttons: each decides how the login goes on.
    DressPopups(ui, block->transform(), {agree, nickname, ban, update, quit});
    LabelControls(ui);
}
}  // namespace

void RegisterLoginScene() {
    engine::RegisterScene("Login", [] {
        // The services kept for the whole run are created here; a later visit's copies remove themselves.
        BuildScenesManager();
        DataManager::Create();
        engine::GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>();
        ServerFunction::CreateDefault();
        // The rewarded advertisements and the offers they pay (the shop's free boxes among them).
        engine::GameObject::Create("AdsManager")->AddComponent<AdsManager>();
        engine::GameObject::Create("HTTPClient")->AddComponent<HTTPClient>();
        ServerLoadingManager::CreateDefault();
        std::string soundError;
        if (SoundClipTable::CreateService(&soundError) == nullptr || !soundError.empty()) {
            std::cerr << "sound clips: " << soundError << "\n";
        }
        engine::GameObject::Create("GoogleManager")->AddComponent<GoogleManager>();
        BuildLoginUi();
    });
}

}  // namespace content::scenes
