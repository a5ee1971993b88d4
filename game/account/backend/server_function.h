#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/net/http_client.h"
#include "engine/net/json.h"
#include "engine/text/date_time.h"
#include "engine/ui/text.h"
#include "game/account/backend/host_info.h"
#include "game/account/backend/reply_callback.h"
#include "game/account/backend/tutorial_save_reply.h"

class LoginReply;

// The client of the game's backend: one operation per endpoint. Each builds a flat body of string
// values, posts it through HTTPClient to the base address plus the endpoint's path, turns the reply into
// a result code and hands it to the caller's callback, after applying what a success confirms to the
// player's record or to the result fields here. Kept across scene changes; requests answer only through
// their callbacks, never by throwing. This is the account side of the service: the envelope, the
// version check, the login and account requests. The full service, ServerFunctionAccount (of the game
// requests' layer), adds the game requests on top of it; the account code reaches the service through
// ServerFunctionAccount::instance, the screens through ServerFunctionAccount::instance: the same object.
class ServerFunctionAccount : public engine::Behaviour {
public:
    static ServerFunctionAccount* instance;

    using CodeCallback = std::function<void(const std::string&)>;
    // Request members in the order they are sent; every value is a JSON string.
    using Params = std::vector<std::pair<std::string, std::string>>;

    HostInfo hostInfo;

    // ---- version and configuration (written by the version check) ----
    int32_t bundleVersion = 63;
    int32_t clientVersion = 0;
    int32_t serverVersion = 0;
    int32_t serverTrigger = 0;
    std::vector<bool> serverFlags;
    std::vector<bool> serverFlags_2;
    int32_t adventure_attack_percent = 0;
    int32_t adventure_hp_percent = 0;
    int32_t weekly_hero_index = 0;
    int32_t weekly_mastery_index = 0;
    engine::DateTime weekly_end_date;
    engine::DateTime top_end_date;
    int32_t season_pass_now = 0;
    engine::DateTime pass_end_date;
    int32_t season_pass_ruby_day = 0;
    int32_t event_special_season = 0;
    engine::DateTime event_special_end_date;
    int32_t event_draw_season = 0;
    engine::DateTime event_draw_end_date;
    int32_t mystic_cube_season = 0;
    engine::DateTime mystic_cube_end_date;
    bool is_mystic_cube_limited = false;
    int32_t pvp_season = 0;
    engine::DateTime pvp_end_date;
    int32_t golden_carriage_season = 0;
    engine::DateTime golden_carriage_end_date;

    const int32_t season_pass_limit = 24;
    const int32_t event_special_season_limit = 20;
    const int32_t event_draw_season_limit = 17;
    const int32_t mystic_cube_season_limit = 6;
    const int32_t golden_carriage_season_limit = 4;

    // ---- written by the login reply ----
    std::vector<bool> packageFlags;
    std::vector<bool> packageFlags_2;
    bool is_news_read = false;
    // Shown with its text when a login reply cannot be read.
    engine::Ref<engine::GameObject> errorCodePanel;
    engine::Ref<engine::Text> errorCodeText;
    static constexpr const char* kLoginFailureText =
        "The network status is not normal. Please restart the game.";

    // ---- account requests ----
    bool isadduser = false;
    int32_t coupon_type = 0;
    std::string apple_refresh_token = "EMPTY";
    // The platform sign-in's proof of `platform_id` (its identity token), set by the platform sign-in and
    // cleared by the sign-out: the sign-up, the logins and the link of that id send it as "id_token", so
    // that the backend signs a platform account in only for the player the platform signed in.
    std::string platform_id;
    std::string platform_proof;

    // ---- result field of the box purchase, for the screen that asked (the game requests' reply caches
    // and the ranking caches are ServerFunctionGame's) ----
    bool is_buyitem_10 = false;

    // ---- the envelope ----
    // The flat JSON object of the members in order ("{}" for none).
    static std::string BuildBody(const Params& params);
    static std::string BoolText(bool value) { return value ? "True" : "False"; }
    // The base address plus the path.
    std::string Url(std::string_view path) const;
    // Posts in the foreground through the transport; without a transport nothing is sent.
    void Post(std::string_view path, const Params& params,
              std::function<void(const engine::HttpResponse&)> onReply);
    void PostBackground(std::string_view path, const Params& params,
                        std::function<void(const engine::HttpResponse&)> onReply);
    // Raw-code reply: the code whose quoted form equals the body exactly, in the order given; absent for a
    // failed status or any other body.
    static std::optional<std::string> MatchRawCode(const engine::HttpResponse& response,
                                                   std::initializer_list<std::string_view> codes);
    // Raw-code reply with "ERROR" for anything unmatched.
    static std::string RawCode(const engine::HttpResponse& response,
                               std::initializer_list<std::string_view> codes);
    // JSON reply: the parsed object of a success reply; absent for a failed status or a body that is not
    // a JSON object.
    static std::optional<engine::Json> JsonReply(const engine::HttpResponse& response);
    // The "msg" text of a JSON reply; absent when missing or not a text.
    static std::optional<std::string> JsonMsg(const engine::Json& reply);
    // "msg" compared with the codes in order; "ERROR" for a failed status or any other text.
    static std::string JsonCode(const engine::HttpResponse& response,
                                std::initializer_list<std::string_view> codes);

    // ---- server configuration ----
    // The reply member as a 32-bit value turned into a switch list: entry n is bit n, 31 entries for any
    // value below 2^31 (32 for a negative one).
    static std::vector<bool> ToSwitchList(int32_t value);
    // Bit list rule of the backend: `bits` written in base 2 as a number of `typeBits` bits (two's
    // complement for a negative value), left-padded with 0 to `width` digits, lowest bit first.
    static std::vector<bool> BitList(uint64_t bits, int32_t typeBits, int32_t width);
    // The current time of the server's zone: the device's UTC time plus 9 hours.
    static engine::DateTime ServerNow();
    // Handles a version-check reply: stores the configuration and gives "OK", "UPDATE" or "ERROR".
    std::string ApplyVersionCheck(const engine::HttpResponse& response);

    // ---- account and configuration requests ----
    void Server_Version_Check(CodeCallback callback);
    void Add_User_New(const std::string& nickname, const std::string& devicenumber,
                      const std::string& accessdevicenumber, const std::string& country,
                      CodeCallback callback);
    void Login_Check(const std::string& devicenumber, CodeCallback callback);
    void Login_User_Renewal(const std::string& devicenumber, CodeCallback callback);
    void Login_User(const std::string& devicenumber, CodeCallback callback);
    void Login_Link(const std::string& social_id, int32_t guest_index, bool isOverwrite,
                    CodeCallback callback);
    void Coupon_Use(int32_t user_index, const std::string& coupon_id, CodeCallback callback);
    void Change_Nickname(int32_t user_index, const std::string& nickname, CodeCallback callback);
    void Delete_Account(CodeCallback callback);
    void Get_Refresh_Token(const std::string& auth_code, CodeCallback callback);
    // A fresh chat ticket for the signed-in account under its nickname now, held for the chat and the
    // plaza (engine::ChatSettings::SetTicket); "OK" once held. The login gives one; this is asked for
    // after a nickname change and when the one held is old.
    void Chat_Ticket(CodeCallback callback);
    // The backend's grant of a system announcement ("L_ITEM12") of something it gave this account: the
    // chat's keeper posts no announcement without one. The callback gets "OK" and the grant, or another
    // code and nothing.
    using GrantCallback = std::function<void(const std::string& code, const std::string& grant)>;
    void Chat_Announcement(const std::string& message, GrantCallback callback);
    void Revoke_Apple_Login(CodeCallback callback);
    void Server_Connect(CodeCallback callback);
    using TutorialSaveCallback = ReplyCallback<TutorialSaveReply>;
    void Tutorial_Save(int32_t user_index, int32_t tutorial_index, int32_t tutorial_param,
                       TutorialSaveCallback callback);
    void Tutorial_Reset(int32_t user_index, CodeCallback callback);
    void GetNoticeGlobal(int32_t country, CodeCallback callback);

    // Handles a login reply: the code for the callback, or absent when the reply could not be read (the
    // failure panel is then showing and the record is as it was).
    std::optional<std::string> ApplyLoginReply(const engine::HttpResponse& response);
    void ShowLoginFailure();

    // ---- what the login flow asks of the game requests ----
    // The game-data loads the login chains after the version check and the login, and the box
    // purchase's result cache that the tutorial's starter item sets. The game requests' service
    // (ServerFunction) overrides them; this side alone sends nothing and never answers.
    virtual void Load_SeasonPass_Info(int32_t season, CodeCallback callback) {}
    virtual void Mail_Load(int32_t user_index, CodeCallback callback) {}
    virtual void Ads_Time_Load(int32_t user_index, CodeCallback callback) {}
    virtual void SeasonPass_Load(int32_t user_index, CodeCallback callback) {}
    virtual void Special_Load(int32_t user_index, CodeCallback callback) {}

    // The signed-in player's account index (0 without a record).
    static int32_t OwnUserIndex();
    // Hands a result code to a callback when there is one.
    static void Answer(const CodeCallback& callback, const std::string& code) {
        if (callback) callback(code);
    }

    // Server switch `index` of this service's version check; false when out of range.
    bool GameServerFlag(int32_t index) const;
    // The random option of the last fusion, as the game requests' reply cache holds it (0 without the
    // game requests).
    virtual int32_t NewRandomOptionIdx() const { return 0; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LoginRequest(std::string_view path, const std::string& devicenumber, CodeCallback callback);
    // Adds the platform sign-in's proof to a request for the platform account `id`, when it holds one.
    void AddPlatformProof(const std::string& id, Params& params) const;
    // The bag key of the starter item the box step's save added; 0 when it added none.
    int32_t ApplyTutorialSave(int32_t tutorial_index);
};
