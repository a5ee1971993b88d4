#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/sqlite_settings_store.h"
#include "tests/engine/storage/temp_folder.h"

namespace engine {
namespace {

using testing::TempFolder;

constexpr int32_t kSlots = 40;

// Every key of one save is derived from its counter, so a file holding parts of two saves shows.
std::string SlotText(int32_t counter, int32_t slot) {
    return std::to_string(counter) + ":" + std::string(static_cast<size_t>(60 + slot), 'a' + slot % 26);
}

// The child's loop: continue from the stored counter, save, and report each completed save on the pipe.
// It also reports the start of each save (as the negative counter), so that the parent can kill it while
// a save is under way.
[[noreturn]] void RunWriter(const std::filesystem::path& file, int reportFd) {
    SqliteSettingsStore store([](std::string_view) {});
    if (!store.Open(file)) _exit(2);
    const int32_t start = store.GetInt("counter", 0);
    for (int32_t i = start + 1; i < start + 1000000; ++i) {
        store.SetInt("counter", i);
        store.SetFloat("half", static_cast<float>(i) * 0.5f);
        for (int32_t slot = 0; slot < kSlots; ++slot) {
            store.SetString("slot" + std::to_string(slot), SlotText(i, slot));
        }
        if (i % 2 == 0) {
            store.SetInt("even", i);
        } else {
            store.DeleteKey("even");
        }
        const int32_t starting = -i;
        if (write(reportFd, &starting, sizeof(starting)) != static_cast<ssize_t>(sizeof(starting))) _exit(4);
        if (!store.Save()) _exit(3);
        if (write(reportFd, &i, sizeof(i)) != static_cast<ssize_t>(sizeof(i))) _exit(4);
    }
    _exit(0);
}

// Reads one report; false at the end of the pipe.
bool ReadReport(int fd, int32_t& value) {
    char* out = reinterpret_cast<char*>(&value);
    size_t got = 0;
    while (got < sizeof(value)) {
        const ssize_t n = read(fd, out + got, sizeof(value) - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

TEST(SqliteSettingsStoreKillTest, KilledWriterLeavesTheLastCompletedSave) {
    TempFolder folder;
    const auto file = folder.File("prefs.db");
    int32_t lastReported = 0;

    // Several rounds on the same file: each writer starts from what the killed one before it left.
    for (int32_t round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RunWriter(file, fds[1]);
        }
        close(fds[1]);

        // After some completed saves, the child is killed as soon as it reports the start of another.
        const int32_t savesThisRound = 10 + round * 5;
        int32_t saves = 0;
        int32_t value = 0;
        bool pipeOpen = true;
        while ((pipeOpen = ReadReport(fds[0], value))) {
            if (value < 0) {
                if (saves >= savesThisRound) break;
                continue;
            }
            EXPECT_GT(value, lastReported);
            lastReported = value;
            ++saves;
        }
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        close(fds[0]);
        ASSERT_TRUE(pipeOpen) << "the writer stopped early, exit status " << WEXITSTATUS(status);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        std::vector<std::string> log;
        SqliteSettingsStore store([&log](std::string_view m) { log.emplace_back(m); });
        ASSERT_TRUE(store.Open(file));
        EXPECT_TRUE(log.empty()) << log.front();
        const int32_t counter = store.GetInt("counter", 0);
        EXPECT_GE(counter, lastReported);
        EXPECT_EQ(store.GetFloat("half", 0.0f), static_cast<float>(counter) * 0.5f);
        for (int32_t slot = 0; slot < kSlots; ++slot) {
            EXPECT_EQ(store.GetString("slot" + std::to_string(slot), ""), SlotText(counter, slot)) << slot;
        }
        if (counter % 2 == 0) {
            EXPECT_EQ(store.GetInt("even", 0), counter);
        } else {
            EXPECT_FALSE(store.HasKey("even"));
        }
        lastReported = counter;
    }
}

}  // namespace
}  // namespace engine
