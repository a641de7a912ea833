/*
 * Collects work under a mutex and runs it, in the order posted, on whichever thread calls drain.
 */
#include "engine/core/MainThread.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
namespace {

struct Queue {
    // Until adopt is called this matches no running thread, so run posts everything.
    std::atomic<std::thread::id> owner;
    std::mutex mutex;
    std::vector<std::function<void()>> work;
};

Queue& queue() {
    static auto& instance = immortal<Queue>();
    return instance;
}

}  // namespace

void MainThread::adopt() { queue().owner = std::this_thread::get_id(); }

bool MainThread::isCurrent() { return queue().owner.load() == std::this_thread::get_id(); }

void MainThread::post(std::function<void()> work) {
    const std::lock_guard lock(queue().mutex);
    queue().work.push_back(std::move(work));
}

void MainThread::run(std::function<void()> work) {
    if (isCurrent()) {
        work();
    } else {
        post(std::move(work));
    }
}

void MainThread::drain() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(queue().mutex);
        due.swap(queue().work);
    }
    // The lock is free by now, so work may post again without deadlock; what it posts waits for
    // the next drain.
    for (const auto& work : due) work();
}

}  // namespace engine
