/*
 * Supplies the request paths, canned server replies and scene helpers that the login tests share.
 * The LoginSceneTest constructor scripts a backend on which a login succeeds from version check to
 * lobby, and a test then replaces single replies to bend that path. OpenScene must run before
 * login() or google() is used, since both dereference instances that come with the scene.
 * Preferences, banned words and scripted replies are shared state, so they have to be set before
 * the step that reads them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/content.h"
#include "engine/core/scene_manager.h"
#include "engine/net/json.h"
#include "engine/platform/platform.h"
#include "engine/storage/player_prefs.h"
#include "game/account/backend/host_info.h"
#include "game/account/login/google_manager.h"
#include "game/account/login/login_manager.h"
#include "game/account/record/player_info.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "tests/game/account/backend/backend_fixture.h"

namespace login_test {

using engine::OrderedJson;
using engine::ScriptedReply;

inline constexpr const char* kVersionPath = "/User/Server_Version_Check";
inline constexpr const char* kPassTablePath = "/Event/SeasonPass_Load_Info_New";
// The login asks in the order check, login, mail, ads, pass, special. The tests compare against
// these constants, so a renamed route is changed here once.
inline constexpr const char* kCheckPath = "/User/Login_Check";
inline constexpr const char* kLoginPath = "/User/Login_Renewal";
inline constexpr const char* kMailPath = "/User/Mail_Load";
inline constexpr const char* kAdsPath = "/User/Ads_Time_Load";
inline constexpr const char* kPassPath = "/Event/SeasonPass_Load_My_New";
inline constexpr const char* kSpecialPath = "/Event/Special_Load";
inline constexpr const char* kSignUpPath = "/User/Add_User_Renewal";
inline constexpr const char* kConnectPath = "/Play/Server_Connect";
inline constexpr const char* kRefreshPath = "/Play/Get_Refresh_Token";

// Makes a bare JSON string: OK becomes "OK" with its quotes. The account check and the sign-up
// answer in this form, while the other scripted routes answer with an object. Nothing is escaped,
// so the code must not contain quotes or backslashes.
inline std::string Quoted(const std::string& code) {
    return "\"" + code + "\"";
}
// Makes an object reply, so NO becomes {"msg":"NO"}. As in Quoted, the code is inserted without
// escaping.
inline std::string Msg(const std::string& code) {
    return "{\"msg\":\"" + code + "\"}";
}

// A version-check reply that passes the version gate, with the special event open unless flags say so.
inline OrderedJson VersionReply(int32_t serverVersion = 63, int32_t trigger = 0, int32_t seasonPass = 0,
                                int32_t flags = 0) {
    const char* future = "2030-01-01 00:00:00";
    OrderedJson r = OrderedJson::object();
    r["msg"] = "OK";
    // 63 passes the version gate, while 64 makes the scene open the update panel and stop.
    r["serverVersion"] = serverVersion;
    // With 0 the scene goes on, and with 2 it shows the quit panel instead of the sign-in choice.
    r["serverTrigger"] = trigger;
    // A set bit closes something: 1 << 26 keeps the special event from being loaded during the
    // login.
    r["serverFlags"] = flags;
    r["serverFlags_2"] = 0;
    r["adventure_attack"] = 10;
    r["adventure_hp"] = 10;
    r["weekly_hero_index"] = 1;
    r["weekly_mastery_index"] = 1;
    r["weekly_end_date"] = future;
    r["top_end_date"] = future;
    // With a season such as 3 the scene asks for that season's pass table before it shows the
    // sign-in choice. With the default 0 it goes on although the fixture scripts no reply for that
    // table.
    r["season_pass_now"] = seasonPass;
    r["pass_end_date"] = future;
    r["season_pass_ruby_day"] = 1;
    r["event_special_index"] = 1;
    r["event_special_end_date"] = future;
    r["event_draw_index"] = 1;
    r["event_draw_end_date"] = future;
    r["mystic_cube_index"] = 1;
    r["mystic_cube_end_date"] = future;
    r["pvp_season"] = 1;
    r["pvp_end_date"] = future;
    r["golden_carriage_season"] = 1;
    r["golden_carriage_end_date"] = future;
    return r;
}

// A login reply of an account without items or heroes.
inline OrderedJson LoginReply(int32_t userIndex, int32_t level, int32_t exp) {
    OrderedJson r = OrderedJson::object();
    r["msg"] = "OK";
    r["user_index"] = userIndex;
    r["nickname"] = "hero";
    r["player_level"] = level;
    // The exp argument travels as "score". Level 1 with a score of 0 is the one combination that
    // leads to the tutorial, so a test that expects the lobby needs another level or score.
    r["score"] = exp;
    for (const char* key : {"energy",
                            "gold",
                            "ruby",
                            "diamond",
                            "raid_token",
                            "goldkey",
                            "rubykey",
                            "summon_card",
                            "mystic_cube",
                            "scroll_hero",
                            "scroll_sword",
                            "scroll_bow",
                            "scroll_magic",
                            "scroll_armor",
                            "scroll_ring",
                            "scroll_bracelet",
                            "scroll_earring",
                            "scroll_necklace",
                            "scroll_skill_sword",
                            "scroll_skill_bow",
                            "scroll_skill_magic",
                            "scroll_option",
                            "daily_clear",
                            "daily_exp",
                            "weekly_clear",
                            "weekly_exp",
                            "event_new_condition",
                            "event_new_clear",
                            "package",
                            "clear_ticket",
                            "skill_reset_ticket",
                            "event_1",
                            "event_2",
                            "event_3",
                            "raid_cnt",
                            "raid_cnt_2",
                            "pvp_cnt",
                            "tutorial_index",
                            "captain_hero",
                            "nametag",
                            "package_2",
                            "chapter_clear",
                            "hell_clear",
                            "chapter_reward_bit",
                            "hell_reward_bit",
                            "chapter_special_bit",
                            "hell_special_bit",
                            "top_1",
                            "top_2",
                            "top_3",
                            "ingame_ads",
                            "mychroma",
                            "mychroma_2",
                            "myskin",
                            "mynametag"}) {
        r[key] = 0;
    }
    // An array even when empty, unlike the plain numbers above.
    r["hero_token"] = OrderedJson::array();
    OrderedJson talents = OrderedJson::object();
    // Nine abilities and twelve masteries sit in a nested object of their own, while the
    // achievements below are flat keys of the reply, such as achieve_1_clear and achieve_1_my.
    for (int32_t i = 1; i <= 9; ++i) talents["ability_" + std::to_string(i)] = 0;
    for (int32_t i = 1; i <= 12; ++i) talents["mastery_" + std::to_string(i)] = 0;
    r["talents"] = talents;
    for (int32_t i = 1; i <= 14; ++i) {
        r["achieve_" + std::to_string(i) + "_clear"] = 0;
        r["achieve_" + std::to_string(i) + "_my"] = 0;
    }
    for (int32_t i = 1; i <= 15; ++i) {
        // Five of the fifteen daily entries are numbers and the other ten are booleans. JSON keeps
        // 0 and false apart, so the type of an entry matters as much as its value.
        const bool isNumber = i == 2 || i == 3 || i == 10 || i == 11 || i == 12;
        if (isNumber) {
            r["daily_" + std::to_string(i)] = 0;
        } else {
            r["daily_" + std::to_string(i)] = false;
        }
    }
    for (const char* key :
         {"reward_20", "reward_40", "reward_60", "reward_80", "reward_100", "weekly_reward_1",
          "weekly_reward_3", "weekly_reward_5", "weekly_reward_7", "is_got_tax", "is_buy_dia",
          "is_got_energy", "is_daily_ruby", "is_daily_dia", "is_daily_free_pack"}) {
        r[key] = false;
    }
    for (int32_t i = 1; i <= 10; ++i) r["weekly_" + std::to_string(i)] = 0;
    for (const char* key : {"last_date", "energy_date", "ads_date", "now_date"})
        r[key] = "2026-01-01 09:00:00";
    // The reply holds one array per field rather than one object per item or hero, so an account
    // without any is a set of empty arrays.
    for (const char* key :
         {"user_item_index", "item_index",    "item_grade",  "item_level", "item_option_1", "item_option_2",
          "item_option_3",   "item_bookmark", "hero_index",  "hero_level", "hero_upgrade",  "hero_skin",
          "hero_chroma",     "hero_special",  "hero_weapon", "hero_armor", "hero_ring",     "hero_bracelet",
          "hero_earring",    "hero_necklace", "hero_combat"}) {
        r[key] = OrderedJson::array();
    }
    return r;
}

// The ads step goes on after OK. Answered with NO, it ends the login before the pass is asked for.
inline std::string AdsReply() {
    return "{\"msg\":\"OK\",\"ads_time_gold\":\"2026-01-01 00:00:00\",\"ads_time_ruby\":\"2026-01-01 "
           "00:00:00\",\"ads_time_hero\":\"2026-01-01 00:00:00\"}";
}
// The pass step goes on after OK and also after NOT, which stands for no running pass, but stops
// on NO.
inline std::string SeasonPassReply() {
    return "{\"msg\":\"OK\",\"pass_level\":1,\"pass_exp\":0,\"pass_normal\":0,\"pass_special\":0,"
           "\"pass_premium\":0,\"pass_daily_special\":false,\"pass_daily_premium\":false,"
           "\"pass_daily_adventure\":false,\"pass_daily_top\":false,\"pass_daily_raid\":false}";
}
// Last step of the chain for a guest login. Any msg that stops it keeps the player in the login
// scene even though all earlier steps succeeded.
inline std::string SpecialReply() {
    return "{\"msg\":\"OK\",\"token\":0,\"token_today\":0,\"login_cnt\":1,\"login_clear\":0,\"shop_flag\":0}";
}

// The login scene of the game's content on the scripted backend: the request service, transport and
// overlay of the backend fixture, and the scene's own controller, platform component and scene flow.
class LoginSceneTest : public backend_test::BackendTest {
protected:
    LoginSceneTest() {
        // Language 2 is English, and the expected logo, the terms notice, the nickname limit hint
        // and the country in the sign-up body all depend on it.
        engine::PlayerPrefs::SetInt("Language", 2);
        HostInfo::SetBannedWords({"18"});
        content::RegisterContent();
        // Answers a path that has no reply of its own. Sign-up is one of these, so a test that
        // needs a certain sign-up answer has to script it.
        scripted->SetDefaultReply(ScriptedReply::Ok(Msg("ERROR")));
        scripted->SetReply(kVersionPath, ScriptedReply::Ok(engine::Dump(VersionReply())));
        scripted->SetReply(kCheckPath, ScriptedReply::Ok(Quoted("OK")));
        // Needed for a fresh Google or Apple sign-in, which asks for this path ahead of the
        // account check.
        scripted->SetReply(kConnectPath, ScriptedReply::Ok(Msg("OK")));
        SetAccount(1234, 5, 100);
        // NO means that there is no mail, and the chain goes on after it.
        scripted->SetReply(kMailPath, ScriptedReply::Ok(Msg("NO")));
        scripted->SetReply(kAdsPath, ScriptedReply::Ok(AdsReply()));
        scripted->SetReply(kPassPath, ScriptedReply::Ok(SeasonPassReply()));
        scripted->SetReply(kSpecialPath, ScriptedReply::Ok(SpecialReply()));
        scripted->SetReply(kRefreshPath, ScriptedReply::Ok("{\"msg\":\"OK\",\"refresh_token\":\"rt-1\"}"));
    }
    // The banned words are static and outlive the fixture, so they are emptied for the tests that
    // follow.
    ~LoginSceneTest() override { HostInfo::SetBannedWords({}); }

    // Replaces the login reply, so it can be called again before a login. SetAccount(77, 1, 0)
    // describes a new player with index 77.
    void SetAccount(int32_t userIndex, int32_t level, int32_t exp) {
        scripted->SetReply(kLoginPath, ScriptedReply::Ok(engine::Dump(LoginReply(userIndex, level, exp))));
    }
    // Kinds are 1 for logged out, 2 for guest, 3 for Google and 4 for Apple. The key "NULL" with
    // kind 2, 3 or 4 makes the login run that platform's sign-in first, while any other key is
    // sent as it is.
    void StoreLogin(int32_t kind, const std::string& key) {
        engine::PlayerPrefs::SetInt(LoginManager::LOGIN, kind);
        engine::PlayerPrefs::SetString(LoginManager::DEVICE, key);
    }

    // Loads the login scene and runs its version check to its answer.
    void OpenScene() {
        engine::SceneManager::LoadScene("Login");
        StepFrames(8);
        // A fatal assertion returns from the function it stands in, so OpenScene has to stay void.
        ASSERT_NE(LoginManager::instance, nullptr);
    }

    // Looked up on every call, so after another OpenScene it refers to the controller of the new
    // scene. A reference kept from before would not.
    LoginManager& login() { return *LoginManager::instance; }
    GoogleManager& google() { return *GoogleManager::instance; }
    engine::LocalGameServiceSignIn& games() { return engine::Platform::Services().localGameService(); }

    // An empty reference counts as not shown, so a negative check also holds for an object that
    // the scene does not have.
    bool Shown(const engine::Ref<engine::GameObject>& object) const { return object && object->activeSelf(); }
    // Takes references to components. For a GameObject reference the plain overload above wins,
    // which matters because this one goes through gameObject().
    template <typename T>
    bool Shown(const engine::Ref<T>& component) const {
        return component && component->gameObject()->activeSelf();
    }
    // True just for the full arrangement: back, guest and Google shown, both Apple buttons hidden.
    // A false result therefore means that at least one of the five differs, not that all are
    // hidden.
    bool SignInChoiceShown() {
        return Shown(login().sign_in_back) && Shown(login().sign_in_guest) && Shown(login().sign_in_google) &&
               !Shown(login().sign_in_Apple) && !Shown(login().sign_in_Apple_Eng);
    }
    // The paths requested since the log was cleared, in order.
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& request : scripted->requests()) paths.push_back(request.path);
        return paths;
    }
    // Gives -1 before a scenes manager exists, so a comparison with a scene index fails cleanly
    // instead of dereferencing null.
    int32_t SceneIdx() const { return ScenesManager::instance ? ScenesManager::instance->sceneIdx : -1; }
    // Joins kind and key for one comparison: "2/guest-key" for a guest, "1/NULL" after a logout,
    // "0/?" when neither was ever stored.
    static std::string Stored() {
        return std::to_string(engine::PlayerPrefs::GetInt(LoginManager::LOGIN, 0)) + "/" +
               engine::PlayerPrefs::GetString(LoginManager::DEVICE, "?");
    }
    // Steps until the request queue is quiet (every answer in and acted on).
    void Settle(int32_t frames = 30) { StepFrames(frames); }
};

}  // namespace login_test
