#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace local_backend {

// The server's connection tasks. A keep-alive connection holds its thread while it waits for its next
// request, so a pool of fixed size leaves a new client waiting behind idle connections until one of them
// times out. This queue starts another thread whenever a task finds no thread waiting, up to
// `maxThreads`; threads beyond the `keptThreads` it starts with end after `idleExit` without work.
class GrowingTaskQueue final : public httplib::TaskQueue {
public:
    GrowingTaskQueue(size_t keptThreads, size_t maxThreads, std::chrono::milliseconds idleExit);
    ~GrowingTaskQueue() override;
    GrowingTaskQueue(const GrowingTaskQueue&) = delete;
    GrowingTaskQueue& operator=(const GrowingTaskQueue&) = delete;

    void enqueue(std::function<void()> task) override;
    // Runs the tasks still queued, then ends and joins every thread; later tasks are dropped.
    void shutdown() override;

    // Threads running now (for tests).
    size_t threadCount();

private:
    // Starts one more thread; false when the system refuses one (the task then waits for a thread).
    bool StartThread();
    void Work(uint64_t id);
    // Joins the threads that ended on their own (outside the lock).
    void JoinEnded();

    const size_t keptThreads_;
    const size_t maxThreads_;
    const std::chrono::milliseconds idleExit_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable allEnded_;
    std::deque<std::function<void()>> tasks_;
    std::map<uint64_t, std::thread> threads_;
    std::vector<std::thread> ended_;
    size_t waiting_ = 0;
    uint64_t nextId_ = 0;
    bool stopping_ = false;
};

}  // namespace local_backend
