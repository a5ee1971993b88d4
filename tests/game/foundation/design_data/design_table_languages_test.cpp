// Guards the texts of the shipped design tables in every language: a player sees no English stand-in
// ("[JP] Clear a chapter stage") and no English sentence in a column of another language.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/design_data/csv_reader.h"

namespace {

constexpr std::array<std::string_view, 14> kLanguageCodes = {"KR", "JP", "EN", "CN", "TR", "FR", "DE",
                                                             "ID", "RU", "ES", "TH", "VN", "IT", "PT"};

// The languages whose translation file under tools/design_tables/translations is not written yet: their
// columns still hold the English stand-ins and are not checked. Shrinks to nothing as the files land.
const std::set<std::string_view> kLanguagesStillInEnglish = {};

// English texts that a language rightly writes the same way: loan words and names its players read in
// Latin letters. Keyed by language code.
const std::map<std::string_view, std::set<std::string_view>> kSameAsEnglish = {};

// A sentence, for this check, holds at least two words of two or more letters; a single word ("Kraken",
// "Bang!") may well be the same in another language.
bool HoldsSentence(std::string_view text) {
    int words = 0;
    size_t run = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        const bool letter =
            i < text.size() && ((text[i] >= 'a' && text[i] <= 'z') || (text[i] >= 'A' && text[i] <= 'Z'));
        if (letter) {
            ++run;
            continue;
        }
        if (run >= 2) ++words;
        run = 0;
    }
    return words >= 2;
}

// Whether a text carries a language tag ("[DE] ..."), at its start or inside a composed text.
bool HoldsTag(std::string_view text) {
    return std::any_of(kLanguageCodes.begin(), kLanguageCodes.end(), [&](std::string_view code) {
        return text.find("[" + std::string(code) + "]") != std::string_view::npos;
    });
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Fault {
    std::string where;
    std::string text;
};

TEST(DesignTableLanguages, NoStandInAndNoEnglishSentenceInAnotherLanguage) {
    const std::filesystem::path folder = std::filesystem::path(SOURCE_ROOT) / "content" / "data" / "Tables";
    std::vector<std::filesystem::path> tables;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".csv") tables.push_back(entry.path());
    }
    std::sort(tables.begin(), tables.end());
    ASSERT_GE(tables.size(), 32u);

    size_t localisedTables = 0;
    size_t checkedCells = 0;
    std::map<std::string, std::vector<Fault>> faults;  // by language code
    for (const auto& path : tables) {
        const CSVRows rows = CSVReader::ReadTextContainEnter(ReadFile(path));
        if (rows.header() == nullptr) continue;
        // A localised column is a prefix that exists with every language code.
        std::vector<std::string> prefixes;
        for (const std::string& name : rows.header()->names()) {
            if (name.size() <= 2 || name.substr(name.size() - 2) != "EN") continue;
            const std::string prefix = name.substr(0, name.size() - 2);
            const bool complete =
                std::all_of(kLanguageCodes.begin(), kLanguageCodes.end(), [&](std::string_view c) {
                    return rows.header()->Positions(prefix + std::string(c)) != nullptr;
                });
            if (complete) prefixes.push_back(prefix);
        }
        if (prefixes.empty()) continue;
        ++localisedTables;
        for (const CSVRow row : rows) {
            for (const std::string& prefix : prefixes) {
                const CSVValue* englishCell = row.Find(prefix + "EN");
                const std::string english = englishCell ? englishCell->ToString() : std::string();
                for (std::string_view code : kLanguageCodes) {
                    if (kLanguagesStillInEnglish.count(code) != 0) continue;
                    const CSVValue* cell = row.Find(prefix + std::string(code));
                    if (cell == nullptr) continue;
                    ++checkedCells;
                    const std::string text = cell->ToString();
                    const std::string where = path.filename().string() + ":" + std::to_string(row.line()) +
                                              " " + prefix + std::string(code);
                    if (HoldsTag(text)) {
                        faults[std::string(code)].push_back({where, text});
                        continue;
                    }
                    if (code == "EN" || text != english || !HoldsSentence(english)) continue;
                    const auto allowed = kSameAsEnglish.find(code);
                    if (allowed != kSameAsEnglish.end() && allowed->second.count(english) != 0) continue;
                    faults[std::string(code)].push_back({where, text});
                }
            }
        }
    }
    EXPECT_GE(localisedTables, 32u);
    EXPECT_GT(checkedCells, 0u);
    for (const auto& [code, list] : faults) {
        std::string shown;
        for (size_t i = 0; i < list.size() && i < 12; ++i)
            shown += "\n  " + list[i].where + ": " + list[i].text;
        ADD_FAILURE() << code << ": " << list.size() << " cells hold a language tag or the English sentence"
                      << shown;
    }
}

TEST(DesignTableLanguages, TheCheckTellsSentencesAndTagsApart) {
    struct Case {
        std::string_view text;
        bool sentence;
    };
    const Case cases[] = {
        {"Kraken", false},
        {"Bang!", false},
        {"Attack +30", false},
        {"Max HP +10%.", true},
        {"Clear {0} chapter stages", true},
        {"Dwarf Mecha", true},
        {"-", false},
        {"A rare item!", true},
        {"So many enemies!", true},
        {"Star 1: attack +2%, HP +2%", true},
    };
    for (const Case& c : cases) EXPECT_EQ(HoldsSentence(c.text), c.sentence) << c.text;
    EXPECT_TRUE(HoldsTag("[JP] Borin"));
    EXPECT_TRUE(HoldsTag("Borin [JP] Ironfist"));
    EXPECT_FALSE(HoldsTag("[XX] Borin"));
    EXPECT_FALSE(HoldsTag("Borin Ironfist"));
}

}  // namespace
