#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A compiled regular expression over UTF-8 text (PCRE2), used with the matching rules the game's
// patterns were written for: a match is searched from left to right, alternatives are tried in their
// order, lookaheads and lookbehinds work, and character classes hold whole characters. Patterns may
// name characters as \x{3099}. No option changes the pattern: case matters, "." and "$" keep their
// plain meaning ("$" also matches before a final line feed).
//
// Each character of the Basic Multilingual Plane is one code point and one UTF-16 unit, so the
// patterns of the game (whose classes hold only such characters) match the same text whether counted
// in code points or UTF-16 units. Text that is not well-formed UTF-8 is matched as if each invalid
// byte were U+FFFD, and the parts returned then hold U+FFFD in its place.
class TextRegex {
public:
    struct Match {
        size_t index = 0;  // byte offset of the match in the (well-formed) text
        std::string value;
        // Groups 1 to n; a group that took no part in the match is absent.
        std::vector<std::optional<std::string>> groups;
    };

    // Compiles `pattern`. A pattern that does not compile is reported on standard error once and
    // never matches; patterns of the game are fixed, so this only shows a programming fault.
    explicit TextRegex(std::string_view pattern);

    bool valid() const { return code_ != nullptr; }
    const std::string& pattern() const { return pattern_; }
    int32_t groupCount() const { return groupCount_; }

    // True when the pattern matches somewhere in the text.
    bool IsMatch(std::string_view text) const;

    // Every match from left to right, each search starting where the last match ended; after an
    // empty match the next search starts one character later.
    std::vector<Match> Matches(std::string_view text) const;

    // The text cut at every match. The text before the first match, between matches and after the
    // last one are parts (empty ones included), and the captured groups of each match are inserted
    // as parts of their own after the text before it, in group order (groups that took no part are
    // left out). A text without a match gives itself as the only part.
    std::vector<std::string> Split(std::string_view text) const;

    // The text with every invalid UTF-8 byte replaced by U+FFFD; a well-formed text comes back as is.
    static std::string ToWellFormedUtf8(std::string_view text);

private:
    std::string pattern_;
    std::shared_ptr<void> code_;  // pcre2_code_8, freed with pcre2_code_free_8
    int32_t groupCount_ = 0;
};
