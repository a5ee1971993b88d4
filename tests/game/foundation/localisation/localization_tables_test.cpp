/*
 * Checks the shipped language tables as the engine's Resources deliver them. Each table is loaded
 * by its language name, split by CSVReader2, parsed by LocalizationService and then held against
 * the English table, which serves as the reference for keys, placeholders and texts left
 * untranslated. The Japanese table also goes through the line breaker. The last test goes through
 * the service itself and asks for each required key after switching to each language in turn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/storage/player_prefs.h"
#include "engine/text/string_util.h"
#include "engine/text/utf16.h"
#include "game/foundation/localisation/csv_reader2.h"
#include "game/foundation/localisation/japanese_line_breaker.h"
#include "game/foundation/localisation/localization_service.h"
#include "tests/support/engine_test.h"

namespace {

// The keys the foundation, account, items and plaza code looks up; every language table must hold them.
const char* const kRequiredKeys[] = {
    "Account_Link_Error",
    "Account_Link_Question",
    "Account_Link_Result",
    "Account_Overwrite_Question",
    "Account_Overwrite_Warning2",
    "App_Quit",
    "Bingo_Mission_AD",
    "Coupon_Use_ERROR",
    "Coupon_Use_GOT",
    "Coupon_Use_NO",
    "Coupon_Use_OK",
    "Hero_Token",
    "Hero_Token_Detail",
    "Item_Explain_Pre_0",
    "Item_Explain_Pre_1",
    "Item_Explain_Pre_2",
    "Item_Explain_Pre_3",
    "Item_Explain_Pre_4",
    "Item_Explain_Pre_5",
    "Item_Grade_0",
    "Item_Grade_1",
    "Item_Grade_2",
    "Item_Grade_3",
    "Item_Grade_4",
    "Item_Grade_5",
    "Item_Grade_6",
    "Item_Option_Lock",
    "Lobby_CannotEquip_Detail",
    "Lobby_Chapter_Maintainance",
    "Lobby_Hero_WeaponError_Detail",
    "Lobby_Ingredient_Lack_Detail",
    "Lobby_ItemLevelUp_MaxLevel",
    "Lobby_Mail_Refresh_Warning",
    "Lobby_Ruby_Lack_Detail",
    "Lobby_ServerError_Detail",
    "Login_Add_Nickname",
    "Login_Ban_Download",
    "Login_Ban_IP",
    "Login_Ban_Notice",
    "Login_Nickname_Notice_1",
    "Login_Nickname_Notice_2",
    "Login_Nickname_Notice_3",
    "Login_Nickname_Notice_4",
    "Login_Nickname_Notice_5",
    "Nickname_OK",
    "Reward_Energy",
    "Server_Error_Restart",
    "Shop_Package_Detail_2",
    "Upgrade_Lots_Notice",
};

// Collects the distinct "{...}" pieces of a text, braces included. Order and repeats do not count:
// "{0} of {1}" and "{1}: {0} {0}" both give {0} and {1}. An opening brace with no closing one
// behind it adds nothing.
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> found;
    // The search goes on one character behind the last opening brace, so it moves forward even
    // when no closing brace was found.
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const size_t close = text.find('}', open);
        if (close != std::string::npos) found.insert(text.substr(open, close - open + 1));
    }
    return found;
}

// Reads the shipped content of content/data.
class LocalizationTablesTest : public test_support::EngineTest {};

TEST_F(LocalizationTablesTest, EveryLanguageTableLoadsWithTheSameKeysAndPlaceholders) {
    const auto english = engine::Resources::LoadText("English");
    ASSERT_NE(english, nullptr);
    const LocalizationLibrary reference =
        LocalizationService::ParseLocalizeFile(CSVReader2::SplitCsvGrid(english->text));
    // Checking the required keys against English alone is enough, because the loop below demands
    // the same keys of every other table.
    for (const char* key : kRequiredKeys) EXPECT_TRUE(reference.ContainsKey(key)) << key;

    for (const LanguageInfo& language : LocalizationService::Languages()) {
        SCOPED_TRACE(std::string(language.name));
        const auto asset = engine::Resources::LoadText(language.name);
        ASSERT_NE(asset, nullptr);
        const LocalizationLibrary table =
            LocalizationService::ParseLocalizeFile(CSVReader2::SplitCsvGrid(asset->text));
        std::vector<std::string> keys = table.keys();
        std::vector<std::string> expected = reference.keys();
        // The tables may list their keys in different orders, so both lists are copied and sorted
        // before they are compared.
        std::sort(keys.begin(), keys.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(keys, expected);
        for (const std::string& key : table.keys()) {
            const std::string& text = *table.Find(key);
            // Trimmed first, so a text of nothing but white space counts as empty.
            EXPECT_FALSE(engine::Trim(text).empty()) << key;
            // A translation may need another word order, so only which placeholders occur is
            // compared, not where they stand.
            EXPECT_EQ(Placeholders(text), Placeholders(*reference.Find(key))) << key;
        }
    }
}

// A player who picked a language by mistake finds the way back: every table names each language in
// that language itself, as the English table does.
TEST_F(LocalizationTablesTest, EveryTableNamesEachLanguageInItself) {
    const auto english = engine::Resources::LoadText("English");
    ASSERT_NE(english, nullptr);
    const LocalizationLibrary reference =
        LocalizationService::ParseLocalizeFile(CSVReader2::SplitCsvGrid(english->text));
    // These names are written out here so that the reference itself is checked. The loop below
    // only shows that the other tables agree with it.
    const std::vector<std::pair<int, std::string>> endonyms = {
        {0, "한국어"}, {1, "日本語"}, {2, "English"}, {3, "繁體中文"}, {6, "Deutsch"}, {10, "ไทย"}};
    for (const auto& [number, name] : endonyms) {
        ASSERT_NE(reference.Find("UI_Language_" + std::to_string(number)), nullptr);
        EXPECT_EQ(*reference.Find("UI_Language_" + std::to_string(number)), name);
    }
    for (const LanguageInfo& language : LocalizationService::Languages()) {
        SCOPED_TRACE(std::string(language.name));
        const auto asset = engine::Resources::LoadText(language.name);
        ASSERT_NE(asset, nullptr);
        const LocalizationLibrary table =
            LocalizationService::ParseLocalizeFile(CSVReader2::SplitCsvGrid(asset->text));
        // Covers the numbers 0 to 13, including those whose names are not written out above.
        for (int number = 0; number < 14; ++number) {
            const std::string key = "UI_Language_" + std::to_string(number);
            ASSERT_NE(table.Find(key), nullptr) << key;
            EXPECT_EQ(*table.Find(key), *reference.Find(key)) << key;
        }
        // The placeholder has to be there in each translation, or a value formatted into the text
        // would not appear.
        EXPECT_NE(table.Find("UI_Language_Change_Ment")->find("{0}"), std::string::npos);
    }
}

// The interface tables whose keys are not all translated yet: some of their keys still read the English
// sentence. Shrinks to nothing as the tables are translated.
const std::set<std::string> kInterfaceStillPartlyInEnglish = {};

// A sentence holds at least two words of two or more letters once its tags and placeholders are left out;
// a single word ("Raid", "OK") may well be a loan word.
bool HoldsEnglishSentence(const std::string& text) {
    int words = 0;
    size_t run = 0;
    bool inTag = false;
    // Runs one step past the end with a space in place of a character, so a word that ends the
    // text is counted too.
    for (size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ' ';
        // The flag is set before the letter test and cleared after it, so neither the brackets nor
        // what stands between them counts as letters.
        if (c == '<' || c == '{') inTag = true;
        // Only ASCII letters count. In UTF-8 the bytes of other characters all lie above that
        // range, so they end a run like a space does.
        const bool letter = !inTag && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
        if (c == '>' || c == '}') inTag = false;
        if (letter) {
            ++run;
            continue;
        }
        // A run of one letter, such as "a" or "I", is not a word here.
        if (run >= 2) ++words;
        run = 0;
    }
    return words >= 2;
}

TEST_F(LocalizationTablesTest, NoTranslatedTableShowsAnEnglishSentence) {
    const auto english = engine::Resources::LoadText("English");
    ASSERT_NE(english, nullptr);
    const LocalizationLibrary reference =
        LocalizationService::ParseLocalizeFile(CSVReader2::SplitCsvGrid(english->text));
    // The helper is tried out before the tables depend on it. The first text has three words; in
    // the second the tags and the placeholder drop out and only "OK" is left, which is one word.
    EXPECT_TRUE(HoldsEnglishSentence("Friend request sent."));
    EXPECT_FALSE(HoldsEnglishSentence("<color=#BC99FF>{0}</color> OK"));
    for (const LanguageInfo& language : LocalizationService::Languages()) {
        const std::string name(language.name);
        if (name == "English" || kInterfaceStillPartlyInEnglish.count(name) != 0) continue;
        SCOPED_TRACE(name);
        const auto asset = engine::Resources::LoadText(language.name);
        ASSERT_NE(asset, nullptr);
        const LocalizationLibrary table =
            LocalizationService::ParseLocalizeFile(CSVReader2::SplitCsvGrid(asset->text));
        for (const std::string& key : table.keys()) {
            // The language buttons name each language in itself, the same in every table.
            if (engine::StartsWith(key, "UI_Language_") && key != "UI_Language_Change_Ment") continue;
            const std::string* source = reference.Find(key);
            // Only a text equal to the English one, character for character, is judged. Keys that
            // English lacks are passed over here, as the comparison of keys above reports them.
            if (source == nullptr || *table.Find(key) != *source) continue;
            EXPECT_FALSE(HoldsEnglishSentence(*source)) << key << ": " << *source;
        }
    }
}

TEST_F(LocalizationTablesTest, JapaneseTextsOnlyGainSpacesFromTheLineBreaker) {
    const auto japanese = engine::Resources::LoadText("Japanese");
    ASSERT_NE(japanese, nullptr);
    const LocalizationLibrary table =
        LocalizationService::ParseLocalizeFile(CSVReader2::SplitCsvGrid(japanese->text));
    ASSERT_FALSE(table.empty());
    for (const std::string& key : table.keys()) {
        const std::string& text = *table.Find(key);
        const std::string broken = JapaneseLineBreaker::Split(text);
        // Both sides lose their spaces before the comparison, since the text may have had some of
        // its own.
        EXPECT_EQ(engine::Replace(broken, " ", ""), engine::Replace(text, " ", "")) << key;
        // A sentence of more than one phrase gets at least one place to break. The language buttons name
        // each language in itself ("Português"): one word, not a Japanese phrase.
        const bool languageName = engine::StartsWith(key, "UI_Language_") && key != "UI_Language_Change_Ment";
        // The length is counted in UTF-16 units, where a kana counts as one. The byte length of
        // the string would count three for it and catch far shorter texts.
        if (engine::Utf16Length(text) > 8 && !languageName) {
            EXPECT_NE(broken.find(' '), std::string::npos) << key;
        }
    }
}

TEST_F(LocalizationTablesTest, ServiceAnswersEveryRequiredKeyInEveryLanguage) {
    for (const LanguageInfo& language : LocalizationService::Languages()) {
        SCOPED_TRACE(std::string(language.name));
        engine::PlayerPrefs::SetInt("Language", language.index);
        LocalizationService* service = LocalizationService::Instance();
        ASSERT_NE(service, nullptr);
        // The first round makes the service and the later ones get the same object back, so the
        // new number takes effect only through this call.
        service->Initialize();
        EXPECT_EQ(LocalizationService::csv_Lang(), std::string(language.name));
        for (const char* key : kRequiredKeys) {
            // An unknown key is answered with this prefix and no exception, so the start of the
            // text is enough to tell a miss.
            EXPECT_FALSE(engine::StartsWith(service->GetTextByKey(key), "[ERROR KEY")) << key;
        }
    }
}

}  // namespace
