/*
 * Carries requests to the backend and interprets what comes back. A path is joined to the current
 * host, the parameters become one JSON object, and the shared transport sends it in the foreground
 * or background. Replies are read in two forms, a bare quoted code or an object whose "msg" holds
 * the code; what does not fit ends as "ERROR" or as an absent value. A login reply is parsed
 * whole, then written to the player record and to this service's own fields.
 */
#include "game/account/backend/server_function.h"

#include <utility>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/net/chat_client.h"
#include "engine/platform/platform.h"
#include "game/account/backend/http_client.h"
#include "game/account/backend/login_reply.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/popups/popup_hooks.h"

ServerFunctionAccount* ServerFunctionAccount::instance = nullptr;

// An index outside the list gives false, so a flag reads as off until the list has been filled.
bool ServerFunctionAccount::GameServerFlag(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(serverFlags.size())) return false;
    return serverFlags[static_cast<size_t>(index)];
}

int32_t ServerFunctionAccount::OwnUserIndex() {
    return PlayerInfo::instance ? PlayerInfo::instance->Record().userID : 0;
}

void ServerFunctionAccount::Awake() {
    if (!engine::ClaimInstance(instance, this)) return;
    engine::DontDestroyOnLoad(gameObject());
    engine::Application::SetTargetFrameRate(60);
    PopupHooks::requestServiceRunning.Set(this, [] { return true; });
}

void ServerFunctionAccount::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    PopupHooks::requestServiceRunning.Clear(this);
}

// ---- the envelope ----

std::string ServerFunctionAccount::BuildBody(const Params& params) {
    engine::OrderedJson body = engine::OrderedJson::object();
    for (const auto& [key, value] : params) body[key] = value;
    return engine::Dump(body);
}

std::string ServerFunctionAccount::Url(std::string_view path) const {
    // Joins the two texts as they are, so a slash between them must come from the host or the
    // path.
    return hostInfo.GetHost() + std::string(path);
}

void ServerFunctionAccount::Post(std::string_view path, const Params& params,
                                 std::function<void(const engine::HttpResponse&)> onReply) {
    // Without a transport the request is dropped and onReply is never called. POST_New also drops
    // it while another foreground request is in flight, so a caller cannot count on an answer.
    if (!HTTPClient::Instance) return;
    HTTPClient::Instance->POST_New(Url(path), BuildBody(params), std::move(onReply));
}

void ServerFunctionAccount::PostBackground(std::string_view path, const Params& params,
                                           std::function<void(const engine::HttpResponse&)> onReply) {
    if (!HTTPClient::Instance) return;
    HTTPClient::Instance->POST_New_BackGround(Url(path), BuildBody(params), std::move(onReply));
}

std::optional<std::string> ServerFunctionAccount::MatchRawCode(
    const engine::HttpResponse& response, std::initializer_list<std::string_view> codes) {
    if (!HTTPClient::IsSuccess(response)) return std::nullopt;
    const std::string text = HTTPClient::BodyText(response);
    for (std::string_view code : codes) {
        // The body must be exactly the code in double quotes; a space or line end after it
        // prevents the match. The length test comes first, so front and back are not asked of an
        // empty text.
        if (text.size() == code.size() + 2 && text.front() == '"' && text.back() == '"' &&
            std::string_view(text).substr(1, code.size()) == code) {
            return std::string(code);
        }
    }
    return std::nullopt;
}

std::string ServerFunctionAccount::RawCode(const engine::HttpResponse& response,
                                           std::initializer_list<std::string_view> codes) {
    return MatchRawCode(response, codes).value_or("ERROR");
}

std::optional<engine::Json> ServerFunctionAccount::JsonReply(const engine::HttpResponse& response) {
    if (!HTTPClient::IsSuccess(response) || !response.body) return std::nullopt;
    std::optional<engine::Json> parsed = engine::ParseJson(*response.body);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    return parsed;
}

std::optional<std::string> ServerFunctionAccount::JsonMsg(const engine::Json& reply) {
    const auto it = reply.find("msg");
    if (it == reply.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::string ServerFunctionAccount::JsonCode(const engine::HttpResponse& response,
                                            std::initializer_list<std::string_view> codes) {
    const std::optional<engine::Json> reply = JsonReply(response);
    if (!reply) return "ERROR";
    const std::optional<std::string> msg = JsonMsg(*reply);
    if (!msg) return "ERROR";
    // A code that is not listed becomes "ERROR", so a caller must list each code it wants to tell
    // apart.
    for (std::string_view code : codes) {
        if (*msg == code) return *msg;
    }
    return "ERROR";
}

// ---- bit lists and time ----

std::vector<bool> ServerFunctionAccount::BitList(uint64_t bits, int32_t typeBits, int32_t width) {
    // A shift by 64 is undefined, so the mask is made only for narrower types.
    if (typeBits < 64) bits &= (uint64_t{1} << typeBits) - 1;
    int32_t digits = 1;
    // Looks for the highest set digit to get the length without leading zeros; 0 counts as one
    // digit. The list is filled up to width but not cut to it: 5 with width 31 gives 31 entries, 0
    // and 2 true, while a set digit 31 gives 32 entries.
    for (int32_t b = typeBits - 1; b > 0; --b) {
        if ((bits >> b) & 1U) {
            digits = b + 1;
            break;
        }
    }
    const int32_t count = digits > width ? digits : width;
    std::vector<bool> list;
    list.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) list.push_back(i < 64 && ((bits >> i) & 1U) != 0);
    return list;
}

std::vector<bool> ServerFunctionAccount::ToSwitchList(int32_t value) {
    return BitList(static_cast<uint32_t>(value), 32, 31);
}

engine::DateTime ServerFunctionAccount::ServerNow() {
    engine::Engine* running = engine::Engine::CurrentOrNull();
    const int64_t micros = running ? running->clock().NowUnixMicroseconds() : 0;
    const engine::DateTime utc = engine::DateTime::FromUnixMicroseconds(micros);
    // The result is UTC plus nine hours, marked as no particular zone: 20:00 UTC reads as 05:00 of
    // the next day. Without a running engine the count starts from 0, which gives 09:00 on the
    // first day of 1970.
    return engine::DateTime::SpecifyKind(utc.AddHours(9), engine::DateTimeKind::Unspecified);
}

// ---- the login reply ----

std::optional<std::string> ServerFunctionAccount::ApplyLoginReply(const engine::HttpResponse& response) {
    // A failed request gives "ERROR" and does not touch the failure panel; an absent result means
    // that ShowLoginFailure has already been called here.
    if (!HTTPClient::IsSuccess(response)) return std::string("ERROR");
    const std::optional<engine::Json> reply = JsonReply(response);
    const std::optional<std::string> msg = reply ? JsonMsg(*reply) : std::nullopt;
    if (!msg) {
        engine::Platform::Services().log().Write(
            "login reply: " + std::string(reply ? "no \"msg\" text" : "not a JSON object"));
        ShowLoginFailure();
        return std::nullopt;
    }
    // Only OK goes on to the account; BAN is passed through and every other code is folded into a
    // single one.
    if (*msg != "OK") return std::string(*msg == "BAN" ? "BAN" : "FUCKS");

    std::string error;
    const std::optional<LoginReply> account = LoginReply::Parse(*reply, &error);
    PlayerInfo* player = PlayerInfo::instance;
    if (!account || !player) {
        engine::Platform::Services().log().Write("login reply: " +
                                                 (account ? std::string("no player record") : error));
        ShowLoginFailure();
        return std::nullopt;
    }
    const int32_t heroCount =
        DataManager::instance ? static_cast<int32_t>(DataManager::instance->heroInfo.size()) : 0;
    // The checks that can refuse the reply lie above this call, so a refused login leaves the
    // player record unwritten.
    account->Apply(*player, *this, heroCount);
    // The chat ticket, when the backend gives one: the chat and the plaza speak under its nickname.
    if (const auto ticket = reply->find("chat_ticket"); ticket != reply->end() && ticket->is_string())
        engine::ChatSettings::SetTicket(ticket->get<std::string>());
    return std::string("OK");
}

// Panel and text are optional and tested separately; the text is set first, so the panel opens
// with it.
void ServerFunctionAccount::ShowLoginFailure() {
    if (errorCodeText) errorCodeText->text = kLoginFailureText;
    if (errorCodePanel) errorCodePanel->SetActive(true);
}
