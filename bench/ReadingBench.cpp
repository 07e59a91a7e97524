// Reading the main form's stored description alone, against copying its bytes.
// The reader checks the picture's headers but never walks its pixels, so it
// should cost a small part of one pass over the description.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "app/Project.h"
#include "runtime/format/DescriptionReader.h"

namespace {

void Reading_Description(benchmark::State& state) {
    const auto description = app::kFGlavniRecord.description;
    for (auto _ : state) {
        auto model = rt::format::readDescription(description);
        benchmark::DoNotOptimize(model);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * description.size()));
}

void Reading_Memcpy(benchmark::State& state) {
    const auto description = app::kFGlavniRecord.description;
    std::vector<std::uint8_t> copy(description.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), description.data(), description.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * description.size()));
}

}  // namespace

BENCHMARK(Reading_Description)->Unit(benchmark::kNanosecond);
BENCHMARK(Reading_Memcpy)->Unit(benchmark::kNanosecond);
