/*
 * Runs the benchmarks without echoing the log; the exit code is 2 for unknown arguments and 1 if
 * nothing ran.
 */
#include "Engine/Core/Log.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    Engine::Log::SetEcho(false);
    return benchmark::RunSpecifiedBenchmarks() > 0 ? 0 : 1;
}
