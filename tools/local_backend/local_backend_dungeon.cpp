// The side stories' reward skin: the reward of story 1 (the dungeon, skin 12) or story 2 (the survival
// story, skin 22) is granted only for a story cleared by the rule every side-story route reads
// (SideStoryCleared: survival's result of the whole clock, the dungeon's start at least its shortest
// clear's time back), and only once: the skin is a bit of the record's "myskin" mask, and an owner is
// answered "GOT" without change.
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
    int32_t skin;
};
constexpr SideStory kSideStories[] = {{1, 12}, {2, 22}};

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
    // The story's clear, by the rule every side-story route reads.
    const bool survival = side->story == 2;
    if (!SideStoryCleared(account->record, survival)) return Raw("NO");
    // The clear stays established once its reward is asked for: a later start does not hide it.
    account->record[survival ? kSurvivalStoryKey : kDungeonStoryKey] = true;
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
