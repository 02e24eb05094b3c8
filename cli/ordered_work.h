#pragma once
// Independent pieces of work done on several threads, their results taken
// on the calling thread in the order of the pieces, as one thread would
// have given them. At most as many results wait as there are slots; a
// slot's storage is reused from piece to piece.

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <span>
#include <system_error>
#include <thread>
#include <vector>

namespace srokoved::cli {

// work(piece, slot, worker) fills `slot` with piece `piece` of [0, count),
// `worker` in [0, threads) naming the thread, for storage of its own;
// deliver(piece, slot) then takes it, pieces in order. An exception from
// either stops the rest and is thrown here once every thread has ended.
template <typename Slot, typename Work, typename Deliver>
void runInOrder(std::size_t count, std::size_t threads, std::span<Slot> slots, Work work, Deliver deliver)
{
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<char> done(slots.size(), 0);
    std::size_t next = 0;       // the next piece a thread takes
    std::size_t delivered = 0;  // pieces taken by deliver so far
    bool stopping = false;
    std::exception_ptr failure;
    const auto fail = [&] {
        const std::lock_guard lock(mutex);
        if (!failure)
            failure = std::current_exception();
        stopping = true;
    };

    const auto worker = [&](std::size_t id) {
        while (true) {
            std::size_t piece = 0;
            {
                std::unique_lock lock(mutex);
                if (stopping || next == count)
                    return;
                piece = next++;
                // Pieces are taken in order, so the one delivery waits for
                // is always being worked on: this wait ends.
                changed.wait(lock, [&] { return stopping || piece < delivered + slots.size(); });
                if (stopping)
                    return;
            }
            try {
                work(piece, slots[piece % slots.size()], id);
            } catch (...) {
                fail();
                changed.notify_all();
                return;
            }
            {
                const std::lock_guard lock(mutex);
                done[piece % slots.size()] = 1;
            }
            changed.notify_all();
        }
    };

    std::vector<std::thread> pool;
    for (std::size_t id = 0; id < threads; ++id) {
        try {
            pool.emplace_back(worker, id);
        } catch (const std::system_error&) {
            break;  // the threads there are do the work
        }
    }
    if (pool.empty()) {
        for (std::size_t piece = 0; piece < count; ++piece) {
            work(piece, slots[0], 0);
            deliver(piece, slots[0]);
        }
        return;
    }
    try {
        for (std::size_t piece = 0; piece < count; ++piece) {
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return stopping || done[piece % slots.size()] != 0; });
                if (stopping)
                    break;
            }
            deliver(piece, slots[piece % slots.size()]);
            {
                const std::lock_guard lock(mutex);
                done[piece % slots.size()] = 0;
                delivered = piece + 1;
            }
            changed.notify_all();
        }
    } catch (...) {
        fail();
        changed.notify_all();
    }
    for (std::thread& thread : pool)
        thread.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace srokoved::cli
