// The side stories' reward skin. A side story's run is started through its start request, which the
// server remembers as the account's last launch; the reward of story 1 (the dungeon, skin 12) or story 2
// (the survival story, skin 22) is granted only after a run of that story was started and has had the
// time to clear the story (the survival's whole five-minute clock, every dungeon floor's fight), and
// only once: the skin is a bit of the record's "myskin" mask, and an owner is answered "GOT" without
// change.
#include <charconv>
#include <optional>
#include <string>

#include "tools/local_backend/local_backend.h"

namespace local_backend {

namespace {

using nlohmann::json;

std::optional<int64_t> RewardNumber(const json& request, const char* key) {
    const auto it = request.find(key);
    if (it == request.end() || !it->is_string()) return std::nullopt;
    const std::string& text = it->get_ref<const std::string&>();
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

struct SideStory {
    int64_t story;
    const char* launch;
    int32_t skin;
};
constexpr SideStory kSideStories[] = {{1, "dungeon", 12}, {2, "survival", 22}};
// The dungeon's floors.
constexpr int64_t kDungeonFloors = 30;

}  // namespace

Reply LocalBackend::SubStoryReward(const json& request) {
    const auto user = RewardNumber(request, "user_index");
    const auto story = RewardNumber(request, "byte_index");
    if (!user || !story) return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    const SideStory* side = nullptr;
    for (const SideStory& s : kSideStories) {
        if (s.story == *story) side = &s;
    }
    if (!side) return Raw("NO");
    const auto launch = launches_.find(*user);
    if (launch == launches_.end() || launch->second != side->launch) return Raw("NO");
    // The clear needs the story's time since that start, on the clock the results are bounded by.
    const auto started = account->record.find(std::string("side_start_") + side->launch);
    if (started == account->record.end() || !started->is_number_integer()) return Raw("NO");
    const int64_t clearSeconds = side->story == 2 ? configuration_.survivalSeconds
                                                  : kDungeonFloors * configuration_.dungeonSecondsPerFloor;
    if (ResultClock() - started->get<int64_t>() < clearSeconds) return Raw("NO");
    const auto mask = account->record.find("myskin");
    const uint64_t skins =
        mask != account->record.end() && mask->is_number_integer() ? mask->get<uint64_t>() : uint64_t{0};
    const uint64_t bit = uint64_t{1} << side->skin;
    if ((skins & bit) != 0) return Raw("GOT");
    account->record["myskin"] = skins | bit;
    if (!store_.SetRecord(*user, account->record)) return Raw("ERROR");
    return Raw("OK");
}

}  // namespace local_backend
