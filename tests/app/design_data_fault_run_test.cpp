// The headless client on a content root whose design tables are broken: it stops at start-up with the
// table's fault in its log and a failing exit code, instead of running on with records missing or read
// as zeros.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/client_run.h"

namespace {

class DesignDataFaultRunTest : public ::testing::Test {
protected:
    DesignDataFaultRunTest() {
        root = std::filesystem::temp_directory_path() /
               ("design_data_fault_run_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::copy(std::filesystem::path(SOURCE_ROOT) / "content" / "data", root,
                              std::filesystem::copy_options::recursive);
    }
    ~DesignDataFaultRunTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    // Replaces the first line after the header of a sample table.
    void BreakFirstRow(std::string_view table, std::string_view row) {
        const std::filesystem::path path = root / "Tables" / (std::string(table) + ".csv");
        std::ifstream in(path, std::ios::binary);
        std::string header;
        std::getline(in, header);
        std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        rest.erase(0, rest.find('\n') + 1);
        std::ofstream(path, std::ios::binary) << header << "\n" << row << "\n" << rest;
    }

    ClientRun::Result Run() {
        ClientRun::Options options;
        options.contentRoot = root;
        options.settings = "memory";
        options.frames = kFrameLimit;
        // No backend: a run that went on would only see failed requests.
        options.backendHost = "http://127.0.0.1:9";
        options.replyWaitMs = 0;
        options.log = [](const std::string&) {};
        return ClientRun::Run(options);
    }

    static bool Logged(const ClientRun::Result& result, std::string_view part) {
        for (const std::string& line : result.log) {
            if (line.find("design data did not load") != std::string::npos &&
                line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    static constexpr int64_t kFrameLimit = 300;
    std::filesystem::path root;
};

TEST_F(DesignDataFaultRunTest, AHeaderOnlyTableStopsTheRunAtStartUp) {
    const std::filesystem::path skins = root / "Tables" / "Skin_Info.csv";
    std::ifstream in(skins, std::ios::binary);
    std::string header;
    std::getline(in, header);
    in.close();
    std::ofstream(skins, std::ios::binary) << header << "\n";

    const ClientRun::Result result = Run();
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_LT(result.frames, kFrameLimit);
    EXPECT_TRUE(Logged(result, "design table \"Skin_Info\": has a header but no rows"));
}

TEST_F(DesignDataFaultRunTest, ANegativeCostInATableLoadedOnceStopsTheRun) {
    BreakFirstRow("Upgrade_Item_Info", "1,-1000,1,0,0");
    const ClientRun::Result result = Run();
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_LT(result.frames, kFrameLimit);
    EXPECT_TRUE(
        Logged(result, "\"Upgrade_Item_Info\", row 0 (line 2), column \"Need_Gold\": must not be negative"));
}

}  // namespace
