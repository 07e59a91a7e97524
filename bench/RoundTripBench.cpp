// A navigation round trip on the real project against the same widget churn
// written by hand. The whole round trip is timed, both windows' building,
// showing, painting and deletion included.
#include <benchmark/benchmark.h>

#include "bench/RoundTrips.h"
#include "bench/HeldLogo.h"

namespace {

void RoundTrip_Project(benchmark::State& state) {
    bench::ProjectRoundTrip roundTrip;
    for (auto _ : state) roundTrip.run();
}

void RoundTrip_HandWritten(benchmark::State& state) {
    bench::HandRoundTrip roundTrip(bench::heldLogo());
    for (auto _ : state) roundTrip.run();
}

}  // namespace

BENCHMARK(RoundTrip_Project)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(RoundTrip_HandWritten)->UseRealTime()->Unit(benchmark::kMicrosecond);
