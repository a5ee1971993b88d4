#include "tools/local_backend/local_backend.h"

#include <httplib.h>

#include <charconv>
#include <chrono>
#include <ctime>
#include <optional>
#include <utility>

namespace local_backend {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

Reply Raw(const char* code) {
    return Reply{200, std::string("\"") + code + "\""};
}

Reply Msg(const char* code) {
    ordered_json body = ordered_json::object();
    body["msg"] = code;
    return Reply{200, body.dump()};
}

// The answer of every endpoint this stand-in does not serve, and of requests it cannot read.
Reply GenericFailure() {
    return Msg("ERROR");
}

// A request member: every value of the client's envelope is a text.
std::optional<std::string> Field(const json& request, const char* key) {
    const auto it = request.find(key);
    if (it == request.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::optional<int64_t> IntField(const json& request, const char* key) {
    const std::optional<std::string> text = Field(request, key);
    if (!text || text->empty()) return std::nullopt;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return value;
}

}  // namespace

LocalBackend::LocalBackend() = default;

LocalBackend::~LocalBackend() {
    Stop();
}

std::string LocalBackend::ServerZoneNow(int64_t offsetSeconds) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = static_cast<std::time_t>(
        std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count() + 9 * 3600 +
        offsetSeconds);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

bool LocalBackend::Start(int32_t port, const std::string& databasePath, std::string* error) {
    if (server_) {
        if (error) *error = "already started";
        return false;
    }
    if (!store_.Open(databasePath, error)) return false;
    server_ = std::make_unique<httplib::Server>();
    server_->Post(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
        const Reply reply = Handle(request.path, request.body);
        response.status = reply.status;
        response.set_content(reply.body, "application/json; charset=utf-8");
    });
    int bound = -1;
    if (port == 0) {
        bound = server_->bind_to_any_port("127.0.0.1");
    } else if (server_->bind_to_port("127.0.0.1", port)) {
        bound = port;
    }
    if (bound <= 0) {
        if (error) *error = "cannot bind 127.0.0.1:" + std::to_string(port);
        server_.reset();
        return false;
    }
    port_ = bound;
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() only reaches a server whose loop has begun, so return once it has.
    for (int i = 0; i < 5000 && !server_->is_running(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void LocalBackend::Stop() {
    if (!server_) return;
    server_->stop();
    if (thread_.joinable()) thread_.join();
    server_.reset();
}

std::string LocalBackend::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

Reply LocalBackend::Handle(const std::string& path, const std::string& body) {
    const json request = json::parse(body, nullptr, false);
    if (request.is_discarded() || !request.is_object()) return GenericFailure();
    std::lock_guard<std::mutex> lock(mutex_);
    if (path == "/User/Server_Version_Check") return VersionCheck();
    if (path == "/User/Add_User_Renewal") return AddUser(request);
    if (path == "/User/Login_Check") return LoginCheck(request);
    if (path == "/User/Login_Renewal" || path == "/User/Login_New_5") return Login(request);
    if (path == "/User/Login_Link_2") return LoginLink(request);
    if (path == "/Manager/Coupon_Use_Ingame") return CouponUse(request);
    if (path == "/User/Change_Nickname") return ChangeNickname(request);
    if (path == "/User/Delete_Account") return DeleteAccount(request);
    if (path == "/Play/Get_Refresh_Token") return RefreshToken(request);
    if (path == "/Play/Revoke_Apple_Login") return IntField(request, "user_index") ? Raw("OK") : Raw("ERROR");
    if (path == "/Play/Server_Connect") return Msg("OK");
    if (path == "/User/Tutorial_Save") return TutorialSave(request);
    if (path == "/User/Tutorial_Reset") return TutorialReset(request);
    if (path == "/User/GetNoticeGlobal") return Reply{200, "\"\""};
    return GenericFailure();
}

Reply LocalBackend::VersionCheck() {
    // Every season open, ending a year from now.
    const std::string end = ServerZoneNow(365LL * 24 * 3600);
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["serverVersion"] = configuration_.serverVersion;
    body["serverTrigger"] = configuration_.serverTrigger;
    body["serverFlags"] = configuration_.serverFlags;
    body["serverFlags_2"] = configuration_.serverFlags_2;
    body["adventure_attack"] = 100;
    body["adventure_hp"] = 100;
    body["weekly_hero_index"] = 1;
    body["weekly_mastery_index"] = 1;
    body["weekly_end_date"] = ServerZoneNow();
    body["top_end_date"] = end;
    body["season_pass_now"] = 1;
    body["pass_end_date"] = end;
    body["season_pass_ruby_day"] = 30;
    body["event_special_index"] = 1;
    body["event_special_end_date"] = end;
    body["event_draw_index"] = 1;
    body["event_draw_end_date"] = end;
    body["mystic_cube_index"] = 1;
    body["mystic_cube_end_date"] = end;
    body["pvp_season"] = 1;
    body["pvp_end_date"] = end;
    body["golden_carriage_season"] = 1;
    body["golden_carriage_end_date"] = end;
    return Reply{200, body.dump()};
}

Reply LocalBackend::AddUser(const json& request) {
    const auto nickname = Field(request, "nickname");
    const auto device = Field(request, "devicenumber");
    const auto access = Field(request, "accessdevicenumber");
    const auto country = Field(request, "country");
    const auto ostype = Field(request, "ostype");
    if (!nickname || !device || !access || !country || !ostype || nickname->empty() || device->empty()) {
        return Raw("ERROR");
    }
    switch (store_.AddUser(*nickname, *device, *access, *country, *ostype)) {
        case AddUserResult::Ok:
            return Raw("OK");
        case AddUserResult::NicknameTaken:
            return Raw("NO");
        case AddUserResult::DeviceTaken:
            return Raw("NO2");
    }
    return Raw("ERROR");
}

Reply LocalBackend::LoginCheck(const json& request) {
    const auto device = Field(request, "devicenumber");
    if (!device) return Raw("ERROR");
    const std::optional<Account> account = store_.FindByDevice(*device);
    if (!account) return Raw("NO");
    return account->banned ? Raw("BAN") : Raw("OK");
}

Reply LocalBackend::Login(const json& request) {
    const auto device = Field(request, "devicenumber");
    if (!device) return GenericFailure();
    const std::optional<Account> account = store_.FindByDevice(*device);
    if (!account) return Msg("NO");
    if (account->banned) return Msg("BAN");
    const std::string now = ServerZoneNow();
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["user_index"] = account->userIndex;
    body["nickname"] = account->nickname;
    for (const auto& [key, value] : account->record.items()) body[key] = value;
    body["last_date"] = account->lastLogin.empty() ? now : account->lastLogin;
    body["now_date"] = now;
    store_.SetLastLogin(account->userIndex, now);
    return Reply{200, body.dump()};
}

Reply LocalBackend::LoginLink(const json& request) {
    const auto social = Field(request, "social_id");
    const auto guest = IntField(request, "guest_index");
    const auto overwrite = Field(request, "isOverwrite");
    if (!social || social->empty() || !guest || !overwrite) return Raw("ERROR");
    const std::optional<Account> guestAccount = store_.FindByIndex(*guest);
    if (!guestAccount) return Raw("ERROR");
    if (const std::optional<Account> existing = store_.FindByDevice(*social)) {
        if (existing->userIndex == guestAccount->userIndex) return Raw("OK");
        // Without overwrite the platform account keeps its own data; the guest account stays as it is.
        if (*overwrite != "True") return Raw("OK");
        if (!store_.DeleteAccount(existing->userIndex)) return Raw("ERROR");
    }
    return store_.SetDevice(guestAccount->userIndex, *social) ? Raw("OK") : Raw("ERROR");
}

Reply LocalBackend::CouponUse(const json& request) {
    const auto user = IntField(request, "user_index");
    const auto coupon = Field(request, "coupon_id");
    if (!user || !coupon) return Msg("ERROR");
    int32_t type = 0;
    switch (store_.UseCoupon(*user, *coupon, &type)) {
        case CouponResult::Ok: {
            ordered_json body = ordered_json::object();
            body["msg"] = "OK";
            body["coupon_type"] = type;
            return Reply{200, body.dump()};
        }
        case CouponResult::Unknown:
            return Msg("NO");
        case CouponResult::AlreadyUsed:
            return Msg("GOT");
        case CouponResult::NoAccount:
            return Msg("INDEX");
    }
    return Msg("ERROR");
}

Reply LocalBackend::ChangeNickname(const json& request) {
    const auto user = IntField(request, "user_index");
    const auto nickname = Field(request, "nickname");
    if (!user || !nickname || nickname->empty()) return Raw("ERROR");
    if (store_.NicknameExists(*nickname)) return Raw("EXIST");
    return store_.SetNickname(*user, *nickname) ? Raw("OK") : Raw("ERROR");
}

Reply LocalBackend::DeleteAccount(const json& request) {
    const auto user = IntField(request, "user_index");
    if (!user) return Raw("ERROR");
    return store_.DeleteAccount(*user) ? Raw("OK") : Raw("ERROR");
}

Reply LocalBackend::RefreshToken(const json& request) {
    const auto user = IntField(request, "user_index");
    const auto code = Field(request, "auth_code");
    if (!user || !code || code->empty()) return Msg("ERROR");
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["refresh_token"] = "local-refresh-" + std::to_string(*user);
    return Reply{200, body.dump()};
}

Reply LocalBackend::TutorialSave(const json& request) {
    const auto user = IntField(request, "user_index");
    const auto step = IntField(request, "tutorial_index");
    if (!user || !step || !IntField(request, "tutorial_param")) return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    account->record["tutorial_index"] = *step;
    return store_.SetRecord(*user, account->record) ? Raw("OK") : Raw("ERROR");
}

Reply LocalBackend::TutorialReset(const json& request) {
    const auto user = IntField(request, "user_index");
    if (!user) return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    ordered_json fresh = BackendStore::NewRecord();
    for (const char* key : {"user_item_index", "item_index", "item_grade", "item_level", "item_option_1",
                            "item_option_2", "item_option_3", "item_bookmark", "tutorial_index"}) {
        account->record[key] = fresh[key];
    }
    account->record["hero_weapon"] = ordered_json::array();
    for (size_t i = 0; i < account->record["hero_index"].size(); ++i)
        account->record["hero_weapon"].push_back(0);
    return store_.SetRecord(*user, account->record) ? Raw("OK") : Raw("ERROR");
}

}  // namespace local_backend
