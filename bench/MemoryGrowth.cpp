// Resident size after many navigation round trips less after a few: what a
// long session keeps. Prints one JSON object. Usage:
//   bench_memory project|hand [early round trips] [late round trips]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <QApplication>

#include "bench/RoundTrips.h"
#include "bench/HeldLogo.h"

namespace {

// Resident pages, from the second field of /proc/self/statm, in bytes.
long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

template <class RoundTrip>
void measure(RoundTrip& roundTrip, const char* kind, long early, long late) {
    for (long i = 0; i < early; ++i) roundTrip.run();
    const long afterEarly = residentBytes();
    for (long i = early; i < late; ++i) roundTrip.run();
    const long afterLate = residentBytes();
    std::printf("{\"kind\": \"%s\", \"early\": %ld, \"late\": %ld, \"rss_early\": %ld, \"rss_late\": %ld, "
                "\"growth\": %ld}\n",
                kind, early, late, afterEarly, afterLate, afterLate - afterEarly);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || (std::strcmp(argv[1], "project") != 0 && std::strcmp(argv[1], "hand") != 0)) {
        std::fprintf(stderr, "usage: %s project|hand [early round trips] [late round trips]\n", argv[0]);
        return 2;
    }
    const long early = argc > 2 ? std::atol(argv[2]) : 100;
    const long late = argc > 3 ? std::atol(argv[3]) : 10000;
    if (early < 0 || late < early) {
        std::fprintf(stderr, "%s: the late count must not be below the early one\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (std::strcmp(argv[1], "project") == 0) {
        bench::ProjectRoundTrip roundTrip;
        measure(roundTrip, "project", early, late);
    } else {
        bench::HandRoundTrip roundTrip(bench::heldLogo());
        measure(roundTrip, "hand", early, late);
    }
    return 0;
}
