/*
 * Logs from four threads while the main thread ticks one reporter, reads it and keeps creating and
 * destroying others, then checks that the kept lines are whole and in order.
 */
#include "Engine/Core/Time.h"
#include "Engine/Core/WallClock.h"
#include "Porvan/ReportLog/LogReporter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <thread>

namespace {

using namespace Engine;
using Porvan::ReportLog::LogReporter;

TEST(LogCapture, ThreadsLogWhileTheMainThreadTicksReadsAndReplacesReporters) {
    constexpr int Threads = 4;
    constexpr int Messages = 500;
    Log::SetEcho(false);
    Time time;
    const SystemWallClock clock;
    LogReporter reporter(time, clock);

    std::atomic<int> running = Threads;
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < Threads; ++thread) {
        threads.emplace_back([&running, thread] {
            for (int i = 0; i < Messages; ++i)
                Log::Info("{} {}", thread, i);
            // Counted down after the last message, so once the main loop sees zero, all messages
            // have been logged.
            --running;
        });
    }
    do {
        time.Advance(0.01f);
        reporter.Tick();
        EXPECT_LE(std::ranges::count(reporter.GetLog(), '\n'), LogReporter::Capacity);
        // Lives for one pass only, so reporters come and go while the threads are logging.
        const LogReporter passing(time, clock);
    } while (running > 0);

    // What is kept of each thread is its last messages, whole and in order.
    std::vector<int> next(Threads, -1);
    int count = 0;
    std::istringstream log(reporter.GetLog());
    for (std::string line; std::getline(log, line); ++count) {
        std::size_t thread = 0;
        int i = 0;
        ASSERT_TRUE(std::istringstream(line.substr(line.find(" - ") + 3)) >> thread >> i) << line;
        // A thread's first kept line may have any number, as older ones were dropped; after 317
        // only 318 will do.
        EXPECT_TRUE(next.at(thread) == -1 || next.at(thread) == i) << line;
        next.at(thread) = i + 1;
    }
    EXPECT_EQ(count, LogReporter::Capacity);
    // A thread's lines were either all pushed out or end with number 499, which leaves 500 here.
    EXPECT_TRUE(std::ranges::all_of(next, [](int i) { return i == -1 || i == Messages; }));
}

}
