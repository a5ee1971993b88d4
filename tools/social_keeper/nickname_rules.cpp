#include "tools/social_keeper/nickname_rules.h"

#include <algorithm>

#include "engine/net/room_protocol.h"
#include "game/account/backend/host_info.h"

namespace social_keeper {

namespace {

bool Upper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool Lower(char c) {
    return c >= 'a' && c <= 'z';
}

bool LatinOnly(std::string_view word) {
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return Upper(c) || Lower(c); });
}

}  // namespace

std::vector<std::string> LatinWords(std::string_view name) {
    std::vector<std::string> words;
    std::string word;
    const auto end = [&] {
        if (!word.empty()) words.push_back(HostInfo::ToLowerInvariant(word));
        word.clear();
    };
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (!Upper(c) && !Lower(c)) {
            end();
            continue;
        }
        if (Upper(c)) {
            // A capital starts a word unless it continues a run of capitals.
            if (!word.empty() && !Upper(word.back())) end();
        } else if (!word.empty() && Upper(word.back()) && word.size() > 1 && Upper(word[word.size() - 2])) {
            // Small letters after a run of capitals make a word of their own.
            end();
        }
        word.push_back(c);
    }
    end();
    return words;
}

bool RefusedNickname(std::string_view name) {
    if (!engine::room_protocol::IsNickname(name)) return true;
    const std::string lowered = HostInfo::ToLowerInvariant(name);
    const std::vector<std::string> words = LatinWords(name);
    for (const auto* list : {&HostInfo::no_id(), &HostInfo::no_id_2()}) {
        // The staff titles are words: in Latin letters they are looked for as words. The banned words
        // that configuration gives count anywhere.
        const bool staffTitles = list == &HostInfo::no_id_2();
        for (const std::string& entry : *list) {
            const std::string refused = HostInfo::ToLowerInvariant(entry);
            if (staffTitles && LatinOnly(refused)) {
                if (std::find(words.begin(), words.end(), refused) != words.end()) return true;
            } else if (lowered.find(refused) != std::string::npos) {
                return true;
            }
        }
    }
    return false;
}

std::string NameFold(std::string_view name) {
    return HostInfo::ToLowerInvariant(name);
}

}  // namespace social_keeper
