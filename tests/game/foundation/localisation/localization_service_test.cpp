/*
 * Tests LocalizationService, which chooses a language table by the stored "Language" number,
 * parses it and answers lookups by key. Apart from that it keeps a language name, stored as
 * "localization", and this name, not the table, switches Japanese line breaking on. Most tests set
 * preferences or the device language before they first ask for the service, because that first use
 * makes the choice; later changes take effect through Initialize(). The tables come from small
 * temporary folders, so a missing table can be provoked, while the last test reads the shipped
 * tables from the source tree.
 */
#include "game/foundation/localisation/localization_service.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/storage/player_prefs.h"
#include "game/foundation/localisation/csv_reader2.h"
#include "tests/support/engine_test.h"

namespace {

// A content folder of localisation tables, written once per test program and removed when it ends.
class TempContent {
public:
    TempContent(const std::string& name, std::initializer_list<std::pair<const char*, const char*>> tables) {
        // The process id keeps test programs that run side by side apart, and the object's address
        // keeps the folders of one program apart.
        root_ = std::filesystem::temp_directory_path() /
                ("localisation-" + name + "-" + std::to_string(::getpid()) + "-" +
                 std::to_string(reinterpret_cast<uintptr_t>(this)));
        // A folder left behind under the same name could add tables that this test means to be
        // missing, so it is cleared first.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "Localization");
        for (const auto& [language, text] : tables) {
            // Binary mode writes line ends as given, so the Korean table keeps its "\r\n" and the
            // others their "\n". The stream is a temporary, so each file is flushed and closed
            // before the next one is opened.
            std::ofstream(root_ / "Localization" / (std::string(language) + ".csv"), std::ios::binary)
                << text;
        }
    }
    ~TempContent() {
        // This overload reports a failure through the error code. An exception leaving a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    // The destructor deletes the folder, so a copy going out of scope would take the files away
    // from the other object.
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

// Korean, English, Japanese and Thai; no French.
const TempContent& FourLanguages() {
    // Built on the first call and kept until the program exits, so the tests share one set of
    // files. "OnlyKorean" and "OnlyEnglish" each stand in one table only, which lets a test tell
    // which table answered.
    static const TempContent content(
        "four", {
                    {"Korean", "Key,Text\r\nGreeting,안녕하세요\r\nOnlyKorean,한국어\r\n"},
                    {"English", "Key,Text\nGreeting,\"Hello, world! OK.\"\nOnlyEnglish,English\n"},
                    {"Japanese", "Key,Text\nGreeting,今日は晴れです。\n"},
                    {"Thai", "Key,Text\nGreeting,สวัสดี\n"},
                });
    return content;
}

// Korean only: no English table to fall back on.
const TempContent& KoreanOnly() {
    static const TempContent content("korean", {{"Korean", "Key,Text\nGreeting,안녕하세요\n"}});
    return content;
}

test_support::WorldOptions OptionsFor(const TempContent& content) {
    test_support::WorldOptions options;
    options.contentRoot = content.root();
    return options;
}

void SetDeviceLanguage(engine::SystemLanguage language) {
    engine::ApplicationFacts facts = engine::Application::facts();
    facts.systemLanguage = language;
    engine::Application::SetFacts(facts);
}

// The first call in a world makes the service, so the preferences and the device language that a
// test needs have to be set before it.
LocalizationService& Service() {
    LocalizationService* service = LocalizationService::Instance();
    EXPECT_NE(service, nullptr);
    return *service;
}

class LocalizationServiceTest : public test_support::EngineTest {
protected:
    // The base class takes the content folder at construction, so the folder has to exist by then;
    // FourLanguages() writes it on first use.
    LocalizationServiceTest() : EngineTest(OptionsFor(FourLanguages())) {}

    // Stores "Language" and reloads, as the options screen does.
    void ChangeLanguage(int32_t index) {
        // Numbers used in these tests: 0 is Korean, 1 Japanese, 2 English, 5 French and 10 Thai,
        // while 14 lies outside the list.
        engine::PlayerPrefs::SetInt("Language", index);
        Service().Initialize();
    }
};

TEST_F(LocalizationServiceTest, LooksUpPresentMissingAndEmptyKeys) {
    engine::PlayerPrefs::SetInt("Language", 2);
    LocalizationService& service = Service();
    EXPECT_EQ(service.GetTextByKey("Greeting"), "Hello, world! OK.");
    EXPECT_EQ(service.GetTextByKey("Nope"), "[ERROR KEY Nope]");
    // The key is put in as it is, braces included.
    EXPECT_EQ(service.GetTextByKey("A_{1}"), "[ERROR KEY A_{1}]");
    // An empty key has an answer of its own, apart from the one for an unknown key.
    EXPECT_EQ(service.GetTextByKey(""), "[EMPTY]");
    EXPECT_EQ(service.GetTextByKeyWithLocalize("Greeting", ""), "[EMPTY]");
    // The name is only tested for emptiness: the current table answers.
    EXPECT_EQ(service.GetTextByKeyWithLocalize("Greeting", "Korean"), "Hello, world! OK.");
}

TEST_F(LocalizationServiceTest, LanguageChangeReloadsTheTable) {
    engine::PlayerPrefs::SetInt("Language", 2);
    EXPECT_EQ(Service().GetTextByKey("Greeting"), "Hello, world! OK.");

    ChangeLanguage(0);
    EXPECT_EQ(Service().GetTextByKey("Greeting"), "안녕하세요");
    EXPECT_EQ(Service().GetTextByKey("OnlyKorean"), "한국어");
    // The new table replaces the old one and is not merged into it: a key that only English had is
    // unknown after the change to Korean.
    EXPECT_EQ(Service().GetTextByKey("OnlyEnglish"), "[ERROR KEY OnlyEnglish]");
    EXPECT_EQ(LocalizationService::csv_Lang(), "Korean");

    ChangeLanguage(10);
    EXPECT_EQ(Service().GetTextByKey("Greeting"), "สวัสดี");
    EXPECT_EQ(LocalizationService::csv_Lang(), "Thai");
}

TEST_F(LocalizationServiceTest, ChangeIsAnnouncedOncePerInitialize) {
    engine::PlayerPrefs::SetInt("Language", 2);
    int32_t calls = 0;
    // The Service() call in this line has already made the service, so its first load is over
    // before the listener is added and only the reloads below are counted.
    const int32_t id = Service().OnChangeLocalization.AddListener([&] { ++calls; });
    ChangeLanguage(0);
    EXPECT_EQ(calls, 1);
    Service().OnChangeLocalization.RemoveListener(id);
    // This reload is announced too, but the listener is gone, so the count stays at 1.
    ChangeLanguage(2);
    EXPECT_EQ(calls, 1);
}

TEST(LocalizationServiceChoiceTest, TableFollowsStoredLanguageElseTheDevice) {
    struct Case {
        const char* name;
        std::optional<int32_t> storedLanguage;
        engine::SystemLanguage device;
        const char* expectedTable;
        const char* expectedText;
    };
    const Case cases[] = {
        {"KoreanDevice", std::nullopt, engine::SystemLanguage::Korean, "Korean", "안녕하세요"},
        {"SimplifiedChineseReadsEnglish", std::nullopt, engine::SystemLanguage::ChineseSimplified, "English",
         "Hello, world! OK."},
        {"PlainChineseReadsEnglish", std::nullopt, engine::SystemLanguage::Chinese, "English",
         "Hello, world! OK."},
        {"UnknownReadsEnglish", std::nullopt, engine::SystemLanguage::Unknown, "English",
         "Hello, world! OK."},
        {"StoredThaiOnKoreanDevice", 10, engine::SystemLanguage::Korean, "Thai", "สวัสดี"},
        {"StoredEnglishOnKoreanDevice", 2, engine::SystemLanguage::Korean, "English", "Hello, world! OK."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a world of its own, since a service made by one case would carry its name
        // and its choice into the next.
        test_support::TestWorld world(OptionsFor(FourLanguages()));
        SetDeviceLanguage(c.device);
        if (c.storedLanguage) engine::PlayerPrefs::SetInt("Language", *c.storedLanguage);
        EXPECT_EQ(Service().GetTextByKey("Greeting"), c.expectedText);
        // csv_Lang gives the table that was chosen. For the Chinese and unknown devices "English"
        // is therefore the choice itself and not a fallback, which would have kept the name of the
        // missing table.
        EXPECT_EQ(LocalizationService::csv_Lang(), c.expectedTable);
        // The service's name is the device language, stored on the way.
        EXPECT_EQ(engine::PlayerPrefs::GetString("localization"), engine::SystemLanguageName(c.device));
        EXPECT_FALSE(Service().jp);
    }
}

TEST_F(LocalizationServiceTest, JapaneseDeviceBreaksLinesWhateverTableIsChosen) {
    SetDeviceLanguage(engine::SystemLanguage::Japanese);
    // No number is stored, so the device decides both things here: the Japanese table is read and
    // the name becomes "Japanese", which turns the breaker on.
    EXPECT_EQ(Service().GetTextByKey("Greeting"), "今日は 晴れです 。 ");
    EXPECT_TRUE(Service().jp);
    EXPECT_EQ(engine::PlayerPrefs::GetString("localization"), "Japanese");

    // The English table now, still passed through the line breaker.
    ChangeLanguage(2);
    // The space at the end comes from the breaker: the last token ends with a sentence mark and
    // gets a space behind it.
    EXPECT_EQ(Service().GetTextByKey("Greeting"), "Hello, world! OK. ");
    EXPECT_TRUE(Service().jp);
    // A missing key is not passed through it.
    EXPECT_EQ(Service().GetTextByKey("Nope"), "[ERROR KEY Nope]");
}

TEST_F(LocalizationServiceTest, JapaneseTableWithoutJapaneseNameHasNoLineBreaking) {
    SetDeviceLanguage(engine::SystemLanguage::Korean);
    // The reverse of the test above: the table is Japanese but the name is "Korean". Line breaking
    // follows the name, so the text comes back without added spaces.
    engine::PlayerPrefs::SetInt("Language", 1);
    EXPECT_EQ(Service().GetTextByKey("Greeting"), "今日は晴れです。");
    EXPECT_FALSE(Service().jp);
}

TEST_F(LocalizationServiceTest, LanguageNameKeepsTheDeviceLanguageOfTheFirstStart) {
    SetDeviceLanguage(engine::SystemLanguage::German);
    engine::PlayerPrefs::SetInt("Language", 2);
    EXPECT_EQ(Service().Localization(), "German");

    // The name was fixed as "German" when the service started. The reload changes the table to
    // Japanese but does not ask the device again, so the switch stays off and the text stays
    // unbroken.
    SetDeviceLanguage(engine::SystemLanguage::Japanese);
    ChangeLanguage(1);
    EXPECT_EQ(Service().Localization(), "German");
    EXPECT_FALSE(Service().jp);
    EXPECT_EQ(Service().GetTextByKey("Greeting"), "今日は晴れです。");
}

TEST_F(LocalizationServiceTest, JapaneseSwitchIsNeverTurnedOff) {
    engine::PlayerPrefs::SetInt("Language", 2);
    Service().Localization("Japanese");
    EXPECT_TRUE(Service().jp);
    // The name and its stored copy follow the second call, but jp does not go back to false, so
    // lookups go on passing through the breaker.
    Service().Localization("English");
    EXPECT_TRUE(Service().jp);
    EXPECT_EQ(engine::PlayerPrefs::GetString("localization"), "English");
}

TEST_F(LocalizationServiceTest, MissingTableFallsBackToEnglish) {
    SetDeviceLanguage(engine::SystemLanguage::German);
    engine::PlayerPrefs::SetInt("Language", 2);
    int32_t announcements = 0;
    // Service() starts with the English table here, so the count begins after a normal start and
    // covers only the change to the missing one.
    Service().OnChangeLocalization.AddListener([&] { ++announcements; });

    // French has no table here.
    ChangeLanguage(5);
    // One of the two announcements counted below comes from the fallback's switch to "English" and
    // the other from the reload itself. A listener therefore has to bear being called twice for
    // one change.
    EXPECT_EQ(Service().GetTextByKey("Greeting"), "Hello, world! OK.");
    ASSERT_TRUE(Service().localizationLibrary.has_value());
    // The name went through "English" (announced) and the stored name went back to the one being set.
    EXPECT_EQ(announcements, 2);
    EXPECT_EQ(Service().Localization(), "English");
    EXPECT_EQ(engine::PlayerPrefs::GetString("localization"), "German");
    // The choice is still French although English texts are shown, so csv_Lang must not be read as
    // the name of the table in use.
    EXPECT_EQ(LocalizationService::csv_Lang(), "French");
}

TEST(LocalizationServiceNoTableTest, WithoutAnyTableEveryLookupIsAMissingKey) {
    test_support::TestWorld world(OptionsFor(KoreanOnly()));
    SetDeviceLanguage(engine::SystemLanguage::Japanese);
    // French is missing and so is the English table it would fall back on, which leaves the
    // service with no table at all.
    engine::PlayerPrefs::SetInt("Language", 5);
    EXPECT_EQ(Service().GetTextByKey("Greeting"), "[ERROR KEY Greeting]");
    // The optional without a value marks that no table is loaded. A lookup has to cope with that
    // and answer as for an unknown key.
    EXPECT_FALSE(Service().localizationLibrary.has_value());
    // The name went through "English" on the way; the stored one is back to the name being set, and
    // the Japanese switch follows it.
    EXPECT_EQ(Service().Localization(), "English");
    EXPECT_EQ(engine::PlayerPrefs::GetString("localization"), "Japanese");
    EXPECT_TRUE(Service().jp);
    EXPECT_TRUE(Service().GetLocalizations().empty());
    // The two ways to list keys differ without a table: the member gives an empty list, while the
    // static one gives no list at all.
    EXPECT_EQ(LocalizationService::GetLocalizationKeys(), std::nullopt);

    // A later Initialize that finds a table recovers.
    engine::PlayerPrefs::SetInt("Language", 0);
    Service().Initialize();
    EXPECT_EQ(Service().GetTextByKey("Greeting"), "안녕하세요");
}

TEST_F(LocalizationServiceTest, StoredLanguageOutsideTheTableKeepsTheChoiceBefore) {
    engine::PlayerPrefs::SetInt("Language", 10);
    EXPECT_EQ(Service().GetTextByKey("Greeting"), "สวัสดี");
    // One number just below the range and two above it. None of them may disturb the choice of
    // Thai made before.
    for (const int32_t bad : {14, -1, 99}) {
        ChangeLanguage(bad);
        EXPECT_EQ(Service().GetTextByKey("Greeting"), "สวัสดี") << bad;
        EXPECT_EQ(LocalizationService::csv_Lang(), "Thai") << bad;
    }
    // A stored value of the wrong kind is treated the same way.
    engine::PlayerPrefs::SetString("Language", "2");
    Service().Initialize();
    EXPECT_EQ(LocalizationService::csv_Lang(), "Thai");
}

TEST_F(LocalizationServiceTest, StoredLanguageOutsideTheTableAtFirstStartReadsEnglish) {
    engine::PlayerPrefs::SetInt("Language", 14);
    EXPECT_EQ(Service().GetTextByKey("Greeting"), "Hello, world! OK.");
    // There is no earlier choice to keep here, so none is recorded while English answers. The
    // function is static, so this also needs the choice of an earlier test in the same program to
    // be gone.
    EXPECT_EQ(LocalizationService::csv_Lang(), std::nullopt);
}

TEST_F(LocalizationServiceTest, KeysComeInTableOrder) {
    engine::PlayerPrefs::SetInt("Language", 0);
    EXPECT_EQ(Service().GetLocalizations(), (std::vector<std::string>{"Greeting", "OnlyKorean"}));
    EXPECT_EQ(LocalizationService::GetLocalizationKeys(),
              (std::vector<std::string>{"Greeting", "OnlyKorean"}));
}

TEST_F(LocalizationServiceTest, ThreeTextChoiceFollowsTheStoredName) {
    engine::PlayerPrefs::SetInt("Language", 2);
    // One service serves all four cases, so the stored name must be read on each call and not
    // remembered. The number 2 stored above plays no part: with "Korean" stored the answer is
    // "kr".
    LocalizationService& service = Service();
    const struct {
        const char* stored;
        const char* expected;
    } cases[] = {{"Korean", "kr"}, {"Japanese", "jp"}, {"French", "en"}, {"English", "en"}};
    for (const auto& c : cases) {
        engine::PlayerPrefs::SetString("localization", c.stored);
        EXPECT_EQ(service.SetLocalizedText("kr", "jp", "en"), c.expected) << c.stored;
    }
}

TEST_F(LocalizationServiceTest, InstanceIsMadeOnceAndSurvivesSceneLoads) {
    engine::RegisterScene("Next", [] { engine::GameObject::Create("SceneObject"); });
    LocalizationService* first = LocalizationService::Instance();
    LocalizationService* second = LocalizationService::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    int32_t objects = 0;
    // The comparison adds 1 for each object with the name, so a second service made by the second
    // call would give 2.
    for (engine::GameObject* object : AllObjects()) objects += object->name == "LocalizationService";
    EXPECT_EQ(objects, 1);

    // The Ref can be tested after the scene change to see whether the service still lives, which
    // the bare pointer could not tell.
    const engine::Ref<LocalizationService> kept(first);
    engine::SceneManager::LoadScene("Next");
    StepFrames(2);
    EXPECT_TRUE(kept);
    EXPECT_EQ(LocalizationService::Instance(), kept.get());
}

TEST_F(LocalizationServiceTest, AfterDestructionInstanceStaysNone) {
    LocalizationService* service = LocalizationService::Instance();
    ASSERT_NE(service, nullptr);
    engine::Destroy(service->gameObject());
    // The checks wait for a frame so that the destruction has taken place.
    StepFrames(1);
    EXPECT_TRUE(LocalizationService::IsDestroyed());
    EXPECT_EQ(LocalizationService::Instance(), nullptr);
    int32_t objects = 0;
    for (engine::GameObject* object : AllObjects()) objects += object->name == "LocalizationService";
    // Counted after the Instance() call above, so zero also shows that the call did not quietly
    // make a new object.
    EXPECT_EQ(objects, 0);
}

TEST(LocalizationServiceRunTest, DestroyedStateEndsWithItsRun) {
    {
        // The inner block ends this world before the next one is built, so two worlds never exist
        // at once.
        test_support::TestWorld world(OptionsFor(FourLanguages()));
        ASSERT_NE(LocalizationService::Instance(), nullptr);
        // Engine teardown destroys the service, which marks it destroyed for this run.
    }
    test_support::TestWorld world(OptionsFor(FourLanguages()));
    // The destroyed mark is static and would outlive its world. If it were not reset, the
    // Instance() call below would give null for the rest of the program.
    EXPECT_FALSE(LocalizationService::IsDestroyed());
    EXPECT_NE(LocalizationService::Instance(), nullptr);
}

TEST_F(LocalizationServiceTest, ComponentAlreadyInTheSceneBecomesTheInstance) {
    engine::PlayerPrefs::SetInt("Language", 0);
    auto* placed = engine::GameObject::Create("Placed")->AddComponent<LocalizationService>();
    // Instance() has to take the component it finds in the scene. Making its own would leave two
    // services, each with its own table.
    EXPECT_EQ(LocalizationService::Instance(), placed);
    EXPECT_EQ(placed->GetTextByKey("Greeting"), "안녕하세요");
}

TEST_F(LocalizationServiceTest, LookupWhileASceneIsBuiltLoadsTheTableFirst) {
    engine::PlayerPrefs::SetInt("Language", 0);
    // The scope lasts to the end of the test, so the service is made and asked while its Awake is
    // still held back.
    engine::Engine::BuildScope scope;
    // Awake waits for the end of the build; the lookup must not.
    EXPECT_EQ(Service().GetTextByKey("Greeting"), "안녕하세요");
}

TEST(LocalizationParseTest, FirstNonEmptyCellAfterTheKeyAndTheFirstLineOfAKeyWin) {
    // What the lines show: k2 skips its empty cell and takes "second", and k3 has no text and is
    // dropped, as is the line without a key. The second k1 does not replace "hello". In k5 a
    // doubled quote inside quotes becomes one, and in k6 "@n" becomes a line feed. The text of k7
    // is a single quote character, so its entry is kept. Blank lines give no entry, and k8 is read
    // although no line end follows it.
    const std::string table =
        "Key,Text\n"
        "k1,hello\n"
        "k2,,second\n"
        "k3,\n"
        "k1,duplicate\n"
        ",no key\n"
        "\"k4\",\"x,y\"\n"
        "k5,\"say \"\"hi\"\"\"\n"
        "k6,a@nb\n"
        "k7,\"\"\n"
        "\r\n\r"
        "k8,last";
    const LocalizationLibrary library =
        LocalizationService::ParseLocalizeFile(CSVReader2::SplitCsvGrid(table));
    EXPECT_EQ(library.keys(), (std::vector<std::string>{"k1", "k2", "k4", "k5", "k6", "k7", "k8"}));
    const std::pair<const char*, const char*> expected[] = {
        {"k1", "hello"}, {"k2", "second"}, {"k4", "x,y"},  {"k5", "say \"hi\""},
        {"k6", "a\nb"},  {"k7", "\""},     {"k8", "last"},
    };
    for (const auto& [key, text] : expected) {
        // Find gives null for an unknown key, so the test stops here before the pointer is read.
        ASSERT_NE(library.Find(key), nullptr) << key;
        EXPECT_EQ(*library.Find(key), text) << key;
    }
    // The header line is never read as a key.
    EXPECT_FALSE(library.ContainsKey("Key"));
    EXPECT_FALSE(library.ContainsKey("k3"));
}

}  // namespace

// The shipped tables: every language has a text for every key the English table has, and no other keys,
// so a screen never shows a missing key in one language only.
TEST(LocalizationShippedTablesTest, EveryLanguageHasTheEnglishKeys) {
    const std::filesystem::path folder =
        std::filesystem::path(SOURCE_ROOT) / "content" / "data" / "Localization";
    const auto read = [&folder](std::string_view name) {
        // A table that cannot be opened gives an empty text and with it an empty library, so it
        // shows up below as a wrong size and not as an exception.
        std::ifstream in(folder / (std::string(name) + ".csv"), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return LocalizationService::ParseLocalizeFile(CSVReader2::SplitCsvGrid(text));
    };
    const LocalizationLibrary english = read("English");
    // Without this check the test would pass on nothing if no table could be read: all sizes would
    // be 0 and the key loop would not run.
    ASSERT_FALSE(english.empty());
    for (const LanguageInfo& language : LocalizationService::Languages()) {
        SCOPED_TRACE(std::string(language.name));
        const LocalizationLibrary table = read(language.name);
        // An equal size together with each English key being present leaves no room for extra
        // keys, since a key is held only once.
        EXPECT_EQ(table.size(), english.size());
        for (const std::string& key : english.keys()) {
            const std::string* text = table.Find(key);
            EXPECT_TRUE(text && !text->empty()) << key;
        }
    }
}
