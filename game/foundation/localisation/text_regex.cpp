/*
 * Compiles a pattern once with PCRE2 and runs it over UTF-8 text to test, collect or split.
 * IsMatch, Matches and Split first pass the text through ToWellFormedUtf8 and then share one
 * search loop, ForEachMatch, which hands raw byte offsets to a callback. The repair has to come
 * first, because the loop tells PCRE2 to skip its own UTF check. Offsets refer to the repaired
 * copy, and results are copied out of it before it goes away.
 */
#include "game/foundation/localisation/text_regex.h"

// Must stand before the include: it makes the generic pcre2_ names mean the 8-bit library, whose
// code units are bytes, so that offsets and lengths count bytes of UTF-8.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cstdio>

#include "engine/text/utf16.h"

namespace {

bool IsWellFormedUtf8(std::string_view text) {
    for (size_t offset = 0; offset < text.size();) {
        const engine::Utf8Decoded decoded = engine::DecodeUtf8At(text, offset);
        if (!decoded.valid) return false;
        offset += static_cast<size_t>(decoded.length);
    }
    return true;
}

// Length in bytes of the character that starts at `offset` of well-formed text.
size_t CharacterLength(std::string_view text, size_t offset) {
    return static_cast<size_t>(engine::DecodeUtf8At(text, offset).length);
}

pcre2_code* Code(const std::shared_ptr<void>& code) {
    return static_cast<pcre2_code*>(code.get());
}

// Runs the left-to-right search and hands each match's offset vector to `visit`; `visit` returns
// false to stop.
template <typename Visit>
void ForEachMatch(pcre2_code* code, std::string_view text, Visit visit) {
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(code, nullptr), &pcre2_match_data_free);
    if (!data) return;
    const auto* subject = reinterpret_cast<PCRE2_SPTR>(text.data());
    size_t position = 0;
    while (position <= text.size()) {
        // The whole text is passed with a start offset rather than a shortened view, so that
        // lookbehinds still see the characters before `position` and "^" does not match in the
        // middle of the text.
        const int rc =
            pcre2_match(code, subject, text.size(), position, PCRE2_NO_UTF_CHECK, data.get(), nullptr);
        // No match, or a matching error (such as the match limit): the search ends here.
        if (rc <= 0) return;
        const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data.get());
        const size_t start = ovector[0];
        const size_t end = ovector[1];
        // \K inside a lookahead can report an end before the start; such a match ends the search.
        if (end < start) return;
        if (!visit(ovector, rc)) return;
        if (end > start) {
            position = end;
        } else {
            // An empty match must still move on, or the same one would be found forever. The step
            // is a whole character, since a start inside a multi-byte sequence breaks what
            // PCRE2_NO_UTF_CHECK promises. With "x*" on "axb" the matches are empty at 0, "x" at
            // 1, empty at 2 and empty at 3, where the loop ends.
            if (end >= text.size()) return;
            position = end + CharacterLength(text, end);
        }
    }
}

// `rc` is one more than the highest group that took part, so later groups are absent without a
// look at their offsets. For "(a)|(b)", text "a" gives rc 2 and group 2 is cut off here; text "b"
// gives rc 3 and group 1 is caught by PCRE2_UNSET.
std::optional<std::string> Group(std::string_view text, const PCRE2_SIZE* ovector, int rc, int32_t group) {
    if (group >= rc) return std::nullopt;
    const PCRE2_SIZE start = ovector[2 * group];
    const PCRE2_SIZE end = ovector[2 * group + 1];
    if (start == PCRE2_UNSET || end == PCRE2_UNSET || end < start) return std::nullopt;
    return std::string(text.substr(start, end - start));
}

}  // namespace

TextRegex::TextRegex(std::string_view pattern) : pattern_(pattern) {
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    // "$" and "." know only LF as a line end, whatever default the library was built with.
    std::unique_ptr<pcre2_compile_context, decltype(&pcre2_compile_context_free)> context(
        pcre2_compile_context_create(nullptr), &pcre2_compile_context_free);
    if (context) pcre2_set_newline(context.get(), PCRE2_NEWLINE_LF);
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern_.data()), pattern_.size(),
                                     PCRE2_UTF, &errorCode, &errorOffset, context.get());
    if (!code) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(errorCode, message, sizeof(message));
        std::fprintf(stderr, "TextRegex: pattern \"%s\" does not compile at %zu: %s\n", pattern_.c_str(),
                     static_cast<size_t>(errorOffset), reinterpret_cast<const char*>(message));
        // `code_` stays null and `groupCount_` 0, which is the state the matching methods test
        // for.
        return;
    }
    uint32_t captures = 0;
    pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &captures);
    groupCount_ = static_cast<int32_t>(captures);
    // The deleter restores the real type, which lets the header hold a plain void pointer. Copies
    // of a TextRegex share one compiled pattern, freed with the last of them.
    code_ = std::shared_ptr<void>(code, [](void* p) { pcre2_code_free(static_cast<pcre2_code*>(p)); });
}

std::string TextRegex::ToWellFormedUtf8(std::string_view text) {
    if (IsWellFormedUtf8(text)) return std::string(text);
    // The repair can lengthen the text: an invalid byte becomes the three bytes of U+FFFD, so
    // later match indexes no longer fit the caller's string.
    return engine::FromUtf16(engine::ToUtf16(text));
}

bool TextRegex::IsMatch(std::string_view text) const {
    if (!code_) return false;
    const std::string checked = ToWellFormedUtf8(text);
    bool found = false;
    ForEachMatch(Code(code_), checked, [&](const PCRE2_SIZE*, int) {
        found = true;
        return false;
    });
    return found;
}

std::vector<TextRegex::Match> TextRegex::Matches(std::string_view text) const {
    std::vector<Match> matches;
    if (!code_) return matches;
    const std::string checked = ToWellFormedUtf8(text);
    const std::string_view view(checked);
    ForEachMatch(Code(code_), view, [&](const PCRE2_SIZE* ovector, int rc) {
        Match match;
        match.index = ovector[0];
        match.value = std::string(view.substr(ovector[0], ovector[1] - ovector[0]));
        match.groups.reserve(static_cast<size_t>(groupCount_));
        // An entry is added even for an absent group, so `groups` has `groupCount_` entries and
        // group g is found at g - 1.
        for (int32_t g = 1; g <= groupCount_; ++g) match.groups.push_back(Group(view, ovector, rc, g));
        matches.push_back(std::move(match));
        return true;
    });
    return matches;
}

std::vector<std::string> TextRegex::Split(std::string_view text) const {
    std::vector<std::string> parts;
    const std::string checked = ToWellFormedUtf8(text);
    const std::string_view view(checked);
    size_t previous = 0;
    // An invalid pattern skips the search and gives the whole text as one part, just like a text
    // without a match. "(1)" on "a1b" gives "a", "1", "b".
    if (code_) {
        ForEachMatch(Code(code_), view, [&](const PCRE2_SIZE* ovector, int rc) {
            parts.emplace_back(view.substr(previous, ovector[0] - previous));
            for (int32_t g = 1; g <= groupCount_; ++g) {
                if (auto group = Group(view, ovector, rc, g)) parts.push_back(std::move(*group));
            }
            previous = ovector[1];
            return true;
        });
    }
    parts.emplace_back(view.substr(previous));
    return parts;
}
