// The first-play tutorial's result request. The server grants the tutorial's reward once: the account
// rises from level 1 to level 2 with no experience, 40 energy, 100 more rubies and one more level-up in
// its achievement counters. A resent result (the client did not get the first reply) or a replay by an
// account past level 1 is accepted without granting anything again.
#include <charconv>
#include <limits>
#include <optional>
#include <string>

#include "tools/local_backend/local_backend.h"

namespace local_backend {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

std::optional<int64_t> TutorialNumber(const json& request, const char* key) {
    const auto it = request.find(key);
    if (it == request.end() || !it->is_string()) return std::nullopt;
    const std::string& text = it->get_ref<const std::string&>();
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int64_t StoredInt(const ordered_json& record, const char* key) {
    const auto it = record.find(key);
    return it != record.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

// The only tutorial type the client reports: the tutorial stage.
constexpr int64_t kTutorialStageType = 1;
constexpr int64_t kRewardLevel = 2;
constexpr int64_t kRewardEnergy = 40;
constexpr int64_t kRewardRuby = 100;
// The achievement counter of level-ups (the record's third counter).
constexpr const char* kLevelUpCounter = "achieve_3_my";

int64_t AddClamped(int64_t value, int64_t add) {
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    return value > kMax - add ? kMax : value + add;
}

}  // namespace

Reply LocalBackend::TutorialResult(const json& request) {
    const auto user = TutorialNumber(request, "user_index");
    const auto type = TutorialNumber(request, "tuto_type");
    if (!user || !type || *type != kTutorialStageType) return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    if (account->banned) return Raw("BAN");
    ordered_json& record = account->record;
    if (StoredInt(record, "player_level") != 1) return Raw("OK");
    record["player_level"] = kRewardLevel;
    record["score"] = 0;
    record["energy"] = kRewardEnergy;
    record["ruby"] = AddClamped(StoredInt(record, "ruby"), kRewardRuby);
    record[kLevelUpCounter] = AddClamped(StoredInt(record, kLevelUpCounter), 1);
    return store_.SetRecord(*user, record) ? Raw("OK") : Raw("ERROR");
}

}  // namespace local_backend
