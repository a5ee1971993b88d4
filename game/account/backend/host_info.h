#pragma once

#include <string>
#include <string_view>
#include <vector>

// Where the backend lives and what the client refuses in the names players type.
//
// The base addresses are settings, not code: the production address is read from the stored setting
// "Backend_Host" (the built-in default below when absent), the development address from
// "Backend_DebugHost". An address given by the application's configuration (ConfigureHost, from its
// command line or a test) wins over both, so a run can point at a local backend without touching the
// stored settings.
class HostInfo {
public:
    static constexpr std::string_view kHostKey = "Backend_Host";
    static constexpr std::string_view kDebugHostKey = "Backend_DebugHost";
    static constexpr std::string_view kDefaultHost = "https://api.rpgclient.example.com";
    static constexpr std::string_view kDefaultDebugHost = "http://127.0.0.1:8080";

    // Reads the addresses from the configuration and the stored settings; a trailing '/' is dropped
    // so that paths beginning with '/' join cleanly.
    HostInfo();

    bool debug = false;
    std::string HOST;
    std::string DHOST;

    // DHOST when `debug` is set, else HOST.
    const std::string& GetHost() const;
    bool GetDebug() const { return debug; }

    // The application's choice of base address; empty clears it. Read by later HostInfo objects.
    static void ConfigureHost(std::string host);
    static const std::string& ConfiguredHost();

    // The nickname character pattern: ASCII letters and digits, Hangul syllables, Hiragana, Katakana
    // and the CJK blocks, any number of them, nothing else.
    static const std::string Pattern;
    // True when every character of the UTF-8 text lies in the pattern's sets (the empty text does).
    // Invalid UTF-8 never matches.
    static bool MatchesPattern(std::string_view text);

    // Banned entries, tested first `no_id` then `no_id_2`. The first entry of `no_id` is the line feed,
    // so a text with a line break is always banned.
    static const std::vector<std::string>& no_id();
    static const std::vector<std::string>& no_id_2();
    // Replaces the configured words of `no_id` after its line-feed entry (the word list is supplied by
    // configuration, not built in).
    static void SetBannedWords(std::vector<std::string> words);
    // True when the lower-cased text contains a lower-cased entry of either list.
    static bool ContainsBannedWord(std::string_view text);
    // Culture-independent lower-casing: ASCII letters only; other characters are left as they are.
    static std::string ToLowerInvariant(std::string_view text);
};
