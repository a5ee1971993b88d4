// The requests of the stage's offer panels: the in-stage ruby box (its prize is rolled here, five a
// day). The level-up reroll (Use_Skill_Reset) and the connection probe are answered in
// local_backend.cpp.
#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "tools/local_backend/local_backend.h"

namespace local_backend {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Ruby boxes a player may claim in one server day, and the prizes the roulette can land on.
constexpr int64_t kRubyBoxesPerDay = 5;
constexpr std::array<int32_t, 3> kRubyBoxPrizes = {20, 30, 50};

std::optional<int64_t> UserIndex(const json& request) {
    const auto it = request.find("user_index");
    if (it == request.end() || !it->is_string()) return std::nullopt;
    const std::string text = it->get<std::string>();
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int64_t StoredInt(const ordered_json& record, const char* key) {
    const auto it = record.find(key);
    return it != record.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

std::string StoredText(const ordered_json& record, const char* key) {
    const auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

Reply MsgOnly(const char* code) {
    ordered_json body = ordered_json::object();
    body["msg"] = code;
    return Reply{200, body.dump()};
}

int32_t RollPrize() {
    static thread_local std::mt19937 generator{std::random_device{}()};
    const auto at = std::uniform_int_distribution<size_t>(0, kRubyBoxPrizes.size() - 1)(generator);
    return kRubyBoxPrizes[at];
}

}  // namespace

Reply LocalBackend::WatchAdsRubyBox(const json& request) {
    const std::optional<int64_t> user = UserIndex(request);
    if (!user) return MsgOnly("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return MsgOnly("ERROR");
    ordered_json& record = account->record;
    // The count is the day's: a new server day starts it again.
    const std::string today = ServerZoneNow().substr(0, 10);
    if (StoredText(record, "ingame_ads_day") != today) {
        record["ingame_ads_day"] = today;
        record["ingame_ads"] = 0;
    }
    const int64_t claimed = std::max<int64_t>(StoredInt(record, "ingame_ads"), 0);
    if (claimed >= kRubyBoxesPerDay) return MsgOnly("OVER");
    const int32_t prize = RollPrize();
    const int64_t ruby = StoredInt(record, "ruby");
    record["ruby"] = std::min<int64_t>(ruby + prize, std::numeric_limits<int64_t>::max() / 2);
    record["ingame_ads"] = claimed + 1;
    CountShopMission(record, ShopMission::Advert);
    if (!store_.SetRecord(*user, record)) return MsgOnly("ERROR");
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["ability_index"] = prize;
    return Reply{200, body.dump()};
}

}  // namespace local_backend
