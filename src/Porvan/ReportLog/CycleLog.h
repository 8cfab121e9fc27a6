/*
 * Keeps a bounded queue behind a lock, dropping the oldest item when a new one exceeds the
 * capacity.
 */
#pragma once

#include <deque>
#include <mutex>
#include <vector>

namespace Porvan::ReportLog {

/// The latest items that were added, by any thread.
template <class T>
class CycleLog {
public:
    explicit CycleLog(int capacity) : capacity(capacity) {}

    void Add(T item) {
        const std::lock_guard lock(mutex);
        queue.push_back(std::move(item));
        // With a capacity of 3, adding a, b, c and d leaves b, c, d.
        if (std::ssize(queue) > capacity)
            queue.pop_front();
    }

    /// Oldest first.
    std::vector<T> ToList() const {
        const std::lock_guard lock(mutex);
        return {queue.begin(), queue.end()};
    }

private:
    const int capacity;
    mutable std::mutex mutex;
    std::deque<T> queue;
};

}
