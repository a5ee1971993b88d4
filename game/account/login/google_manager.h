#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/platform/game_service_sign_in.h"
#include "engine/platform/sign_in_result.h"
#include "game/foundation/hooks/hook.h"

// The one component that talks to the platform's account services: the Google account sign-in and the
// game service at the login scene, the account check before a guest account is linked to a Google
// account, sign-out with the stored login cleared, the push-notification topics chosen by language,
// the privacy-policy page and the game service's leaderboard and achievement screens. Lives for the
// whole run.
class GoogleManager : public engine::Behaviour {
public:
    static GoogleManager* instance;

    // The sign-in client identifier and the privacy-policy links are settings; these are their defaults.
    static constexpr const char* kWebClientIdKey = "Google_WebClientId";
    static constexpr const char* kDefaultWebClientId = "000000000000-local.apps.example.com";
    static constexpr const char* kPrivacyKrKey = "Privacy_Url_KR";
    static constexpr const char* kDefaultPrivacyKr = "https://www.example.com/privacy/ko";
    static constexpr const char* kPrivacyEnKey = "Privacy_Url_EN";
    static constexpr const char* kDefaultPrivacyEn = "https://www.example.com/privacy/en";
    static constexpr const char* kOffPushKey = "IsOffPush";
    static constexpr const char* kLanguageKey = "Language";
    // Social type of a Google account for the linking screens.
    static constexpr int32_t kSocialGoogle = 3;

    // The topics subscribed by language, then the platform-tagged ones this component only ever leaves.
    static const std::array<std::string_view, 8>& LanguageTopics();
    static const std::array<std::string_view, 6>& AndroidTopics();

    // What each sign-in applies before setting its two switches.
    struct SignInConfiguration {
        std::string webClientId;
        bool requestIdToken = true;
        bool useGameSignIn = false;
    };

    std::string webClientId;
    std::string privacyUrlKr;
    std::string privacyUrlEn;
    SignInConfiguration configuration;
    // The game-service sign-in at the start of the login scene succeeded.
    bool isAwakeLogin = false;
    // The push service reported its dependencies available (its application handle is usable).
    bool app = false;

    // The answers to the linking check, with the Google user id and the social type: the account holds
    // no game data (link) or holds some (overwrite). Set by the options screen while it lives; unset, the
    // answer is dropped.
    inline static Hook<void(const std::string& socialId, int32_t socialType)> openLink;
    inline static Hook<void(const std::string& socialId, int32_t socialType)> openLinkOverwrite;

    void LogIn();
    void GPGS_Login(int32_t mode);
    void GPGS_Login_Awake();
    void LogIn_Auto(const std::string& unusedKey);
    void OnGamesSignIn();
    void LogIn_Google_Link();
    void OnGamesSignIn_Link();
    void LogOut();
    void LogOut_Test();
    void OnSignOut();
    void Open_Terms();
    void boarddd();
    void board_achieve();

    // Developer operations.
    void leaderboard_test(int32_t which);
    void TETETETETE() {}
    void TETETETETE2();

    // The topic rule of the start: nothing with push notices off, else the topics of the language.
    void ApplyTopicRule();
    // Subscribes the topics of the language (0 to 13) and leaves the other language topics.
    static void SubscribeByLanguage(int32_t language);
    static void UnsubscribeAll();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::SignInOptions Options(bool gameAccount) const;
    // Account sign-in for the login scene; `gameAccount` picks the game-service account road.
    void SignInForLogin(bool gameAccount);
    void SignInForLink(bool gameAccount);
    void LogOutKeepingAwake();
    static void ShowBan();
};
