#include "content/scenes/scene_parts.h"

#include <functional>
#include <iostream>
#include <string>
#include <utility>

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
#include "game/account/backend/http_client.h"
#include "game/account/backend/server_loading_manager.h"
#include "game/account/login/google_manager.h"
#include "game/account/login/login_manager.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/scenes/ban_exit_panel.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/sound/sound_clip_table.h"

namespace content::scenes {

namespace {
constexpr float kBarWidth = 800.0f;
constexpr float kBarHeight = 50.0f;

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

    engine::GameObject* panel = Rect("Loading Panel", root->transform());
    manager->LoadingPanel = panel;
    engine::GameObject* barFrame = Rect("Loading Bar", panel->transform());
    auto* frameRect = static_cast<engine::RectTransform*>(barFrame->transform());
    frameRect->SetSizeDelta(engine::Vector2(kBarWidth, kBarHeight));
    manager->loadingBarParentRT = frameRect;
    engine::GameObject* fill = Rect("Fill", barFrame->transform());
    auto* fillRect = static_cast<engine::RectTransform*>(fill->transform());
    fillRect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    manager->loadingBarRT = fillRect;
    fill->AddComponent<engine::Image>();
    manager->loadingText = Rect("Loading Text", panel->transform())->AddComponent<engine::Text>();

    engine::GameObject* card = Rect("Hero Card", panel->transform());
    manager->layoutGroup = card->AddComponent<engine::HorizontalLayoutGroup>();
    manager->contentSizeFitter = card->AddComponent<engine::ContentSizeFitter>();
    manager->gradeImage = Rect("Grade", card->transform())->AddComponent<engine::Image>();
    for (size_t w = 0; w < manager->weaponTypeImages.size(); ++w) {
        engine::GameObject* icon = Rect("Weapon Type", card->transform());
        icon->AddComponent<engine::Image>();
        manager->weaponTypeImages[w] = icon;
    }
    manager->nameText = Rect("Name", card->transform())->AddComponent<engine::Text>();
    manager->explainText = Rect("Explain", panel->transform())->AddComponent<engine::Text>();

    engine::GameObject* leftLogo = Rect("Left Logo", panel->transform());
    engine::GameObject* rightLogo = Rect("Right Logo", panel->transform());
    manager->leftLogo = leftLogo;
    manager->rightLogo = rightLogo;
    manager->leftLogoImage = leftLogo->AddComponent<engine::Image>();
    manager->rightLogoImage = rightLogo->AddComponent<engine::Image>();
    for (size_t l = 0; l < manager->logoSprites.size(); ++l) {
        manager->logoSprites[l] = engine::Sprite::Create("Logo_" + std::to_string(l), 512.0f, 256.0f);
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
}

// Places the scene's controls on a grid so that no two overlap and each can be tapped at its centre.
class ControlGrid {
public:
    engine::Vector2 Next() {
        const int32_t column = slot_ % kColumns;
        const int32_t row = slot_ / kColumns;
        ++slot_;
        return engine::Vector2(-405.0f + 270.0f * static_cast<float>(column),
                               840.0f - 130.0f * static_cast<float>(row));
    }

private:
    static constexpr int32_t kColumns = 4;
    int32_t slot_ = 0;
};

// The panels sit at the canvas centre, so a control's place under a panel is its place on the screen.
engine::GameObject* Control(const char* name, engine::Transform* parent, ControlGrid& grid) {
    engine::GameObject* object = Rect(name, parent);
    engine::RectTransform* rect = RectOf(object);
    rect->SetSizeDelta(engine::Vector2(240.0f, 110.0f));
    rect->SetAnchoredPosition(grid.Next());
    object->AddComponent<engine::Image>();
    return object;
}

engine::GameObject* Button(const char* name, engine::Transform* parent, ControlGrid& grid,
                           engine::Ref<LoginManager> login, void (LoginManager::*operation)()) {
    engine::GameObject* object = Control(name, parent, grid);
    object->AddComponent<engine::Button>()->onClick.AddListener([login, operation] {
        if (login) (login.get()->*operation)();
    });
    return object;
}

// A label that pointers pass through.
engine::Text* Label(const char* name, engine::Transform* parent) {
    engine::GameObject* object = Rect(name, parent);
    RectOf(object)->SetAnchoredPosition(engine::Vector2(0.0f, -900.0f));
    auto* text = object->AddComponent<engine::Text>();
    text->raycastTarget = false;
    return text;
}

engine::Toggle* MakeToggle(const char* name, engine::Transform* parent, ControlGrid& grid) {
    return Control(name, parent, grid)->AddComponent<engine::Toggle>();
}

// The login scene's canvas, panels and controls, wired to its controller.
void BuildLoginUi() {
    engine::Canvas* canvas = engine::Canvas::CreateScreenCanvas("login_ui");
    engine::Transform* ui = canvas->transform();
    AddSceneServices(ui, true);

    auto* login = engine::GameObject::Create("LoginManager")->AddComponent<LoginManager>();
    const engine::Ref<LoginManager> ref(login);
    login->login_ui = canvas;
    ControlGrid grid;

    engine::GameObject* logo = Rect("logoImage", ui);
    RectOf(logo)->SetAnchoredPosition(engine::Vector2(0.0f, 900.0f));
    login->logoImage = logo->AddComponent<engine::Image>();
    login->logoImage->raycastTarget = false;
    for (size_t l = 0; l < login->logoSprites.size(); ++l) {
        login->logoSprites[l] = engine::Sprite::Create("Title_Logo_" + std::to_string(l), 512.0f, 256.0f);
    }
    login->logoEffecs.push_back(Rect("logoEffect", logo->transform()));

    engine::GameObject* start = Rect("login_Panel", ui);
    Button("Start_Button", start->transform(), grid, ref, &LoginManager::Login);
    login->login_Panel = start;
    start->SetActive(false);

    engine::GameObject* back = Rect("sign_in_back", ui);
    RectOf(back)->SetAnchoredPosition(engine::Vector2(0.0f, -700.0f));
    login->sign_in_back = back;
    login->sign_in_guest = Button("sign_in_guest", ui, grid, ref, &LoginManager::SignInGuest);
    login->sign_in_google = Button("sign_in_google", ui, grid, ref, &LoginManager::SignInGoogle);
    login->sign_in_Apple = Button("sign_in_Apple", ui, grid, ref, &LoginManager::SignInApple);
    login->sign_in_Apple_Eng = Button("sign_in_Apple_Eng", ui, grid, ref, &LoginManager::SignInApple);
    for (const auto& hidden : {login->sign_in_back, login->sign_in_guest, login->sign_in_google,
                               login->sign_in_Apple, login->sign_in_Apple_Eng}) {
        hidden->SetActive(false);
    }

    login->logout_button = Button("logout_button", ui, grid, ref, &LoginManager::LogOut_Btn);
    login->logout_button->SetActive(false);

    engine::GameObject* retry = Rect("server_retry_panel", ui);
    Button("Retry_Button", retry->transform(), grid, ref, &LoginManager::Version_Check);
    login->server_retry_panel = retry;
    retry->SetActive(false);

    PopupFade* agree = MakePopup("agree_panel", ui);
    login->agree_panel = agree;
    login->terms_Toggle_1 = MakeToggle("terms_Toggle_1", agree->transform(), grid);
    login->terms_Toggle_2 = MakeToggle("terms_Toggle_2", agree->transform(), grid);
    Button("Read_Button", agree->transform(), grid, ref, &LoginManager::OpenRead);
    Button("Confirm_Button", agree->transform(), grid, ref, &LoginManager::Check_Terms);
    Button("Cancel_Button", agree->transform(), grid, ref, &LoginManager::Login_Fail_Init);

    PopupFade* notice = MakePopup("terms_notice", ui);
    login->terms_notice = notice;
    const engine::Ref<PopupFade> noticeRef(notice);
    Control("Close_Button", notice->transform(), grid)
        ->AddComponent<engine::Button>()
        ->onClick.AddListener([noticeRef] {
            if (noticeRef) noticeRef->Close();
        });

    PopupFade* nickname = MakePopup("sign_in_panel", ui);
    login->sign_in_panel = nickname;
    engine::GameObject* field = Control("input_id", nickname->transform(), grid);
    auto* input = field->AddComponent<engine::InputField>();
    input->textComponent = Label("Text", field->transform());
    login->input_id = input;
    engine::GameObject* limit = Rect("nickname_limit", nickname->transform());
    limit->AddComponent<engine::Text>()->raycastTarget = false;
    limit->SetActive(false);
    login->nickname_limit = limit;
    Button("Confirm_Button", nickname->transform(), grid, ref, &LoginManager::sign_up_button);
    Button("Cancel_Button", nickname->transform(), grid, ref, &LoginManager::Login_Fail_Init);

    engine::GameObject* caution = Rect("caution_Panel", nickname->transform());
    RectOf(caution)->SetAnchoredPosition(engine::Vector2(0.0f, -800.0f));
    login->caution_Img = caution->AddComponent<engine::Image>();
    login->caution_Img->raycastTarget = false;
    login->caution_Text = Label("caution_Text", caution->transform());
    login->caution_Panel = caution;
    caution->SetActive(false);

    PopupFade* ban = MakePopup("ban_panel", ui);
    login->ban_panel = ban;
    login->ban_text = Label("ban_text", ban->transform());
    engine::GameObject* banQuit = Control("Quit_Button", ban->transform(), grid);
    auto* banExit = banQuit->AddComponent<BanExitPanel>();
    const engine::Ref<BanExitPanel> banExitRef(banExit);
    banQuit->AddComponent<engine::Button>()->onClick.AddListener([banExitRef] {
        if (banExitRef) banExitRef->EXITGAME();
    });

    PopupFade* update = MakePopup("Update_Panel", ui);
    login->Update_Panel = update;
    login->Update_Info = Button("Update_Info", update->transform(), grid, ref, &LoginManager::AppUpdate_Info);
    engine::Text* ment = Label("Update_Ment", update->transform());
    RectOf(ment->gameObject())->SetAnchoredPosition(engine::Vector2(0.0f, -850.0f));
    login->Update_Ment = ment->gameObject();
    Button("Update_Button", update->transform(), grid, ref, &LoginManager::AppUpdate);

    PopupFade* quit = MakePopup("quit_Panel", ui);
    login->quit_Panel = quit;
    Button("Quit_Button", quit->transform(), grid, ref, &LoginManager::AppQuit);

    engine::GameObject* block = Rect("login_block", ui);
    login->login_block = block;
    block->SetActive(false);
}
}  // namespace

void RegisterLoginScene() {
    engine::RegisterScene("Login", [] {
        // The services kept for the whole run are created here; a later visit's copies remove themselves.
        BuildScenesManager();
        DataManager::Create();
        engine::GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>();
        ServerFunction::CreateDefault();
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
