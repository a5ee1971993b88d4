/*
 * Cuts a text into tokens with four successive regular expressions, then writes them back in
 * order, adding spaces where a small state machine sees a phrase end. The state is the kind of the
 * last token plus any opening brackets not yet written. The patterns are built once, on first use,
 * and shared by all calls.
 */
#include "game/foundation/localisation/japanese_line_breaker.h"

#include <cstdint>
#include <vector>

#include "engine/text/string_util.h"
#include "engine/text/utf16.h"

namespace {

// The particles in the order they are tried. "\u3099" is the combining voiced sound mark, kept as a
// character of its own after its kana; only the first particle is written with precomposed kana.
constexpr const char* kParticles[] = {
    "\u3067\u306A\u3051\u308C\u3070",  // でなければ (precomposed で and ば)
    "について",
    "かしら",
    "くらい",
    "けれと\u3099",
    "なのか",
    "は\u3099かり",
    "なか\u3099ら",
    "ことよ",
    "こそ",
    "こと",
    "さえ",
    "しか",
    "した",
    "たり",
    "た\u3099け",
    "た\u3099に",
    "た\u3099の",
    "つつ",
    "ても",
    "てよ",
    "て\u3099も",
    "とも",
    "から",
    "なと\u3099",
    "なり",
    "のて\u3099",
    "のに",
    "ほと\u3099",
    "まて\u3099",
    "もの",
    "やら",
    "より",
    "って",
    "て\u3099",
    "と",
    "な",
    "に",
    "ね",
    "の",
    "も",
    "は",
    "は\u3099",
    "へ",
    "や",
    "わ",
    "を",
    "か",
    "か\u3099",
    "さ",
    "し",
    "そ\u3099",
    "て",
};

// Alternation takes the first particle that fits, not the longest, so the list order matters: "とも"
// stands before "と", otherwise とも would be cut into two particles. The outer group keeps the
// particles in the split result.
std::string JoshiPattern() {
    std::vector<std::string_view> alternatives(std::begin(kParticles), std::end(kParticles));
    return engine::Concat({"(", engine::Join("|", alternatives), ")"});
}

// What the last written token was, for the joining rules.
enum class WordType : int32_t {
    // The state at the start; the loop returns to it after a space in two of its branches and once
    // a word has taken its brackets.
    None = 0,
    Keyword = 1,
    BraketBegin = 2,
    BraketEnd = 3,
};

// Splits each token further while keeping the order. Empty parts stay in the list; the joining
// loop skips them.
std::vector<std::string> SplitEach(const std::vector<std::string>& tokens, const TextRegex& pattern) {
    std::vector<std::string> out;
    out.reserve(tokens.size());
    for (const std::string& token : tokens) {
        for (std::string& part : pattern.Split(token)) out.push_back(std::move(part));
    }
    return out;
}

}  // namespace

// The domain form stands before the plain ASCII run, so "abc.com" stays one token instead of
// breaking at the dot. The group makes the split keep the words as well as the text between them.
const TextRegex& JapaneseLineBreaker::keywords() {
    static const TextRegex pattern(
        "(&nbsp;"
        "|[a-zA-Z0-9]+\\.[a-z]{2,}"
        "|[\\x{4E00}-\\x{9FA0}\\x{3005}\\x{3006}\\x{30F5}\\x{30F6}\\x{309D}]+"
        "|[\\x{3041}-\\x{3093}\\x{309D}]+"
        "|[\\x{30A1}-\\x{30F4}\\x{30FC}]+"
        "|[a-zA-Z0-9]+"
        "|[\\x{FF41}-\\x{FF5A}\\x{FF21}-\\x{FF3A}\\x{FF10}-\\x{FF19}]+)");
    return pattern;
}

const TextRegex& JapaneseLineBreaker::joshi() {
    static const TextRegex pattern(JoshiPattern());
    return pattern;
}

const TextRegex& JapaneseLineBreaker::periods() {
    // . 。 、 ！ ! ？ ?
    static const TextRegex pattern("([.\\x{3002}\\x{3001}\\x{FF01}!\\x{FF1F}?]+)$");
    return pattern;
}

const TextRegex& JapaneseLineBreaker::bracketsBegin() {
    // 〈 《 「 『 ｢ （ ( [ 【 〔 〚 〖 〘 ❮ ❬ ❪ ❨ < { ❲ ❰ ｛ ❴
    static const TextRegex pattern(
        "([\\x{3008}\\x{300A}\\x{300C}\\x{300E}\\x{FF62}\\x{FF08}(\\[\\x{3010}\\x{3014}\\x{301A}\\x{3016}"
        "\\x{3018}\\x{276E}\\x{276C}\\x{276A}\\x{2768}<{\\x{2772}\\x{2770}\\x{FF5B}\\x{2774}])");
    return pattern;
}

const TextRegex& JapaneseLineBreaker::bracketsEnd() {
    // 〉 》 」 』 ｣ ) ） ] 】 〕 〗 〙 〛 } > ❩ ❫ ❭ ❯ ❱ ❳ ❵ ｝
    static const TextRegex pattern(
        "([\\x{3009}\\x{300B}\\x{300D}\\x{300F}\\x{FF63})\\x{FF09}\\]\\x{3011}\\x{3015}\\x{3017}\\x{3019}"
        "\\x{301B}}>\\x{2769}\\x{276B}\\x{276D}\\x{276F}\\x{2771}\\x{2773}\\x{2775}\\x{FF5D}])");
    return pattern;
}

// Has no capture group, unlike the splitting patterns, because it only tests tokens.
const TextRegex& JapaneseLineBreaker::hiragana() {
    static const TextRegex pattern("[\\x{3041}-\\x{3093}\\x{309D}]+");
    return pattern;
}

// For "私は本を読む" the tokens are 私, は, 本, を, 読 and む, and the result is "私は 本を 読む " with a space at
// the end.
std::string JapaneseLineBreaker::Split(std::string_view str) {
    // 1-3. Words, then particles, then opening and closing brackets become tokens of their own.
    std::vector<std::string> tokens = keywords().Split(str);
    tokens = SplitEach(tokens, joshi());
    tokens = SplitEach(tokens, bracketsBegin());
    // Text between words can mix marks and brackets: "。」" becomes two tokens here, so the mark is
    // found at the end of its own token.
    tokens = SplitEach(tokens, bracketsEnd());

    // 4. Join the tokens back, with a space after each breakable phrase.
    std::string result;
    WordType prevType = WordType::None;
    std::string prevWord;
    for (const std::string& token : tokens) {
        if (token.empty()) continue;
        // Judged on the bare token, before any waiting bracket is put in front of it.
        const bool isBreakable = periods().IsMatch(token) || joshi().IsMatch(token);

        if (bracketsBegin().IsMatch(token)) {
            // An opening bracket waits for the word after it.
            prevWord = prevType == WordType::BraketBegin ? prevWord + token : token;
            prevType = WordType::BraketBegin;
            continue;
        }
        if (bracketsEnd().IsMatch(token)) {
            // The waiting brackets are not in the result yet; without this, "「」" would lose its
            // first half.
            if (prevType == WordType::BraketBegin) result += prevWord;
            result += token;
            prevType = WordType::BraketEnd;
            prevWord = token;
            continue;
        }

        std::string word = token;
        if (prevType == WordType::BraketBegin) {
            word = prevWord + word;
            prevType = WordType::None;
        }
        // A particle or mark while no word is open gets a space of its own: "本には" becomes "本に は ".
        // A word that has just taken its brackets also qualifies, as its state was reset above.
        if (isBreakable && !result.empty() && prevType == WordType::None) {
            result += word;
            result += ' ';
            prevType = WordType::Keyword;
        } else if (isBreakable && engine::Utf16Length(result) > 1) {
            // Needs more than one UTF-16 unit already written, spaces included: を in the example
            // finds 4 units and passes, while は finds only 私 and falls to the next branch.
            result += word;
            result += ' ';
            prevType = WordType::None;
        } else if (prevType == WordType::Keyword && hiragana().IsMatch(word)) {
            // Hiragana after a word closes it as its ending, as む does after 読.
            result += word;
            result += ' ';
            prevType = WordType::None;
        } else {
            // The word starts or extends a phrase, so no space follows. A particle that opens the
            // text also lands here.
            result += word;
            prevType = WordType::Keyword;
        }
        prevWord = std::move(word);
    }

    // 5. Opening brackets at the very end are kept.
    if (prevType == WordType::BraketBegin) result += prevWord;
    return result;
}
