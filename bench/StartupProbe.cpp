// Times programs from their start to their first frame on the X display in
// $DISPLAY (see FirstFrameWatch), in turns that rotate and change direction
// (A B C, C B A, B C A, ...) so that a drift in the machine's load falls on all
// alike. After each frame the program is sent SIGTERM and waited for. Prints one
// JSON object with a member for each program. Usage:
//   bench_startup_probe [--run-with LAUNCHER] ROUNDS WARM-UP-ROUNDS WIDTHxHEIGHT PROGRAM PROGRAM...
// Every program must show a first window of WIDTH by HEIGHT pixels, which makes
// sure that the frame timed is that window's. With --run-with, each program is
// started as LAUNCHER PROGRAM (wine, for a Windows program), the clock still
// starting just before the launcher is spawned.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "bench/FirstFrameWatch.h"

extern char** environ;

namespace {

using Clock = bench::FirstFrameWatch::Clock;
using namespace std::chrono_literals;

constexpr auto kMostWait = 20s;

struct Contender {
    std::string path;
    std::vector<double> milliseconds;
};

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "bench_startup_probe: %s\n", why.c_str());
    std::exit(1);
}

// The program, or the launcher with the program as its argument; found on PATH.
pid_t spawn(const std::string& launcher, const std::string& path) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    if (!launcher.empty()) argv.push_back(const_cast<char*>(launcher.c_str()));
    argv.push_back(const_cast<char*>(path.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) fail("cannot start " + std::string(argv[0]));
    return pid;
}

// Ends the program that we started, by its id: SIGTERM, then SIGKILL if it lingers.
void stop(pid_t pid) {
    kill(pid, SIGTERM);
    const Clock::time_point deadline = Clock::now() + 5s;
    while (waitpid(pid, nullptr, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return;
        }
        std::this_thread::sleep_for(1ms);
    }
}

double timeFirstFrame(bench::FirstFrameWatch& watch, const std::string& launcher, const std::string& path, int width,
                      int height) {
    watch.reset();
    const Clock::time_point start = Clock::now();
    const pid_t pid = spawn(launcher, path);
    const auto frame = watch.waitForFirstFrame(start + kMostWait);
    stop(pid);
    if (!frame) fail(path + " drew no frame within 20 s");
    if (frame->width != width || frame->height != height)
        fail(path + " drew first into a window of " + std::to_string(frame->width) + "x" +
             std::to_string(frame->height) + ", not the expected " + std::to_string(width) + "x" +
             std::to_string(height));
    return std::chrono::duration<double, std::milli>(frame->at - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void printContender(const Contender& contender) {
    std::printf("  \"%s\": {\"median_ms\": %.3f, \"min_ms\": %.3f, \"runs_ms\": [", contender.path.c_str(),
                median(contender.milliseconds),
                *std::min_element(contender.milliseconds.begin(), contender.milliseconds.end()));
    for (std::size_t i = 0; i < contender.milliseconds.size(); ++i)
        std::printf("%s%.3f", i ? ", " : "", contender.milliseconds[i]);
    std::printf("]}");
}

}  // namespace

int main(int argc, char** argv) {
    std::string launcher;
    int first = 1;  // the first positional argument
    if (argc > 2 && std::string(argv[1]) == "--run-with") {
        launcher = argv[2];
        first = 3;
    }
    int width = 0;
    int height = 0;
    if (argc < first + 5 || std::sscanf(argv[first + 2], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr,
                     "usage: %s [--run-with LAUNCHER] ROUNDS WARM-UP-ROUNDS WIDTHxHEIGHT PROGRAM PROGRAM...\n",
                     argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[first]);
    const int warmUp = std::atoi(argv[first + 1]);
    if (rounds < 1 || warmUp < 0) fail("ROUNDS must be at least 1 and WARM-UP-ROUNDS at least 0");
    setenv("QT_QPA_PLATFORM", "xcb", 1);  // both draw on the display, whatever the caller chose

    bench::FirstFrameWatch watch;
    if (!watch.error().empty()) fail(watch.error());
    std::vector<Contender> contenders;
    for (int i = first + 3; i < argc; ++i) contenders.push_back({argv[i], {}});
    const std::size_t count = contenders.size();
    for (int round = 0; round < warmUp + rounds; ++round) {
        for (std::size_t turn = 0; turn < count; ++turn) {
            const std::size_t step = round % 2 ? count - 1 - turn : turn;
            Contender& contender = contenders[(step + static_cast<std::size_t>(round / 2)) % count];
            const double milliseconds = timeFirstFrame(watch, launcher, contender.path, width, height);
            if (round >= warmUp) contender.milliseconds.push_back(milliseconds);
        }
    }
    std::printf("{\n");
    for (std::size_t i = 0; i < count; ++i) {
        printContender(contenders[i]);
        std::printf(i + 1 < count ? ",\n" : "\n");
    }
    std::printf("}\n");
    return 0;
}
