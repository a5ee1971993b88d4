/*
 * Signs accounts in and out through the platform and keeps the push topics in step with the stored
 * language and push setting. A login sign-in and a linking sign-in share one shape: the platform
 * answers, its user id and identity token go to ServerFunctionAccount, and Login_Check's code
 * picks the next step. Login results continue in LoginManager, linking results go out through the
 * two hooks. Answers arrive by callback, so the callbacks that use this component test a Ref to it
 * first.
 */
#include "game/account/login/google_manager.h"

#include <set>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/platform/platform.h"
#include "engine/storage/player_prefs.h"
#include "game/account/backend/server_function.h"
#include "game/account/login/login_kind.h"
#include "game/account/login/login_manager.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/scenes/scenes_manager.h"

GoogleManager* GoogleManager::instance = nullptr;

namespace {
constexpr const char* kBanKey = "Login_Ban_Notice";
}  // namespace

const std::array<std::string_view, 8>& GoogleManager::LanguageTopics() {
    static const std::array<std::string_view, 8> topics{"push_kr", "push_jp", "push_en", "push_id",
                                                        "push_ru", "push_vn", "push_cn", "push_en_all"};
    return topics;
}

// These are read by UnsubscribeAll alone, so a change of language does not touch them.
const std::array<std::string_view, 6>& GoogleManager::AndroidTopics() {
    static const std::array<std::string_view, 6> topics{"push_kr_android", "push_jp_android",
                                                        "push_en_android", "push_id_android",
                                                        "push_ru_android", "push_vn_android"};
    return topics;
}

// ---- lifecycle ----

void GoogleManager::Awake() {
    // A second copy removes its whole object and leaves the living holder in place; a pointer to a
    // holder that is no longer alive is replaced.
    if (instance != nullptr && instance != this && instance->IsAlive()) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
    // The settings are read once here, so a changed value takes effect with the next Awake.
    webClientId = engine::PlayerPrefs::GetString(kWebClientIdKey, kDefaultWebClientId);
    privacyUrlKr = engine::PlayerPrefs::GetString(kPrivacyKrKey, kDefaultPrivacyKr);
    privacyUrlEn = engine::PlayerPrefs::GetString(kPrivacyEnKey, kDefaultPrivacyEn);
    configuration = SignInConfiguration{webClientId, true, false};
    isAwakeLogin = false;
}

void GoogleManager::OnDestroy() {
    // A duplicate that Awake rejected is destroyed too, and must not wipe the pointer of the real
    // holder.
    if (instance == this) instance = nullptr;
}

void GoogleManager::Start() {
    // A rejected duplicate may still get its Start call; it must not install handlers or change
    // topics.
    if (instance != this) return;
    engine::PushTopicService& push = engine::Platform::PushTopics();
    push.SetTokenReceivedHandler([](const std::string&) {});
    push.SetMessageReceivedHandler([](const std::string&) {});
    engine::Ref<GoogleManager> self(this);
    push.CheckDependencies([self](engine::PushDependencyStatus status) {
        if (status == engine::PushDependencyStatus::Available) {
            // Without this answer app stays false; a failed check is written to the log and
            // changes nothing else.
            if (self) self->app = true;
            return;
        }
        engine::Platform::Services().log().Write(
            "push: could not resolve the service's dependencies (status " +
            std::to_string(static_cast<int32_t>(status)) + ")");
    });
    // Without waiting for the dependency answer; subscription changes are not awaited.
    ApplyTopicRule();
}

// ---- push topics ----

void GoogleManager::ApplyTopicRule() {
    // A missing key means that no choice was stored yet: push is recorded as not switched off (0)
    // and the topics are subscribed. With no stored language the fallback 2 gives push_en and
    // push_en_all.
    if (!engine::PlayerPrefs::HasKey(kOffPushKey)) {
        engine::PlayerPrefs::SetInt(kOffPushKey, 0);
        engine::PlayerPrefs::Save();
        SubscribeByLanguage(engine::PlayerPrefs::GetInt(kLanguageKey, 2));
    } else if (engine::PlayerPrefs::GetInt(kOffPushKey, 0) != 0) {
        UnsubscribeAll();
    } else {
        SubscribeByLanguage(engine::PlayerPrefs::GetInt(kLanguageKey, 2));
    }
}

// Goes through the full language list and unsubscribes whatever is not wanted, so the topics of
// the former language are dropped without having to know which it was. Language 7, for example,
// subscribes push_id and push_en_all and leaves the other six.
void GoogleManager::SubscribeByLanguage(int32_t language) {
    std::set<std::string_view> wanted;
    switch (language) {
        case 0:
            wanted = {"push_kr"};
            break;
        case 1:
            wanted = {"push_jp"};
            break;
        case 3:
            wanted = {"push_cn"};
            break;
        case 7:
            wanted = {"push_id", "push_en_all"};
            break;
        case 8:
            wanted = {"push_ru", "push_en_all"};
            break;
        case 11:
            wanted = {"push_vn", "push_en_all"};
            break;
        default:
            // Language 2 lands here, and so does a value without its own case, such as 4.
            wanted = {"push_en", "push_en_all"};
            break;
    }
    engine::PushTopicService& push = engine::Platform::PushTopics();
    for (std::string_view topic : LanguageTopics()) {
        if (wanted.count(topic)) {
            push.Subscribe(std::string(topic));
        } else {
            push.Unsubscribe(std::string(topic));
        }
    }
}

// Leaves both lists, so switching push off also drops the platform-tagged topics that
// SubscribeByLanguage does not handle.
void GoogleManager::UnsubscribeAll() {
    engine::PushTopicService& push = engine::Platform::PushTopics();
    for (std::string_view topic : LanguageTopics()) push.Unsubscribe(std::string(topic));
    for (std::string_view topic : AndroidTopics()) push.Unsubscribe(std::string(topic));
}

// ---- sign-in ----

engine::SignInOptions GoogleManager::Options(bool gameAccount) const {
    // The configuration is applied, then its two switches are set for this sign-in.
    engine::SignInOptions options;
    options.requestIdToken = configuration.requestIdToken;
    options.gameAccount = configuration.useGameSignIn;
    // The identity token is always asked for: it is the platform's proof of the account id, without
    // which the backend signs no platform account in and links none.
    options.requestIdToken = true;
    options.gameAccount = gameAccount;
    return options;
}

void GoogleManager::ShowBan() {
    if (LoginManager* login = LoginManager::instance) {
        // BanNotice takes the key and looks the text up itself, whereas the popup below is given
        // finished text, or the bare key when there is no localisation service.
        login->BanNotice(kBanKey);
        return;
    }
    // Outside the login scene (linking from the lobby's options) the scene's notice says it.
    if (PopupManager* popups = PopupManager::instance) {
        LocalizationService* texts = LocalizationService::Instance();
        popups->Open_Notice_Panel(texts ? texts->GetTextByKey(kBanKey) : std::string(kBanKey));
    }
}

void GoogleManager::LogIn() {
    SignInForLogin(false);
}

void GoogleManager::OnGamesSignIn() {
    SignInForLogin(true);
}

// Platform sign-in, then account check, then either the post-login chain (known account) or the
// terms panel (new account). The flag picks the sign-in options and also decides whether the game
// service is authenticated afterwards: the Google button's road does that through GPGS_Login, the
// game-service account road goes straight on.
void GoogleManager::SignInForLogin(bool gameAccount) {
    engine::Ref<GoogleManager> self(this);
    engine::Platform::GameService().SignIn(
        Options(gameAccount), [self, gameAccount](const engine::SignInResult& result) {
            if (!self) return;
            if (!result.succeeded()) {
                // From the login scene's Google button the stored login is cleared, so that the next start
                // shows the sign-in choice; the game-service account road does nothing.
                if (!gameAccount) self->LogOut();
                return;
            }
            ServerFunctionAccount* server = ServerFunctionAccount::instance;
            if (!server) return;
            const std::string userId = result.userId;
            // Id and proof are set before Login_Check so that they are in place for this request
            // and those that follow it.
            server->platform_id = userId;
            server->platform_proof = result.idToken;
            // A code other than OK, NO or BAN ends the attempt here with no change to the stored
            // login.
            server->Login_Check(userId, [self, userId, gameAccount](const std::string& code) {
                if (!self) return;
                LoginManager* login = LoginManager::instance;
                if (code == "OK") {
                    if (!login) return;
                    engine::Ref<LoginManager> scene(login);
                    // The callback runs after the whole chain has succeeded, so a login that
                    // breaks off halfway is not stored on the device. The scene has its own Ref
                    // because the login scene can go away while the requests are out.
                    login->PostLoginChain(userId, [self, scene, userId, gameAccount] {
                        if (!scene) return;
                        scene->tmp_login_kind = static_cast<int32_t>(LOGIN_KIND::GOOGLE);
                        scene->device_num = userId;
                        scene->Set_Login();
                        if (gameAccount) {
                            scene->Load_Next_Scene();
                        } else if (self) {
                            // Mode 0 loads the next scene once the game service has answered.
                            self->GPGS_Login(0);
                        }
                    });
                } else if (code == "NO") {
                    if (!login) return;
                    // Kind and id are kept in the login scene without being stored: sign-up sends
                    // the id, and Set_Login writes both after the account exists.
                    login->tmp_login_kind = static_cast<int32_t>(LOGIN_KIND::GOOGLE);
                    login->device_num = userId;
                    if (gameAccount) {
                        if (login->agree_panel) login->agree_panel->Open();
                    } else {
                        self->GPGS_Login(1);
                    }
                } else if (code == "BAN") {
                    ShowBan();
                }
            });
        });
}

// Makes sure the game service has been asked to authenticate, then carries on: mode 0 loads the
// next scene, mode 1 opens the terms panel, and other modes do nothing.
void GoogleManager::GPGS_Login(int32_t mode) {
    engine::GameServiceSignIn& games = engine::Platform::GameService();
    auto act = [mode] {
        // The controller is looked up when the step runs, since the authentication answer may come
        // after the login scene has gone.
        LoginManager* login = LoginManager::instance;
        if (!login) return;
        if (mode == 0) {
            login->Load_Next_Scene();
        } else if (mode == 1) {
            if (login->agree_panel) login->agree_panel->Open();
        }
    };
    if (games.IsAuthenticated()) {
        act();
        return;
    }
    // A failed or refused game-service sign-in does not stop the login.
    games.Authenticate([act](bool) { act(); });
}

// Moves no screen; the result is kept in isAwakeLogin, where LogIn_Auto finds it.
void GoogleManager::GPGS_Login_Awake() {
    engine::Ref<GoogleManager> self(this);
    engine::Platform::GameService().Authenticate([self](bool success) {
        if (self) self->isAwakeLogin = success;
    });
}

// Skips the authentication when the one made at the start of the login scene succeeded. Otherwise
// it authenticates now, and a refusal ends the attempt silently.
void GoogleManager::LogIn_Auto(const std::string&) {
    if (isAwakeLogin) {
        LogIn();
        return;
    }
    engine::Ref<GoogleManager> self(this);
    engine::Platform::GameService().Authenticate([self](bool success) {
        if (self && success) self->LogIn();
    });
}

// ---- linking ----

void GoogleManager::LogIn_Google_Link() {
    SignInForLink(false);
}

void GoogleManager::OnGamesSignIn_Link() {
    SignInForLink(true);
}

// Unlike the login road this writes no stored login and runs no post-login chain, and a failed
// sign-in leaves everything as it was.
void GoogleManager::SignInForLink(bool gameAccount) {
    engine::Ref<GoogleManager> self(this);
    engine::Platform::GameService().SignIn(Options(gameAccount), [self](const engine::SignInResult& result) {
        if (!self || !result.succeeded()) return;
        ServerFunctionAccount* server = ServerFunctionAccount::instance;
        if (!server) return;
        const std::string userId = result.userId;
        server->platform_id = userId;
        server->platform_proof = result.idToken;
        server->Login_Check(userId, [self, userId](const std::string& code) {
            if (!self) return;
            if (code == "OK") {
                // OK means that the backend already knows this account, hence the overwrite
                // question; NO means the id is free to link.
                openLinkOverwrite(userId, kSocialGoogle);
            } else if (code == "NO") {
                openLink(userId, kSocialGoogle);
            } else if (code == "BAN") {
                ShowBan();
            }
        });
    });
}

// ---- sign-out ----

void GoogleManager::LogOutKeepingAwake() {
    // The kind has to be read before it is overwritten below. A guest (2) or an already signed-out
    // device (1) skips the platform sign-out.
    const int32_t kind = engine::PlayerPrefs::GetInt(LoginManager::LOGIN, 0);
    if (kind == static_cast<int32_t>(LOGIN_KIND::GOOGLE) || kind == static_cast<int32_t>(LOGIN_KIND::APPLE)) {
        engine::GameServiceSignIn& games = engine::Platform::GameService();
        games.SignOutGameService();
        games.SignOut();
    }
    if (ServerFunctionAccount* server = ServerFunctionAccount::instance) {
        // Cleared so that the next login cannot carry the former account's id and proof.
        server->platform_id.clear();
        server->platform_proof.clear();
    }
    engine::PlayerPrefs::SetInt(LoginManager::WASGOOGLE, 0);
    // With Not stored, Old_Start shows the sign-in choice; the kNoKey value marks that no account
    // key is left.
    engine::PlayerPrefs::SetInt(LoginManager::LOGIN, static_cast<int32_t>(LOGIN_KIND::Not));
    engine::PlayerPrefs::SetString(LoginManager::DEVICE, LoginManager::kNoKey);
    engine::PlayerPrefs::Save();
}

void GoogleManager::LogOut() {
    // Without this reset LogIn_Auto would go on trusting the authentication from before the
    // sign-out.
    isAwakeLogin = false;
    LogOutKeepingAwake();
}

void GoogleManager::LogOut_Test() {
    LogOutKeepingAwake();
}

// Ends the platform sign-in alone; the stored login, the id and the proof stay.
void GoogleManager::OnSignOut() {
    engine::Platform::GameService().SignOut();
}

// ---- pages and screens ----

void GoogleManager::Open_Terms() {
    // Without a DataManager the language is unknown and the English page opens.
    const bool korean = DataManager::instance && DataManager::instance->csv_Lang == "KR";
    engine::Application::OpenURL(korean ? privacyUrlKr : privacyUrlEn);
}

void GoogleManager::boarddd() {
    engine::GameServiceSignIn& games = engine::Platform::GameService();
    // An unauthenticated player gets no screen and no sign-in prompt; the same holds for the
    // achievements.
    if (games.IsAuthenticated()) games.ShowLeaderboardUI();
}

void GoogleManager::board_achieve() {
    engine::GameServiceSignIn& games = engine::Platform::GameService();
    if (games.IsAuthenticated()) games.ShowAchievementsUI();
}

void GoogleManager::leaderboard_test(int32_t which) {
    if (which == 0) {
        boarddd();
    } else if (which == 1) {
        board_achieve();
    }
}

void GoogleManager::TETETETETE2() {
    if (ScenesManager::instance) ScenesManager::instance->LoadScene(ScenesManager::kLogin);
}
