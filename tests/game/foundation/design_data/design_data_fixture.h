#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/application.h"
#include "game/foundation/design_data/data_manager.h"
#include "tests/support/engine_test.h"

namespace design_data_test {

// A temporary content root holding a copy of the sample design tables; a test replaces or removes
// tables before the store loads them (the engine indexes the content root at its first text load).
class ContentRootHolder {
protected:
    ContentRootHolder() {
        static std::atomic<int32_t> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("design_data_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "Tables");
        const auto sample = test_support::TestWorld::DefaultContentRoot() / "Tables";
        for (const auto& entry : std::filesystem::directory_iterator(sample)) {
            std::filesystem::copy_file(entry.path(), root_ / "Tables" / entry.path().filename());
        }
    }
    ~ContentRootHolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    test_support::WorldOptions Options() const {
        test_support::WorldOptions options;
        options.contentRoot = root_;
        return options;
    }

    std::filesystem::path root_;
};

class DesignDataTest : public ContentRootHolder, public test_support::EngineTest {
protected:
    DesignDataTest() : EngineTest(Options()) {}

    void WriteTable(std::string_view name, std::string_view text) {
        std::ofstream(root_ / "Tables" / (std::string(name) + ".csv"), std::ios::binary) << text;
    }
    void RemoveTable(std::string_view name) {
        std::filesystem::remove(root_ / "Tables" / (std::string(name) + ".csv"));
    }
    // Creates the store with the language of `languageNumber` stored, so it loads that language.
    DataManager& CreateStore(int32_t languageNumber = 2) {
        engine::PlayerPrefs::SetInt("Language", languageNumber);
        DataManager* store = DataManager::Create();
        EXPECT_NE(store, nullptr);
        return *store;
    }
};

// Restores the stat-name refresher hook when a test ends.
struct StatusNameRefresherGuard {
    ~StatusNameRefresherGuard() { DataManager::SetStatusNameRefresher(nullptr); }
};

}  // namespace design_data_test
