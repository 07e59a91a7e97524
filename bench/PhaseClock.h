#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// Times the phases of each iteration of a benchmark, one after the other: lap()
// ends the running phase and starts the next. The iteration's time is the sum of
// its phases; each phase is reported as a counter "PHASE_us", microseconds per
// iteration, so that its median over repetitions stands beside the whole.
class PhaseClock {
public:
    using Clock = std::chrono::steady_clock;

    explicit PhaseClock(std::vector<std::string> phases) {
        for (std::string& phase : phases) totals_.emplace_back(std::move(phase), 0.0);
    }

    void start() {
        next_ = 0;
        iterationStart_ = lapStart_ = Clock::now();
    }

    // Ends the phase that runs now; the phases come in the order given.
    void lap() {
        const Clock::time_point now = Clock::now();
        totals_.at(next_++).second += std::chrono::duration<double, std::micro>(now - lapStart_).count();
        lapStart_ = now;
    }

    // Ends the iteration, whose time is that of its phases.
    void stop(benchmark::State& state) const {
        state.SetIterationTime(std::chrono::duration<double>(lapStart_ - iterationStart_).count());
    }

    void report(benchmark::State& state) const {
        for (const auto& [phase, microseconds] : totals_)
            state.counters[phase + "_us"] = benchmark::Counter(microseconds, benchmark::Counter::kAvgIterations);
    }

private:
    std::vector<std::pair<std::string, double>> totals_;
    std::size_t next_ = 0;
    Clock::time_point iterationStart_;
    Clock::time_point lapStart_;
};

}  // namespace bench
