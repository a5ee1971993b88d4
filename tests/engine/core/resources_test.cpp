/*
 * Checks how text and typed assets are looked up, against a small content tree written to the
 * temporary directory.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/resources.h"
#include "tests/support/engine_test.h"

namespace {

std::filesystem::path MakeContentRoot() {
    // The process id in the name keeps test processes running at the same time out of each other's
    // files.
    auto root = std::filesystem::temp_directory_path() /
                ("content-" + std::to_string(::getpid()) + "-" +
                 std::to_string(reinterpret_cast<uintptr_t>(&MakeContentRoot)));
    std::filesystem::create_directories(root / "Tables");
    // The hex escape ends at the "i" only because that is no hex digit; a column name starting
    // with a to f would be swallowed by it. The temporary stream closes at the end of the
    // statement, so the file is complete before anything reads it.
    std::ofstream(root / "Tables" / "Item_Info.csv") << "\xEF\xBB\xBFidx,name\n1,Sword\n";
    std::ofstream(root / "Lang_en.txt") << "key,text\n";
    return root;
}

class ResourcesTest : public test_support::EngineTest {
protected:
    static test_support::WorldOptions Options() {
        test_support::WorldOptions o;
        o.contentRoot = Root();
        return o;
    }
    static const std::filesystem::path& Root() {
        // Built on first use and then shared by the tests of this process.
        static const std::filesystem::path root = MakeContentRoot();
        return root;
    }
    ResourcesTest() : EngineTest(Options()) {}
};

TEST_F(ResourcesTest, TextAssetByBareNamePathOrExtensionWithoutItsByteOrderMark) {
    auto bare = engine::Resources::LoadText("Item_Info");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->text, "idx,name\n1,Sword\n");
    EXPECT_EQ(bare->name, "Item_Info");
    // Both spellings must return the same object, not just equal text.
    EXPECT_EQ(engine::Resources::LoadText("Tables/Item_Info"), bare);
    EXPECT_NE(engine::Resources::LoadText("Lang_en.txt"), nullptr);
    EXPECT_EQ(engine::Resources::LoadText("Tables/../Lang_en"), nullptr);
}

struct Clip {
    float length = 0;
};

TEST_F(ResourcesTest, TypedAssetsAreKeptApartByType) {
    engine::Resources::Register<Clip>("Sound/Hit", std::make_shared<Clip>(Clip{0.5f}));
    ASSERT_NE(engine::Resources::Load<Clip>("Sound/Hit"), nullptr);
    EXPECT_FLOAT_EQ(engine::Resources::Load<Clip>("Sound/Hit")->length, 0.5f);
    // The type is part of the key: the path exists, but not as an int.
    EXPECT_EQ(engine::Resources::Load<int>("Sound/Hit"), nullptr);
    EXPECT_EQ(engine::Resources::Load<Clip>("Sound/Miss"), nullptr);
}

}  // namespace
