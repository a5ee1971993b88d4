/*
 * Runs queued tasks on threads that loop in Work, with one mutex guarding the queue, the counts
 * and the thread handles. enqueue adds a task and may start a thread for it. A thread that ends
 * moves its own handle from threads_ to ended_, since it cannot join itself, and a later enqueue
 * or shutdown joins it.
 */
#include "tools/local_backend/growing_task_queue.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace local_backend {

GrowingTaskQueue::GrowingTaskQueue(size_t keptThreads, size_t maxThreads, std::chrono::milliseconds idleExit)
    : keptThreads_(keptThreads), maxThreads_(std::max<size_t>(maxThreads, 1)), idleExit_(idleExit) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (size_t i = 0; i < keptThreads_ && i < maxThreads_; ++i) {
        if (!StartThread()) break;
    }
}

GrowingTaskQueue::~GrowingTaskQueue() {
    shutdown();
}

bool GrowingTaskQueue::StartThread() {
    const uint64_t id = nextId_++;
    try {
        // The caller holds mutex_, so the new thread blocks in Work until its entry, which it
        // looks up when it ends, is in the map.
        threads_.emplace(id, std::thread([this, id] { Work(id); }));
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void GrowingTaskQueue::enqueue(std::function<void()> task) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) return;
        tasks_.push_back(std::move(task));
        // Each waiting thread takes one task; a task beyond them gets a thread of its own.
        if (tasks_.size() > waiting_ && threads_.size() < maxThreads_) StartThread();
    }
    wake_.notify_one();
    JoinEnded();
}

void GrowingTaskQueue::shutdown() {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        stopping_ = true;
        wake_.notify_all();
        // The wait releases the mutex so that workers can drain the queue and leave; a repeated
        // call finds the map empty and passes.
        allEnded_.wait(lock, [this] { return threads_.empty(); });
    }
    JoinEnded();
}

size_t GrowingTaskQueue::threadCount() {
    std::lock_guard<std::mutex> lock(mutex_);
    return threads_.size();
}

void GrowingTaskQueue::Work(uint64_t id) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        ++waiting_;
        const bool woken = wake_.wait_for(lock, idleExit_, [this] { return stopping_ || !tasks_.empty(); });
        --waiting_;
        if (tasks_.empty()) {
            if (stopping_) break;
            // Checked and erased under one lock: with 16 kept and 17 running, two threads timing
            // out together end only one.
            if (!woken && threads_.size() > keptThreads_) break;
            continue;
        }
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        lock.unlock();
        task();
        lock.lock();
    }
    // Whoever joins next (a later enqueue or the shutdown) joins this thread once it has returned.
    const auto self = threads_.find(id);
    ended_.push_back(std::move(self->second));
    threads_.erase(self);
    if (threads_.empty()) allEnded_.notify_all();
}

void GrowingTaskQueue::JoinEnded() {
    std::vector<std::thread> ended;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The swap hands each ended thread to one caller, so none is joined twice.
        ended.swap(ended_);
    }
    for (std::thread& thread : ended) thread.join();
}

}  // namespace local_backend
