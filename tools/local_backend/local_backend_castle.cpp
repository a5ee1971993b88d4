// The castle's hero special-story clear. The server keeps each owned hero's count of cleared story steps
// (0 to 5) and answers for one step at a time: the step the client names must be the next one, opened by
// the hero's level (steps 0 to 4 open at levels 0, 5, 10, 20 and 30), and the rubies of the step come
// from the server's own table (nothing for step 0, then 50, 100, 150 and 200). A second clear of the same
// step no longer names the next step and is answered "WRONG" without crediting anything.
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <string>

#include "tools/local_backend/local_backend.h"

namespace local_backend {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

constexpr int64_t kStepCount = 5;
constexpr std::array<int64_t, kStepCount> kStepLevels = {0, 5, 10, 20, 30};

std::optional<int64_t> CastleNumber(const json& request, const char* key) {
    const auto it = request.find(key);
    if (it == request.end() || !it->is_string()) return std::nullopt;
    const std::string& text = it->get_ref<const std::string&>();
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<size_t> HeroPosition(const ordered_json& record, int64_t heroNumber) {
    const auto it = record.find("hero_index");
    if (it == record.end() || !it->is_array()) return std::nullopt;
    for (size_t k = 0; k < it->size(); ++k) {
        if ((*it)[k].is_number_integer() && (*it)[k].get<int64_t>() == heroNumber) return k;
    }
    return std::nullopt;
}

std::optional<int64_t> HeroValue(const ordered_json& record, const char* key, size_t k) {
    const auto it = record.find(key);
    if (it == record.end() || !it->is_array() || k >= it->size() || !(*it)[k].is_number_integer())
        return std::nullopt;
    return (*it)[k].get<int64_t>();
}

int64_t RubyOf(const ordered_json& record) {
    const auto it = record.find("ruby");
    return it != record.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

int64_t AddRuby(int64_t value, int64_t add) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    return value > kMax - add ? kMax : value + add;
}

}  // namespace

int64_t LocalBackend::HeroSpecialReward(int64_t clearedSteps) {
    return clearedSteps >= 2 && clearedSteps <= kStepCount ? 50 * clearedSteps - 50 : 0;
}

Reply LocalBackend::ClearHeroSpecial(const json& request) {
    const auto user = CastleNumber(request, "user_index");
    const auto hero = CastleNumber(request, "hero_index");
    const auto step = CastleNumber(request, "hero_special");
    if (!user || !hero || !step || *hero < 1) return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    ordered_json& record = account->record;
    const std::optional<size_t> at = HeroPosition(record, *hero);
    if (!at) return Raw("WRONG");
    const std::optional<int64_t> cleared = HeroValue(record, "hero_special", *at);
    const std::optional<int64_t> level = HeroValue(record, "hero_level", *at);
    if (!cleared || !level || *cleared < 0) return Raw("ERROR");
    if (*cleared >= kStepCount) return Raw("END");
    if (*step != *cleared) return Raw("WRONG");
    if (*level < kStepLevels[static_cast<size_t>(*cleared)]) return Raw("WRONG");
    const int64_t now = *cleared + 1;
    record["hero_special"][*at] = now;
    record["ruby"] = AddRuby(RubyOf(record), HeroSpecialReward(now));
    return store_.SetRecord(*user, record) ? Raw("OK") : Raw("ERROR");
}

}  // namespace local_backend
