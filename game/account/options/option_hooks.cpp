/*
 * Builds a set of account actions that go to the platform account component when there is one;
 * otherwise sign-out and game service sign-in go straight to the platform, and linking does
 * nothing.
 */
#include "game/account/options/option_hooks.h"

#include "engine/platform/platform.h"
#include "engine/storage/player_prefs.h"
#include "game/account/login/google_manager.h"

OptionHooks OptionHooks::Defaults() {
    OptionHooks hooks;
    // The instance is looked up when the action runs, not when the set is built, so a component
    // created later is still found.
    hooks.LogIn_Google_Link = [] {
        if (GoogleManager::instance) GoogleManager::instance->LogIn_Google_Link();
    };
    hooks.LogOut = [] {
        if (GoogleManager::instance) {
            GoogleManager::instance->LogOut();
            return;
        }
        engine::Platform::GameService().SignOutGameService();
        engine::Platform::GameService().SignOut();
        engine::PlayerPrefs::SetInt("login_value", 1);
        engine::PlayerPrefs::SetString("device_value", "NULL");
    };
    hooks.GPGS_Login = [](int32_t mode) {
        if (GoogleManager::instance) {
            GoogleManager::instance->GPGS_Login(mode);
            return;
        }
        engine::Platform::GameService().Authenticate([](bool) {});
    };
    return hooks;
}
