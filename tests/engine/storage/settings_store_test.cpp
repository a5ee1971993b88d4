/*
 * Runs one table of write sequences against three kinds of store and checks that a key reads back
 * only as the type last written to it. StoreAfter builds the store for the test's parameter and
 * applies the writes; for the reopened kind it also saves, closes and opens the file again. Reads
 * are then compared with the table, so a rule added there is checked on all three kinds at once.
 */
#include "engine/storage/settings_store.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/storage/memory_settings_store.h"
#include "engine/storage/sqlite_settings_store.h"
#include "tests/engine/storage/temp_folder.h"

namespace engine {
namespace {

using testing::TempFolder;

// The type rules every store follows, checked on the in-memory store, on the file store while it holds
// the values in memory, and on the file store after the values went through the file.
enum class StoreKind : int32_t { Memory = 0, File = 1, FileReopened = 2 };

// What key "k" holds after the writes. At most one field is set, as a key has one type at a time;
// none set means that the key must not exist.
struct Expected {
    std::optional<int32_t> asInt;
    std::optional<float> asFloat;
    std::optional<std::string> asString;
};

struct TypeRuleCase {
    const char* name;
    std::function<void(SettingsStore&)> write;
    Expected expected;
};

// The cases all use the key "k", so each needs a store of its own. Numbers and texts are never
// converted: after SetFloat("k", 3.0f), GetInt must give its default, not 3.
const std::vector<TypeRuleCase>& TypeRuleCases() {
    static const std::vector<TypeRuleCase> cases = {
        {"int", [](SettingsStore& s) { s.SetInt("k", 7); }, {7, std::nullopt, std::nullopt}},
        {"float", [](SettingsStore& s) { s.SetFloat("k", 1.5f); }, {std::nullopt, 1.5f, std::nullopt}},
        {"string of digits is no number",
         [](SettingsStore& s) { s.SetString("k", "7"); },
         {std::nullopt, std::nullopt, "7"}},
        {"empty string", [](SettingsStore& s) { s.SetString("k", ""); }, {std::nullopt, std::nullopt, ""}},
        {"integral float is no int",
         [](SettingsStore& s) { s.SetFloat("k", 3.0f); },
         {std::nullopt, 3.0f, std::nullopt}},
        {"float replaces int",
         [](SettingsStore& s) {
             s.SetInt("k", 3);
             s.SetFloat("k", 2.5f);
         },
         {std::nullopt, 2.5f, std::nullopt}},
        {"string replaces float",
         [](SettingsStore& s) {
             s.SetFloat("k", 2.5f);
             s.SetString("k", "x");
         },
         {std::nullopt, std::nullopt, "x"}},
        {"int replaces string",
         [](SettingsStore& s) {
             s.SetString("k", "x");
             s.SetInt("k", -4);
         },
         {-4, std::nullopt, std::nullopt}},
        {"same type overwrites",
         [](SettingsStore& s) {
             s.SetInt("k", 1);
             s.SetInt("k", 2);
         },
         {2, std::nullopt, std::nullopt}},
        {"deleted key reads defaults",
         [](SettingsStore& s) {
             s.SetInt("k", 1);
             s.DeleteKey("k");
         },
         {}},
        {"delete all clears",
         [](SettingsStore& s) {
             s.SetString("k", "x");
             s.DeleteAll();
         },
         {}},
        {"set after delete all",
         [](SettingsStore& s) {
             s.SetString("k", "x");
             s.DeleteAll();
             s.SetFloat("k", 0.25f);
         },
         {std::nullopt, 0.25f, std::nullopt}},
        {"missing key", [](SettingsStore&) {}, {}},
    };
    return cases;
}

class SettingsStoreTypeRulesTest : public ::testing::TestWithParam<StoreKind> {
protected:
    // A store in which `write` has been applied, as the parameter says.
    std::unique_ptr<SettingsStore> StoreAfter(const std::function<void(SettingsStore&)>& write) {
        // The parameter decides how far the values travel: memory only, a file store that has not
        // saved yet, or a full trip through the file.
        if (GetParam() == StoreKind::Memory) {
            auto store = std::make_unique<MemorySettingsStore>();
            write(*store);
            return store;
        }
        // A new number for each call keeps the cases apart; with a shared file, a reopened store
        // would still find the "k" of the case before.
        const auto file = folder.File("prefs-" + std::to_string(next++) + ".db");
        auto store =
            std::make_unique<SqliteSettingsStore>([this](std::string_view m) { log.emplace_back(m); });
        EXPECT_TRUE(store->Open(file));
        write(*store);
        if (GetParam() == StoreKind::File) return store;
        EXPECT_TRUE(store->Save());
        // Closing drops the connection, so the values read after the next Open come from the file.
        store->Close();
        EXPECT_TRUE(store->Open(file));
        return store;
    }

    TempFolder folder;
    // Messages from the file stores; the memory store never writes here. The stores refer to this
    // fixture, so they must not outlive it.
    std::vector<std::string> log;
    int next = 0;
};

TEST_P(SettingsStoreTypeRulesTest, ReadsFollowTheTypeLastWritten) {
    for (const TypeRuleCase& c : TypeRuleCases()) {
        SCOPED_TRACE(c.name);
        const auto store = StoreAfter(c.write);
        const Expected& e = c.expected;
        // The optionals are tested for presence, not for their value, so a stored empty string
        // still counts as a key that exists.
        EXPECT_EQ(store->HasKey("k"), e.asInt || e.asFloat || e.asString);
        // The defaults -99, -9.5 and "default" occur in no case, so reading one proves that the
        // store had no value of that type.
        EXPECT_EQ(store->GetInt("k", -99), e.asInt.value_or(-99));
        EXPECT_EQ(store->GetFloat("k", -9.5f), e.asFloat.value_or(-9.5f));
        EXPECT_EQ(store->GetString("k", "default"), e.asString.value_or("default"));
        EXPECT_FALSE(store->HasKey("other"));
    }
    // The message is only built when the check fails, so front() is not called on an empty log.
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_P(SettingsStoreTypeRulesTest, KeysAreIndependent) {
    const auto store = StoreAfter([](SettingsStore& s) {
        s.SetInt("a", 1);
        s.SetFloat("b", 2.0f);
        s.SetString("c", "3");
        s.SetInt("d", 4);
        s.DeleteKey("d");
        // Deleting a key that was never set must neither fail nor create it.
        s.DeleteKey("never written");
    });
    EXPECT_EQ(store->GetInt("a", 0), 1);
    EXPECT_EQ(store->GetFloat("b", 0.0f), 2.0f);
    EXPECT_EQ(store->GetString("c", ""), "3");
    EXPECT_FALSE(store->HasKey("d"));
    EXPECT_FALSE(store->HasKey("never written"));
}

// Gives both the test name suffix and the text in failure messages. GoogleTest allows only
// letters, digits and underscores in such suffixes, which these names keep to.
std::string KindName(StoreKind kind) {
    switch (kind) {
        case StoreKind::Memory:
            return "Memory";
        case StoreKind::File:
            return "File";
        case StoreKind::FileReopened:
            return "FileReopened";
    }
    return "Unknown";
}

// GoogleTest finds this by the type of the argument, so it has to stay in the same namespace as
// StoreKind.
void PrintTo(StoreKind kind, std::ostream* out) {
    *out << KindName(kind);
}

INSTANTIATE_TEST_SUITE_P(AllStores, SettingsStoreTypeRulesTest,
                         ::testing::Values(StoreKind::Memory, StoreKind::File, StoreKind::FileReopened),
                         [](const ::testing::TestParamInfo<StoreKind>& info) {
                             return KindName(info.param);
                         });

}  // namespace
}  // namespace engine
