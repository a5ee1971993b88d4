/*
 * Checks that the device values an app reads through Application and SystemInfo follow the applied
 * DeviceConfig, and that the installation identifier stays the same for as long as one place still
 * holds it. The identifier lives in the settings bound to PlayerPrefs and, when a path is passed,
 * also in a copy beside the settings file. A valid stored value wins, then a valid copy, and a new
 * one is made only when neither is there; whichever is used is written back to both. The applied
 * configuration and the bound store are shared by the whole process, so tests that change them
 * depend on their being put back.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/platform/device.h"
#include "engine/platform/system_info.h"
#include "engine/storage/player_prefs.h"
#include "engine/storage/sqlite_settings_store.h"
#include "tests/engine/storage/temp_folder.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Application;
using engine::NetworkReachability;
using engine::SystemLanguage;

// Adds nothing to EngineTest; DeviceCopyTest derives from it, so both groups of tests start from
// the same setup.
class DeviceTest : public test_support::EngineTest {};

TEST_F(DeviceTest, DefaultsDescribeAnEnglishAndroidPhoneOnALocalNetwork) {
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::English);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(Application::platform(), engine::RuntimePlatform::Android);
    EXPECT_EQ(Application::platformName(), "Android");
    EXPECT_EQ(engine::SystemInfo::operatingSystem(), "Android OS 13 / API-33");
    EXPECT_FALSE(engine::SystemInfo::deviceUniqueIdentifier().empty());
    // The same stable identifier every run.
    EXPECT_EQ(engine::SystemInfo::deviceUniqueIdentifier(), engine::DeviceConfig().deviceUniqueIdentifier);
    // Applying the defaults changes nothing that Application reports.
    engine::Device::Apply(engine::DeviceConfig());
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::English);
    // Compared with the field of a fresh config instead of a literal, so a changed default does
    // not break this check.
    EXPECT_EQ(Application::installerName(), engine::DeviceConfig().installerName);
}

TEST_F(DeviceTest, InstallationIdentifierIsMadeAtRandomOnceAndKeptInTheStoredSettings) {
    const char* key = engine::Device::kInstallationIdentifierKey;
    // The key has to be absent at the start, otherwise the call below would read an identifier
    // back and the test would say nothing about making one.
    ASSERT_FALSE(engine::PlayerPrefs::HasKey(key));
    const std::string first = engine::Device::InstallationIdentifier();
    EXPECT_TRUE(engine::Device::IsIdentifier(first)) << first;
    EXPECT_EQ(engine::PlayerPrefs::GetString(key), first);
    EXPECT_EQ(engine::Device::InstallationIdentifier(), first) << "a later start reads the same one back";
    // The configured identifier is the same on every run, so getting it here would mean that
    // nothing random was made.
    EXPECT_NE(first, engine::DeviceConfig().deviceUniqueIdentifier);

    // Another installation (settings of its own) gets another identifier.
    engine::PlayerPrefs::DeleteAll();
    // No copy path is passed in this test, so once the settings are cleared there is nowhere the
    // first identifier could be restored from.
    const std::string second = engine::Device::InstallationIdentifier();
    EXPECT_TRUE(engine::Device::IsIdentifier(second));
    EXPECT_NE(second, first);

    // A stored value that is no identifier is replaced.
    for (const char* edited :
         {"", "not an id", "5F2B8C1D9E3A4B6C7D8E9F0A1B2C3D4E", "5f2b8c1d9e3a4b6c7d8e9f0a1b2c3d4"}) {
        // The upper-case value has the right 32 digits but the wrong case, and the last one is
        // lower case but has only 31 digits. Both must be refused, so the check covers case and
        // exact length.
        SCOPED_TRACE(edited);
        engine::PlayerPrefs::SetString(key, edited);
        const std::string id = engine::Device::InstallationIdentifier();
        EXPECT_TRUE(engine::Device::IsIdentifier(id));
        EXPECT_EQ(engine::PlayerPrefs::GetString(key), id);
    }
}

// The identifier kept beside a settings file: settings that are damaged and moved aside, or lost, keep the
// installation's identifier (a guest's account key) through the copy.
class DeviceCopyTest : public DeviceTest {
protected:
    // The initialisers build on each other: the settings path needs the folder, and the copy's
    // path is derived from the settings path. The members must therefore stay declared in this
    // order. The store bound at this point is remembered so that the destructor can bind it again.
    DeviceCopyTest()
        : settingsFile(folder.File("settings.sqlite")),
          copyFile(engine::Device::IdentifierCopyBeside(settingsFile)),
          worldSettings(&engine::PlayerPrefs::Store()) {}
    // The body runs before the members are destroyed, so PlayerPrefs has already let go of this
    // fixture's store when that store is deleted.
    ~DeviceCopyTest() override { engine::PlayerPrefs::Bind(worldSettings); }

    // Opens the settings file as the app does at its start and asks for the identifier.
    std::string Start() {
        // Unbinds first, because the assignment below destroys the store of the previous start and
        // PlayerPrefs must not still point to it. That also puts the old store's end before the
        // new one opens the same file.
        engine::PlayerPrefs::Bind(nullptr);
        store = std::make_unique<engine::SqliteSettingsStore>([](std::string_view) {});
        // EXPECT and not ASSERT, since a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(store->Open(settingsFile));
        engine::PlayerPrefs::Bind(store.get());
        return engine::Device::InstallationIdentifier(copyFile);
    }

    engine::testing::TempFolder folder;
    std::filesystem::path settingsFile;
    std::filesystem::path copyFile;
    // Borrowed, not owned: the store that was bound before the fixture took over.
    engine::SettingsStore* worldSettings;
    // Declared last and so destroyed first, before the folder that holds its file.
    std::unique_ptr<engine::SqliteSettingsStore> store;
};

TEST_F(DeviceCopyTest, IdentifierOutlivesSettingsThatAreMovedAsideOrLost) {
    const std::string id = Start();
    ASSERT_TRUE(engine::Device::IsIdentifier(id));
    // With neither settings nor copy to begin with, the first start has to write the new
    // identifier to both.
    EXPECT_EQ(engine::Device::ReadIdentifierCopy(copyFile), id);
    EXPECT_EQ(copyFile.parent_path(), settingsFile.parent_path());

    // The settings file is damaged: the store moves it aside and starts fresh, the identifier stays.
    store.reset();
    engine::PlayerPrefs::Bind(nullptr);
    // Written only after the store is gone, so that the damage is found by the next Open and not
    // made under an open database.
    engine::testing::TempFolder::WriteBytes(settingsFile, "not a settings database, but a damaged file");
    EXPECT_EQ(Start(), id);
    EXPECT_TRUE(std::filesystem::exists(settingsFile.string() + ".damaged-1"));
    // The identifier taken from the copy must also be back in the fresh settings, which the last
    // step of this test relies on.
    EXPECT_EQ(engine::PlayerPrefs::GetString(engine::Device::kInstallationIdentifierKey), id);

    // The settings file is gone: the same.
    store.reset();
    engine::PlayerPrefs::Bind(nullptr);
    std::filesystem::remove(settingsFile);
    EXPECT_EQ(Start(), id);
    // And the store, which has it again, survives the copy's loss: the copy is written back.
    std::filesystem::remove(copyFile);
    EXPECT_EQ(Start(), id);
    EXPECT_EQ(engine::Device::ReadIdentifierCopy(copyFile), id);
}

TEST_F(DeviceCopyTest, StoredIdentifierWinsOverACopyThatIsDamagedOrDiffers) {
    const std::string id = Start();
    // The last entry is 32 lower-case hex digits, so it stands for a copy that differs and not for
    // a damaged one: it has to lose because the stored identifier comes first.
    const char* copies[] = {"", "garbage\n", "5F2B8C1D9E3A4B6C7D8E9F0A1B2C3D4E\n",
                            "0123456789abcdef0123456789abcdef\n"};
    for (const char* bytes : copies) {
        SCOPED_TRACE(bytes);
        engine::testing::TempFolder::WriteBytes(copyFile, bytes);
        EXPECT_EQ(Start(), id);
        EXPECT_EQ(engine::Device::ReadIdentifierCopy(copyFile), id) << "the copy is mended";
    }
    // Neither holds one: a new identifier, in both.
    store.reset();
    engine::PlayerPrefs::Bind(nullptr);
    std::filesystem::remove(settingsFile);
    engine::testing::TempFolder::WriteBytes(copyFile, "damaged");
    const std::string fresh = Start();
    EXPECT_TRUE(engine::Device::IsIdentifier(fresh));
    EXPECT_NE(fresh, id);
    EXPECT_EQ(engine::Device::ReadIdentifierCopy(copyFile), fresh);
    // No temporary file may stay beside the copy once it is written.
    EXPECT_FALSE(std::filesystem::exists(copyFile.string() + ".tmp"));
}

TEST_F(DeviceCopyTest, ACopyThatCannotBeWrittenLeavesTheStoredIdentifier) {
    // The copy's place is a folder: nothing can be written there, and the identifier still works.
    std::filesystem::create_directories(copyFile);
    const std::string id = Start();
    EXPECT_TRUE(engine::Device::IsIdentifier(id));
    // A failed write is reported by the return value, and a failed read by an empty optional, so a
    // start can carry on without the copy.
    EXPECT_FALSE(engine::Device::WriteIdentifierCopy(copyFile, id));
    EXPECT_FALSE(engine::Device::ReadIdentifierCopy(copyFile).has_value());
    // The second start can only have this identifier from the settings, which shows that it was
    // stored although the copy failed.
    EXPECT_EQ(Start(), id);
    EXPECT_FALSE(std::filesystem::exists(copyFile.string() + ".tmp"));
}

TEST_F(DeviceTest, AppliedConfigurationIsWhatApplicationAndSystemInfoReport) {
    engine::DeviceConfig config;
    // Only 16 digits, unlike an installation identifier: a configured value is reported as given.
    config.deviceUniqueIdentifier = "abcdef0123456789";
    config.deviceModel = "Test Model X";
    config.deviceName = "bench phone";
    config.operatingSystem = "iOS 17.2";
    config.systemMemorySize = 3072;
    config.systemLanguage = SystemLanguage::Korean;
    config.internetReachability = NetworkReachability::ReachableViaCarrierDataNetwork;
    config.installerName = "com.example.store";
    config.identifier = "com.example.game";
    config.platform = engine::RuntimePlatform::IPhonePlayer;
    config.persistentDataPath = "/tmp/game-data";
    engine::Device::Apply(config);

    EXPECT_EQ(engine::SystemInfo::deviceUniqueIdentifier(), "abcdef0123456789");
    EXPECT_EQ(engine::SystemInfo::deviceModel(), "Test Model X");
    EXPECT_EQ(engine::SystemInfo::deviceName(), "bench phone");
    EXPECT_EQ(engine::SystemInfo::operatingSystem(), "iOS 17.2");
    EXPECT_EQ(engine::SystemInfo::systemMemorySize(), 3072);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Korean);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(Application::installerName(), "com.example.store");
    EXPECT_EQ(Application::identifier(), "com.example.game");
    // The config has no field set for this name; it follows from the platform value.
    EXPECT_EQ(Application::platformName(), "IPhonePlayer");
    EXPECT_EQ(Application::persistentDataPath(), "/tmp/game-data");
    EXPECT_EQ(engine::Device::current().deviceModel, "Test Model X");

    engine::Device::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(engine::SystemInfo::deviceModel(), "Test Model X");  // the rest stays

    // The reset must undo the Korean applied above, or later tests would start with it.
    Application::ResetForTests();
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::English);
}

// Numbers and names are pinned side by side, so an enumerator that is inserted, moved or renamed
// shows up here. The numbers have gaps, for example from 1 to 10, and cannot be derived from the
// table's order.
TEST(DeviceNames, LanguagesKeepTheEngineNumbersAndNames) {
    struct Case {
        SystemLanguage language;
        int32_t number;
        const char* name;
    };
    const Case cases[] = {
        {SystemLanguage::Arabic, 1, "Arabic"},
        {SystemLanguage::English, 10, "English"},
        {SystemLanguage::French, 14, "French"},
        {SystemLanguage::German, 15, "German"},
        {SystemLanguage::Indonesian, 20, "Indonesian"},
        {SystemLanguage::Italian, 21, "Italian"},
        {SystemLanguage::Japanese, 22, "Japanese"},
        {SystemLanguage::Korean, 23, "Korean"},
        {SystemLanguage::Portuguese, 28, "Portuguese"},
        {SystemLanguage::Russian, 30, "Russian"},
        {SystemLanguage::Spanish, 34, "Spanish"},
        {SystemLanguage::Thai, 36, "Thai"},
        {SystemLanguage::Turkish, 37, "Turkish"},
        {SystemLanguage::Vietnamese, 39, "Vietnamese"},
        {SystemLanguage::ChineseSimplified, 40, "ChineseSimplified"},
        {SystemLanguage::ChineseTraditional, 41, "ChineseTraditional"},
        {SystemLanguage::Unknown, 42, "Unknown"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int32_t>(c.language), c.number) << c.name;
        // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(engine::SystemLanguageName(c.language), c.name);
    }
    // 99 is not in the table; such a number gets the same name as Unknown (42) and not a null
    // pointer.
    EXPECT_STREQ(engine::SystemLanguageName(static_cast<SystemLanguage>(99)), "Unknown");
    EXPECT_STREQ(engine::NetworkReachabilityName(NetworkReachability::NotReachable), "NotReachable");
    EXPECT_STREQ(engine::NetworkReachabilityName(NetworkReachability::ReachableViaCarrierDataNetwork),
                 "ReachableViaCarrierDataNetwork");
    EXPECT_STREQ(engine::NetworkReachabilityName(NetworkReachability::ReachableViaLocalAreaNetwork),
                 "ReachableViaLocalAreaNetwork");
    EXPECT_EQ(static_cast<int32_t>(NetworkReachability::ReachableViaLocalAreaNetwork), 2);
}

}  // namespace
