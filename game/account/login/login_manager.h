#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/platform/sign_in_result.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/account/login/login_kind.h"
#include "game/foundation/popups/popup_fade.h"

// The controller of the login scene: the version check, the choice of what to show from the stored
// login kind, the guest, Google and Apple sign-ins, the sign-up of a new account (terms and nickname),
// the post-login chain that fills the player's record and loads the mail, advertisement times, season
// pass and special event, and the change to the lobby or, for a brand-new player, the tutorial. One per
// load of the login scene; it does not survive scene changes.
class LoginManager : public engine::Behaviour {
public:
    static LoginManager* instance;

    // Stored settings.
    static constexpr const char* LOGIN = "login_value";
    static constexpr const char* DEVICE = "device_value";
    static constexpr const char* WASGOOGLE = "was_google";
    static constexpr const char* kNoKey = "NULL";
    // The links of the update panel are settings; these are their defaults.
    static constexpr const char* kStoreUrlKey = "Store_Url";
    static constexpr const char* kDefaultStoreUrl =
        "https://play.example.com/store/apps/details?id=com.example.rpgclient";
    static constexpr const char* kForumUpdateUrlKey = "Forum_Update_Url";
    static constexpr const char* kDefaultForumUpdateUrl = "https://forum.example.com/rpgclient/update";
    // Logout waits at most this many half-second waits for the game service to sign out.
    static constexpr int32_t kLogoutWaits = 6;
    static constexpr float kLogoutWaitSeconds = 0.5f;

    // The pending login kind and account key, stored by Set_Login and sent by the sign-up.
    int32_t tmp_login_kind = 0;
    std::string device_num;
    // Set while the nickname confirm runs.
    bool block_flag = false;

    // ---- scene objects ----
    engine::Ref<engine::Canvas> login_ui;
    engine::Ref<engine::GameObject> login_Panel;
    engine::Ref<engine::GameObject> sign_in_back;
    engine::Ref<engine::GameObject> sign_in_guest;
    engine::Ref<engine::GameObject> sign_in_google;
    engine::Ref<engine::GameObject> sign_in_Apple;
    engine::Ref<engine::GameObject> sign_in_Apple_Eng;
    engine::Ref<engine::GameObject> login_block;
    engine::Ref<engine::GameObject> logout_button;
    engine::Ref<engine::GameObject> server_retry_panel;
    engine::Ref<engine::GameObject> caution_Panel;
    engine::Ref<engine::Image> caution_Img;
    engine::Ref<engine::Text> caution_Text;

    engine::Ref<PopupFade> agree_panel;
    engine::Ref<engine::Toggle> terms_Toggle_1;
    engine::Ref<engine::Toggle> terms_Toggle_2;
    engine::Ref<PopupFade> terms_notice;
    engine::Ref<PopupFade> sign_in_panel;
    engine::Ref<engine::InputField> input_id;
    engine::Ref<engine::GameObject> nickname_limit;
    engine::Ref<PopupFade> ban_panel;
    engine::Ref<engine::Text> ban_text;
    engine::Ref<PopupFade> Update_Panel;
    engine::Ref<engine::GameObject> Update_Info;
    engine::Ref<engine::GameObject> Update_Ment;
    engine::Ref<PopupFade> quit_Panel;

    engine::Ref<engine::Image> logoImage;
    std::array<std::shared_ptr<engine::Sprite>, 6> logoSprites;
    std::vector<engine::Ref<engine::GameObject>> logoEffecs;

    // ---- operations of the scene's controls ----
    void Login();
    void SignInGuest();
    void SignInGoogle();
    void SignInApple();
    void ShowAgreePanel();
    void OpenRead();
    void Check_Terms();
    void sign_up_button();
    void Cancel_SignIn();
    void Login_Fail_Init();
    void LogOut_Btn();
    void AppUpdate();
    void AppUpdate_Info();
    void AppQuit();
    // The retry panel's control: the version check once more.
    void Version_Check();

    // ---- used by the platform sign-in component ----
    // Stores the pending kind and key ("was_google" 1 when the kind replaced was Google).
    void Set_Login();
    // Records the player for crash reports and changes to the tutorial (a brand-new player) or the lobby.
    void Load_Next_Scene();
    // The post-login chain with account key `key`: the login request, mail, advertisement times, season
    // pass and (unless the special event is closed) the special event, each sent from the answer of the
    // one before; `finish` runs when all have passed. A step that fails stops the chain silently.
    void PostLoginChain(const std::string& key, std::function<void()> finish);
    // The ban notice: the text of the key in the ban panel, which the back key cannot close.
    void BanNotice(std::string_view textKey);
    // Shows the short notice of the nickname panel with the text of the key.
    void CautionNotice(std::string_view textKey);

    // ---- nickname checks ----
    // True when the text holds a character outside the nickname pattern.
    static bool CheckingSpecialText(std::string_view text);
    // True when the text contains a banned or reserved word, letter case ignored.
    static bool CheckingNoId(std::string_view text);
    // The notice key of the first nickname test that holds, or empty when the nickname may be sent.
    static std::string NicknameNotice(std::string_view text);

    // ---- developer operations (no control of the normal scene calls them) ----
    void Log_Out();
    void Log_Out_All();
    void Log_Out_Test();
    void SignInGoogle_test() {}
    void leaderboard_test(int32_t which);
    void Test_Box_Buy_Simulation();

    // The choice by the stored kind: the sign-in choice or the start panel.
    void Old_Start();

    bool isLoggingOut() const { return logout_.running(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnVersionCheck(const std::string& code);
    void SetLogo();
    void ShowSignInChoice();
    void HideSignInChoice();
    // The account check for a stored key; "NO" sets the pending kind and key from the stored ones.
    // The account check for `key`: "OK" runs the post-login chain ending in `finish`; "NO" opens the
    // terms with `kind` and `key` pending for the sign-up; "BAN" shows the ban notice.
    void CheckAccount(const std::string& key, int32_t kind, std::function<void()> finish);
    void Login_Server(int32_t storedKind, const std::string& key);
    void Login_Server_Google(const std::string& key);
    // The Apple sign-in's completion: goes on only with an authorized credential and a user id.
    void OnLogin(const engine::SignInResult& result);
    void OnSignUpAnswer(const std::string& code);
    void OpenAgreePanel();
    void ClearInput();
    void ShowCaution(const std::string& text);
    engine::Routine Caution_Close();
    engine::Routine Wait_Logout();
    static std::string TextOf(std::string_view key);

    engine::CoroutineHandle caution_;
    engine::CoroutineHandle logout_;
};
