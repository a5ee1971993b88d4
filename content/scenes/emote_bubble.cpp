/*
 * Each late update parses the animator's layer 0 state name into an index into emotes, and the
 * bubble shows only while that index is in range.
 */
#include "content/scenes/emote_bubble.h"

#include <charconv>

int32_t EmoteBubble::EmoteOf(const std::string& state) {
    constexpr std::string_view kPrefix = "Emote";
    if (state.size() <= kPrefix.size() || state.compare(0, kPrefix.size(), kPrefix) != 0) return -1;
    int32_t number = -1;
    const char* first = state.data() + kPrefix.size();
    const char* last = state.data() + state.size();
    const auto [end, error] = std::from_chars(first, last, number);
    // Trailing characters and negatives fail too: "Emote2" gives 2, while "Emote2x" and "Emote-3"
    // give -1.
    return error == std::errc() && end == last && number >= 0 ? number : -1;
}

void EmoteBubble::LateUpdate() {
    if (!bubble) return;
    const int32_t emote = animator ? EmoteOf(animator->GetCurrentAnimatorStateInfo(0).name) : -1;
    const bool shown = emote >= 0 && emote < static_cast<int32_t>(emotes.size());
    if (shown && words) words->text = emotes[static_cast<size_t>(emote)];
    if (bubble->activeSelf() != shown) bubble->SetActive(shown);
}
