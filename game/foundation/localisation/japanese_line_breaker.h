#pragma once

#include <string>
#include <string_view>

#include "game/foundation/localisation/text_regex.h"

// Inserts plain spaces into a Japanese text after particles, sentence marks and some words, so that a
// text renderer that wraps lines only at spaces can break Japanese lines between phrases. An opening
// bracket stays with the word after it. The output is always the input with spaces inserted.
class JapaneseLineBreaker {
public:
    JapaneseLineBreaker() = delete;

    // Words: "&nbsp;", domain-like words, and runs of kanji, hiragana, katakana, ASCII letters and
    // digits, and full-width letters and digits.
    static const TextRegex& keywords();
    // The particles, tried in this order at each position. The voiced ones are written with the
    // combining voiced sound mark U+3099 after their kana, so they match only decomposed text.
    static const TextRegex& joshi();
    // A token that ends with sentence marks.
    static const TextRegex& periods();
    static const TextRegex& bracketsBegin();
    static const TextRegex& bracketsEnd();
    // A token holding at least one hiragana character.
    static const TextRegex& hiragana();

    // The text with spaces inserted between phrases. Runs its splits afresh on every call.
    static std::string Split(std::string_view str);
};
