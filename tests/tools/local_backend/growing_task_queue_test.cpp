// The server's task queue: a task never waits while the threads are all busy with others.
#include "tools/local_backend/growing_task_queue.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Tasks that block until released, as idle keep-alive connections do.
struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    std::atomic<int> running{0};

    void Hold() {
        ++running;
        std::unique_lock<std::mutex> lock(mutex);
        opened.wait(lock, [this] { return open; });
    }
    void Open() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            open = true;
        }
        opened.notify_all();
    }
};

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

TEST(GrowingTaskQueue, TasksBeyondTheKeptThreadsRunAtOnceUpToTheBound) {
    local_backend::GrowingTaskQueue queue(2, 6, 50ms);
    EXPECT_EQ(queue.threadCount(), 2u);
    Gate gate;
    for (int i = 0; i < 8; ++i) queue.enqueue([&gate] { gate.Hold(); });
    // Six threads at most: six tasks run together, two wait for a thread.
    ASSERT_TRUE(WaitFor([&] { return gate.running.load() == 6; }));
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(gate.running.load(), 6);
    EXPECT_EQ(queue.threadCount(), 6u);
    gate.Open();
    ASSERT_TRUE(WaitFor([&] { return gate.running.load() == 8; }));
    // The spare threads end once idle; the kept ones stay.
    EXPECT_TRUE(WaitFor([&] { return queue.threadCount() == 2; }));
    std::atomic<bool> ran{false};
    queue.enqueue([&ran] { ran = true; });
    EXPECT_TRUE(WaitFor([&] { return ran.load(); }));
    queue.shutdown();
    EXPECT_EQ(queue.threadCount(), 0u);
}

TEST(GrowingTaskQueue, ShutdownRunsTheQueuedTasksAndDropsLaterOnes) {
    std::atomic<int> done{0};
    local_backend::GrowingTaskQueue queue(1, 1, 1000ms);
    Gate gate;
    queue.enqueue([&gate] { gate.Hold(); });
    for (int i = 0; i < 3; ++i) queue.enqueue([&done] { ++done; });
    ASSERT_TRUE(WaitFor([&] { return gate.running.load() == 1; }));
    std::thread opener([&gate] {
        std::this_thread::sleep_for(20ms);
        gate.Open();
    });
    queue.shutdown();
    opener.join();
    EXPECT_EQ(done.load(), 3);
    queue.enqueue([&done] { ++done; });
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(done.load(), 3);
}

}  // namespace
