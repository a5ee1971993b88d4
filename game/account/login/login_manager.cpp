/*
 * Controls the login scene from the version check to the next scene. Start asks for the version; a
 * good answer leads to Old_Start, which shows either the sign-in choice or the login panel,
 * depending on the kind stored on the device. A sign-in runs CheckAccount: a known account goes
 * through PostLoginChain and on to the lobby or tutorial, a new one through the terms and nickname
 * panels to sign-up. The fields tmp_login_kind and device_num carry the pending account between
 * these steps, and Set_Login turns them into the stored login.
 */
#include "game/account/login/login_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/math/vector3.h"
#include "engine/platform/platform.h"
#include "engine/platform/system_info.h"
#include "engine/storage/player_prefs.h"
#include "engine/text/utf16.h"
#include "game/account/backend/host_info.h"
#include "game/account/backend/server_function.h"
#include "game/account/login/google_manager.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/scenes/saved_run.h"
#include "game/foundation/scenes/scenes_manager.h"

LoginManager* LoginManager::instance = nullptr;

namespace {
constexpr float kSignInBackWidth = 900.0f;
constexpr float kSignInBackHeight = 350.0f;
constexpr int32_t kSpecialClosedFlag = 26;
// The caution notice holds for 2 s, then loses 0.5 alpha per second. From 1.0 down to 0.02 takes
// (1.0 - 0.02) / 0.5 = 1.96 s, so it is gone after roughly 4 s.
constexpr float kCautionHold = 2.0f;
constexpr float kCautionFadeRate = 0.5f;
constexpr float kCautionHiddenAlpha = 0.02f;

std::string LanguageCode() {
    // Without design data the scene falls back to English, which SetLogo maps to the default logo.
    return DataManager::instance ? DataManager::instance->csv_Lang : std::string("EN");
}

// Tolerates an unset reference, so a scene that lacks one of these objects still works.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic) graphic->color.a = alpha;
}
}  // namespace

// ---- lifecycle ----

void LoginManager::Awake() {
    // A former login scene's controller that is already gone does not count.
    if (instance == nullptr || !instance->IsAlive() || instance == this) instance = this;
}

void LoginManager::OnDestroy() {
    // A controller that is destroyed after its successor's Awake must not clear the successor's
    // pointer.
    if (instance == this) instance = nullptr;
}

void LoginManager::Start() {
    // The answer comes by callback, and the sign-in choice depends on it; until then the scene
    // shows its initial state.
    Version_Check();
    SetLogo();
    block_flag = false;
}

std::string LoginManager::TextOf(std::string_view key) {
    LocalizationService* texts = LocalizationService::Instance();
    // Without the service the key itself is shown, so a notice is not left blank.
    return texts ? texts->GetTextByKey(key) : std::string(key);
}

void LoginManager::SetLogo() {
    const std::string lang = LanguageCode();
    // Index 5 serves the languages without a logo of their own, so logoSprites needs six entries,
    // 0 to 5.
    size_t sprite = 5;
    if (lang == "KR") {
        sprite = 0;
    } else if (lang == "JP" || lang == "CN") {
        sprite = 1;
    } else if (lang == "TR") {
        sprite = 2;
    } else if (lang == "VN") {
        sprite = 3;
    } else if (lang == "PT") {
        sprite = 4;
    }
    if (logoImage) logoImage->sprite = logoSprites[sprite];
    if (!logoEffecs.empty()) SetActive(logoEffecs.front(), lang == "KR");
}

// ---- version check ----

void LoginManager::Version_Check() {
    ServerFunctionAccount* server = ServerFunctionAccount::instance;
    // With no server instance no check is sent, and Old_Start is not reached from here.
    if (!server) return;
    engine::Ref<LoginManager> self(this);
    server->Server_Version_Check([self](const std::string& code) {
        if (self) self->OnVersionCheck(code);
    });
}

// Decides whether the login may begin. OK goes on to Old_Start unless serverTrigger is 2, UPDATE
// opens the update panel, ERROR shows the retry panel, and other codes leave the scene unchanged.
void LoginManager::OnVersionCheck(const std::string& code) {
    ServerFunctionAccount* server = ServerFunctionAccount::instance;
    if (code == "OK" && server) {
        if (server->serverTrigger == 2) {
            if (quit_Panel) quit_Panel->Open();
        } else if (server->season_pass_now < 1) {
            // A season pass number below 1 has no table to load, so the login opens at once.
            SetActive(logout_button, true);
            Old_Start();
        } else {
            // The table request adds with an insertion that keeps a key already present.
            if (DataManager::instance) DataManager::instance->seasonPassInfo.clear();
            engine::Ref<LoginManager> self(this);
            // Old_Start waits for the table: the sign-in opens on OK, while ERROR offers the retry
            // panel instead.
            server->Load_SeasonPass_Info(server->season_pass_now, [self](const std::string& answer) {
                if (!self) return;
                if (answer == "OK") {
                    SetActive(self->logout_button, true);
                    self->Old_Start();
                } else if (answer == "ERROR") {
                    SetActive(self->server_retry_panel, true);
                }
            });
        }
        SetActive(server_retry_panel, false);
    } else if (code == "UPDATE") {
        if (LanguageCode() != "KR") {
            // The extra information is for Korean players; with it hidden, the message moves to
            // the local origin.
            SetActive(Update_Info, false);
            if (Update_Ment) Update_Ment->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
        }
        if (Update_Panel) Update_Panel->Open();
        SetActive(server_retry_panel, false);
    } else if (code == "ERROR") {
        SetActive(server_retry_panel, true);
    }
}

// ---- choice by the stored kind ----

void LoginManager::ShowSignInChoice() {
    if (sign_in_back) {
        sign_in_back->SetActive(true);
        // The size can be set on a RectTransform alone; with a plain Transform the cast gives null
        // and the size is left as it is.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(sign_in_back->transform())) {
            rect->SetSizeDelta(engine::Vector2(kSignInBackWidth, kSignInBackHeight));
        }
    }
    SetActive(sign_in_guest, true);
    SetActive(sign_in_google, true);
    SetActive(sign_in_Apple, false);
    SetActive(sign_in_Apple_Eng, false);
}

void LoginManager::HideSignInChoice() {
    SetActive(sign_in_guest, false);
    SetActive(sign_in_google, false);
    SetActive(sign_in_Apple, false);
    SetActive(sign_in_Apple_Eng, false);
    SetActive(sign_in_back, false);
}

void LoginManager::Old_Start() {
    // The login UI is switched off while the stored kind is examined, and each of the three
    // branches below switches it on again.
    if (login_ui) login_ui->SetEnabled(false);
    const int32_t kind = engine::PlayerPrefs::GetInt(LOGIN, 0);
    GoogleManager* google = GoogleManager::instance;
    if (kind == 0) {
        // No sign-in was made on this device yet. The game service is tried in the background, and
        // the choice appears without waiting for its answer.
        if (google) google->GPGS_Login_Awake();
        if (login_ui) login_ui->SetEnabled(true);
        SetActive(login_Panel, false);
        ShowSignInChoice();
        return;
    }
    if (kind == static_cast<int32_t>(LOGIN_KIND::Not)) {
        if (login_ui) login_ui->SetEnabled(true);
        // Clears the leftovers of the former login, such as the proof and isAwakeLogin. As the
        // stored kind is already Not, LogOut makes no platform sign-out call here.
        if (google) google->LogOut();
        SetActive(login_Panel, false);
        ShowSignInChoice();
        return;
    }
    // A stored Google login also tries the game service early; a guest (2) or Apple (4) login goes
    // straight to the login panel.
    if (kind == static_cast<int32_t>(LOGIN_KIND::GOOGLE) && google) google->GPGS_Login_Awake();
    if (login_ui) login_ui->SetEnabled(true);
    SetActive(login_Panel, true);
    HideSignInChoice();
}

// ---- sign-ins ----

void LoginManager::Login() {
    // Picks the road from the stored pair of kind and key. A kind without a key needs a new
    // sign-in, a kind with a key is checked with the backend. Kinds 0 and Not match no case and do
    // nothing.
    const int32_t kind = engine::PlayerPrefs::GetInt(LOGIN, 0);
    const std::string key = engine::PlayerPrefs::GetString(DEVICE, kNoKey);
    const bool noKey = key == kNoKey;
    switch (static_cast<LOGIN_KIND>(kind)) {
        case LOGIN_KIND::APPLE: {
            // Apple asks for a new sign-in only when both the key and the refresh token are
            // missing. A missing server instance counts as no token.
            const bool noToken = !ServerFunctionAccount::instance ||
                                 ServerFunctionAccount::instance->apple_refresh_token == "EMPTY";
            if (noKey && noToken) {
                SignInApple();
            } else {
                Login_Server(kind, key);
            }
            break;
        }
        case LOGIN_KIND::GOOGLE:
            if (noKey) {
                SignInGoogle();
            } else {
                Login_Server_Google(key);
            }
            break;
        case LOGIN_KIND::GUEST:
            if (noKey) {
                SignInGuest();
            } else {
                Login_Server(kind, key);
            }
            break;
        default:
            break;
    }
}

void LoginManager::OpenAgreePanel() {
    if (agree_panel) agree_panel->Open();
}

void LoginManager::SignInGuest() {
    ServerFunctionAccount* server = ServerFunctionAccount::instance;
    if (!server) return;
    tmp_login_kind = static_cast<int32_t>(LOGIN_KIND::GUEST);
    // A guest has no platform account, so the device's identifier serves as the account key.
    device_num = engine::SystemInfo::deviceUniqueIdentifier();
    engine::Ref<LoginManager> self(this);
    // The login is stored in the callback, after the chain has loaded the player's data; a failed
    // load leaves the stored values untouched.
    CheckAccount(device_num, tmp_login_kind, [self] {
        if (!self) return;
        self->Set_Login();
        self->Load_Next_Scene();
    });
}

// Common account check for the guest, Apple and stored logins. The finish callback belongs to the
// OK road and runs at the end of PostLoginChain. With NO it is dropped, because the player
// continues through sign-up instead.
void LoginManager::CheckAccount(const std::string& key, int32_t kind, std::function<void()> finish) {
    ServerFunctionAccount* server = ServerFunctionAccount::instance;
    if (!server) return;
    engine::Ref<LoginManager> self(this);
    server->Login_Check(key, [self, key, kind, finish = std::move(finish)](const std::string& code) {
        if (!self) return;
        if (code == "OK") {
            self->PostLoginChain(key, finish);
        } else if (code == "NO") {
            // The sign-up that follows sends and stores the account this check was made for.
            self->tmp_login_kind = kind;
            self->device_num = key;
            self->OpenAgreePanel();
        } else if (code == "BAN") {
            self->BanNotice("Login_Ban_Notice");
        }
    });
}

// Repeats the check for a login already on the device, so unlike a new sign-in its finish step has
// no Set_Login.
void LoginManager::Login_Server(int32_t storedKind, const std::string& key) {
    engine::Ref<LoginManager> self(this);
    // The kind and key are stored already.
    CheckAccount(key, storedKind, [self] {
        if (self) self->Load_Next_Scene();
    });
}

void LoginManager::SignInGoogle() {
    ServerFunctionAccount* server = ServerFunctionAccount::instance;
    if (!server) return;
    engine::Ref<LoginManager> self(this);
    // The connection is tested first, so the platform's sign-in does not open when the backend is
    // out of reach.
    server->Server_Connect([self](const std::string& code) {
        if (!self || code != "OK") return;
        SetActive(self->login_block, true);
        if (GoogleManager::instance) GoogleManager::instance->LogIn();
        SetActive(self->login_block, false);
    });
}

void LoginManager::Login_Server_Google(const std::string& key) {
    // A stored platform login signs in to the platform again first: the backend signs a platform
    // account in only with the identity token that proves its id. A sign-in that fails, or signs in
    // another account, leaves the login without a proof, which the backend refuses.
    engine::SignInOptions options;
    options.requestIdToken = true;
    engine::Ref<LoginManager> self(this);
    engine::Platform::GameService().SignIn(options, [self, key](const engine::SignInResult& result) {
        if (!self) return;
        ServerFunctionAccount* server = ServerFunctionAccount::instance;
        // The id must equal the stored key; otherwise the proof would belong to a different
        // account than the one being checked.
        if (server && result.succeeded() && result.userId == key) {
            server->platform_id = key;
            server->platform_proof = result.idToken;
        }
        // The check runs whether or not the platform sign-in succeeded, and the backend's code
        // decides. GPGS_Login(0) then loads the next scene after the game service has answered.
        self->CheckAccount(key, static_cast<int32_t>(LOGIN_KIND::GOOGLE), [] {
            if (GoogleManager::instance) GoogleManager::instance->GPGS_Login(0);
        });
    });
}

void LoginManager::SignInApple() {
    ServerFunctionAccount* server = ServerFunctionAccount::instance;
    if (!server) return;
    engine::Ref<LoginManager> self(this);
    server->Server_Connect([self](const std::string& code) {
        if (!self || code != "OK") return;
        engine::Platform::Apple().SignIn([self](const engine::SignInResult& result) {
            if (self) self->OnLogin(result);
        });
    });
}

void LoginManager::OnLogin(const engine::SignInResult& result) {
    // Both are required: an authorized state without a user id would leave no key to check the
    // account with.
    if (result.credentialState != engine::AppleCredentialState::Authorized || result.userId.empty()) return;
    if (!ServerFunctionAccount::instance) return;
    device_num = result.userId;
    tmp_login_kind = static_cast<int32_t>(LOGIN_KIND::APPLE);
    // The identity token proves the account id to the backend.
    ServerFunctionAccount::instance->platform_id = result.userId;
    ServerFunctionAccount::instance->platform_proof = result.idToken;
    // Copied out of the result because the callback that uses it runs after the account check and
    // the chain.
    const std::string authCode = result.authorizationCode;
    engine::Ref<LoginManager> self(this);
    CheckAccount(result.userId, tmp_login_kind, [self, authCode] {
        ServerFunctionAccount* server = ServerFunctionAccount::instance;
        if (!self || !server) return;
        // The answer's code is not examined: the login is stored and the scene loaded once the
        // token request has come back, with or without success.
        server->Get_Refresh_Token(authCode, [self](const std::string&) {
            if (!self) return;
            self->Set_Login();
            self->Load_Next_Scene();
        });
    });
}

// ---- the post-login chain ----

void LoginManager::PostLoginChain(const std::string& key, std::function<void()> finish) {
    // Loads the account's data one request at a time: login renewal, mail, ad times, season pass,
    // special, then finish. The lambdas are written in reverse because each captures the next one
    // by value and so needs it to exist already. A step inserted in the middle must be captured by
    // its predecessor and must call its successor.
    ServerFunctionAccount* server = ServerFunctionAccount::instance;
    if (!server) return;
    engine::Ref<LoginManager> self(this);
    // Evaluated anew at each step, so the requests use the user id that is in the record after the
    // renewal has answered; a copy taken here would predate it.
    auto userIndex = [] { return PlayerInfo::instance ? PlayerInfo::instance->Record().userID : 0; };
    auto special = [self, finish, userIndex]() {
        ServerFunctionAccount* s = ServerFunctionAccount::instance;
        if (!self || !s) return;
        // With this flag set the special data is not requested, and the chain counts as complete.
        if (s->GameServerFlag(kSpecialClosedFlag)) {
            if (finish) finish();
            return;
        }
        s->Special_Load(userIndex(), [self, finish](const std::string& code) {
            // In the later steps ERROR alone breaks the chain and other codes let it go on,
            // whereas the renewal at the start demands OK.
            if (!self || code == "ERROR") return;
            if (finish) finish();
        });
    };
    auto seasonPass = [self, special, userIndex]() {
        ServerFunctionAccount* s = ServerFunctionAccount::instance;
        if (!self || !s) return;
        s->SeasonPass_Load(userIndex(), [self, special](const std::string& code) {
            if (!self || code == "ERROR") return;
            special();
        });
    };
    auto adsTime = [self, seasonPass, userIndex]() {
        ServerFunctionAccount* s = ServerFunctionAccount::instance;
        if (!self || !s) return;
        s->Ads_Time_Load(userIndex(), [self, seasonPass](const std::string& code) {
            if (!self || code == "ERROR") return;
            seasonPass();
        });
    };
    auto mail = [self, adsTime, userIndex]() {
        ServerFunctionAccount* s = ServerFunctionAccount::instance;
        if (!self || !s) return;
        s->Mail_Load(userIndex(), [self, adsTime](const std::string& code) {
            if (!self || code == "ERROR") return;
            adsTime();
        });
    };
    server->Login_User_Renewal(key, [self, mail](const std::string& code) {
        if (!self || code != "OK") return;
        mail();
    });
}

// Stores the pending account as the device's login. Both tmp_login_kind and device_num must be set
// beforehand, as the sign-in roads do.
void LoginManager::Set_Login() {
    // The former kind has to be read before LOGIN is overwritten. With 3 (Google) stored and a
    // guest signing in, WASGOOGLE becomes 1 and LOGIN becomes 2.
    const bool wasGoogle = engine::PlayerPrefs::GetInt(LOGIN, 0) == static_cast<int32_t>(LOGIN_KIND::GOOGLE);
    engine::PlayerPrefs::SetInt(WASGOOGLE, wasGoogle ? 1 : 0);
    engine::PlayerPrefs::SetInt(LOGIN, tmp_login_kind);
    engine::PlayerPrefs::SetString(DEVICE, device_num);
    engine::PlayerPrefs::Save();
}

void LoginManager::Load_Next_Scene() {
    const PlayerInfo* player = PlayerInfo::instance;
    const int32_t userId = player ? player->Record().userID : 0;
    // The user id is attached to crash reports before the scene changes, so a crash while loading
    // already carries it.
    engine::Platform::CrashReports().SetCustomKey("User_index", std::to_string(userId));
    // Level 1 with 0 experience goes to the tutorial; level 1 with 10 experience, or no player
    // record, goes to the lobby.
    const bool brandNew = player && player->Record().userLevel == 1 && player->Record().userExp == 0;
    if (ScenesManager::instance) {
        ScenesManager::instance->LoadScene(brandNew ? ScenesManager::kTutorial : ScenesManager::kLobby);
    }
}

// ---- terms and nickname ----

void LoginManager::ShowAgreePanel() {
    OpenAgreePanel();
}

void LoginManager::OpenRead() {
    if (GoogleManager::instance) GoogleManager::instance->Open_Terms();
}

void LoginManager::Check_Terms() {
    // An unset toggle counts as not accepted, so the sign-up cannot go on without both terms being
    // ticked.
    const bool bothOn = terms_Toggle_1 && terms_Toggle_1->isOn() && terms_Toggle_2 && terms_Toggle_2->isOn();
    if (!bothOn) {
        if (terms_notice) terms_notice->Open();
        return;
    }
    if (agree_panel) agree_panel->Close();
    const std::string lang = LanguageCode();
    if (lang != "KR" && lang != "JP" && lang != "CN") SetActive(nickname_limit, true);
    // The input is emptied before the panel opens, so a name from an earlier attempt does not
    // reappear.
    ClearInput();
    if (sign_in_panel) sign_in_panel->Open();
}

// True means that the name is refused: the pattern describes allowed text, hence the negation.
bool LoginManager::CheckingSpecialText(std::string_view text) {
    return !HostInfo::MatchesPattern(text);
}

bool LoginManager::CheckingNoId(std::string_view text) {
    return HostInfo::ContainsBannedWord(text);
}

// Returns the key of the first rule the name breaks, or an empty string for an acceptable name.
// The order decides which notice a name with several faults gets: pattern, banned word, then
// length.
std::string LoginManager::NicknameNotice(std::string_view text) {
    if (CheckingSpecialText(text)) return "Login_Nickname_Notice_2";
    if (CheckingNoId(text)) return "Login_Nickname_Notice_5";
    // Length is counted in UTF-16 units, not bytes, and 2 to 8 are accepted. A name of 8 Korean
    // syllables passes although it takes 24 bytes in UTF-8, while a ninth unit gives the third
    // notice.
    const int32_t length = engine::Utf16Length(text);
    if (length >= 9) return "Login_Nickname_Notice_3";
    if (length <= 1) return "Login_Nickname_Notice_4";
    return {};
}

void LoginManager::ClearInput() {
    if (input_id) input_id->SetText("");
}

void LoginManager::ShowCaution(const std::string& text) {
    if (caution_Text) caution_Text->text = PopupManager::ReplaceEscapedLineBreaks(text);
    SetActive(caution_Panel, true);
    // The notice fades away by itself; a new notice starts its wait again.
    StopCoroutine(caution_);
    caution_ = StartCoroutine(Caution_Close());
}

// Takes a text key, where ShowCaution takes text that is ready to display.
void LoginManager::CautionNotice(std::string_view textKey) {
    ShowCaution(TextOf(textKey));
}

engine::Routine LoginManager::Caution_Close() {
    co_await engine::WaitForSeconds(kCautionHold);
    SetAlpha(caution_Img.get(), 1.0f);
    SetAlpha(caution_Text.get(), 1.0f);
    // The text's alpha ends the loop and the image fades alongside it. Without a text the loop is
    // skipped and the panel closes right after the hold.
    while (caution_Text && caution_Text->color.a > kCautionHiddenAlpha) {
        // Scaling by the frame time keeps the fade equally long at different frame rates: a frame
        // of 0.02 s takes off 0.01.
        const float step = kCautionFadeRate * engine::Time::deltaTime();
        SetAlpha(caution_Img.get(), caution_Img ? caution_Img->color.a - step : 0.0f);
        SetAlpha(caution_Text.get(), caution_Text->color.a - step);
        co_await engine::NextFrame{};
    }
    SetActive(caution_Panel, false);
    // Full alpha is restored once the panel is hidden, so the next notice opens opaque.
    SetAlpha(caution_Img.get(), 1.0f);
    SetAlpha(caution_Text.get(), 1.0f);
}

void LoginManager::sign_up_button() {
    if (block_flag) return;
    block_flag = true;
    const std::string nickname = input_id ? input_id->text() : std::string();
    // The name is checked on the device first, so a name that breaks a rule costs no request; an
    // empty notice means it passed.
    const std::string notice = NicknameNotice(nickname);
    if (!notice.empty()) {
        ClearInput();
        CautionNotice(notice);
        block_flag = false;
        return;
    }
    if (ServerFunctionAccount* server = ServerFunctionAccount::instance) {
        engine::Ref<LoginManager> self(this);
        // device_num is the account key chosen by the sign-in, and the device identifier goes
        // along separately. For a guest the two are the same value.
        server->Add_User_New(nickname, device_num, engine::SystemInfo::deviceUniqueIdentifier(),
                             engine::SystemLanguageName(engine::Application::systemLanguage()),
                             [self](const std::string& code) {
                                 if (self) self->OnSignUpAnswer(code);
                             });
    }
    block_flag = false;
}

// Handles the sign-up result. Neither a success nor a refusal loads a scene from here: OK stores
// the new login and brings up the login panel, from which Login can use the stored kind and key.
void LoginManager::OnSignUpAnswer(const std::string& code) {
    if (code == "OK") {
        if (sign_in_panel) sign_in_panel->Close();
        HideSignInChoice();
        SetActive(login_Panel, true);
        // Set before Set_Login, whose Save call writes this value out together with the login.
        engine::PlayerPrefs::SetInt("TutorialIdx", 0);
        Set_Login();
    } else if (code == "NO") {
        // NO leaves the sign-in panel open so that another name can be entered.
        ClearInput();
        CautionNotice("Login_Add_Nickname");
    } else if (code == "NO2") {
        // NO2 returns to the login panel like OK does, but with a notice and without storing a
        // login.
        ClearInput();
        CautionNotice("Login_Nickname_Notice_1");
        if (sign_in_panel) sign_in_panel->Close();
        HideSignInChoice();
        SetActive(login_Panel, true);
    } else if (code == "BAN") {
        BanNotice("Login_Ban_IP");
    } else if (code == "BAN2") {
        BanNotice("Login_Ban_Download");
    } else if (code == "ERROR") {
        ClearInput();
        CautionNotice("Coupon_Use_ERROR");
        if (PopupManager::instance) PopupManager::instance->close = false;
    }
}

void LoginManager::BanNotice(std::string_view textKey) {
    // The looked-up text may contain line breaks in escaped form, which have to become real ones
    // before display.
    if (ban_text) ban_text->text = PopupManager::ReplaceEscapedLineBreaks(TextOf(textKey));
    if (ban_panel) ban_panel->Open();
    if (PopupManager::instance) PopupManager::instance->close = false;
}

// ---- sign-out and the rest ----

void LoginManager::Cancel_SignIn() {
    // Writes the same three values as GoogleManager's sign-out, but leaves the platform session
    // and the proof held by the server component alone.
    engine::PlayerPrefs::SetInt(LOGIN, static_cast<int32_t>(LOGIN_KIND::Not));
    engine::PlayerPrefs::SetInt(WASGOOGLE, 0);
    engine::PlayerPrefs::SetString(DEVICE, kNoKey);
    engine::PlayerPrefs::Save();
}

// Takes the scene back to the sign-in choice after a failed login, whichever panel was open at the
// time.
void LoginManager::Login_Fail_Init() {
    if (GoogleManager::instance) GoogleManager::instance->LogOut();
    // The panels are closed only when their object is active, so Close is not called on one that
    // was not opened.
    if (agree_panel && agree_panel->gameObject()->activeSelf()) agree_panel->Close();
    if (sign_in_panel && sign_in_panel->gameObject()->activeSelf()) sign_in_panel->Close();
    SetActive(login_Panel, false);
    ShowSignInChoice();
}

void LoginManager::LogOut_Btn() {
    // A repeated press replaces the running wait, so Old_Start is not run by two sequences.
    StopCoroutine(logout_);
    logout_ = StartCoroutine(Wait_Logout());
    if (engine::PlayerPrefs::HasKey("LocalStoryIdx")) {
        // The story position kept on the device is removed, so it does not carry over to the
        // account that signs in next.
        engine::PlayerPrefs::DeleteKey("LocalStoryIdx");
        engine::PlayerPrefs::Save();
    }
}

engine::Routine LoginManager::Wait_Logout() {
    SetActive(login_Panel, false);
    // The saved run is deleted with the login for the same reason: it belongs to the account that
    // is leaving.
    SavedRun::Delete();
    if (GoogleManager::instance) GoogleManager::instance->LogOut();
    // The platform may report the player as authenticated for a while after the sign-out. The
    // state is tested before each wait, so a finished sign-out costs no delay, and the limit of
    // kLogoutWaits keeps a sign-out that does not finish from holding the scene.
    for (int32_t waits = 0; engine::Platform::GameService().IsAuthenticated() && waits < kLogoutWaits;
         ++waits) {
        co_await engine::WaitForSeconds(kLogoutWaitSeconds);
    }
    // LogOut has stored Not by now, so this call ends at the sign-in choice. Without a
    // GoogleManager the stored kind is unchanged and the login panel returns.
    Old_Start();
}

void LoginManager::AppUpdate() {
    // The address comes from the stored settings, with a built-in default when none is stored.
    engine::Application::OpenURL(engine::PlayerPrefs::GetString(kStoreUrlKey, kDefaultStoreUrl));
}

void LoginManager::AppUpdate_Info() {
    engine::Application::OpenURL(engine::PlayerPrefs::GetString(kForumUpdateUrlKey, kDefaultForumUpdateUrl));
}

void LoginManager::AppQuit() {
    engine::Application::Quit();
}

// ---- developer operations ----

void LoginManager::Log_Out() {
    if (GoogleManager::instance) GoogleManager::instance->LogOut();
}

void LoginManager::Log_Out_All() {
    if (GoogleManager::instance) GoogleManager::instance->LogOut();
}

void LoginManager::Log_Out_Test() {
    // Unlike the two operations above, this ends the platform sign-in alone and leaves the stored
    // login in place.
    if (GoogleManager::instance) GoogleManager::instance->OnSignOut();
}

void LoginManager::leaderboard_test(int32_t which) {
    if (GoogleManager::instance) GoogleManager::instance->leaderboard_test(which);
}

void LoginManager::Test_Box_Buy_Simulation() {
    std::array<int32_t, 6> bins{};
    for (int32_t draw = 0; draw < 100; ++draw) {
        const int32_t value = engine::Random::Range(0, 100);
        // Sorts the draw into bins 17 wide: 16 falls into bin 0, 17 into bin 1, and 85 or more
        // into bin 5. The minimum keeps the index inside the six bins.
        bins[static_cast<size_t>(std::min(value / 17, 5))] += 1;
    }
    (void)bins;
}
