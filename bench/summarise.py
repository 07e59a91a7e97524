"""Prints the table of benchmark figures that scripts/bench.sh collects.

Usage: summarise.py RESULTS-DIR

RESULTS-DIR holds figures.json (Google Benchmark, medians of repetitions),
memory-project.json and memory-hand.json (bench_memory), startup.json and
startup-wine.json (bench_startup_probe, on Qt and on Wine). A figure that is
missing is printed as not measured. After the table of figures comes the table
of the phases of one form load, ours against the floor's.
"""

import json
import os
import sys
from statistics import median

UNITS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def load(directory, name):
    path = os.path.join(directory, name)
    if not os.path.exists(path):
        return None
    with open(path) as file:
        return json.load(file)


def median_entries(figures):
    """The median aggregate of each benchmark, by benchmark name."""
    entries = {}
    for entry in (figures or {}).get("benchmarks", []):
        if entry.get("aggregate_name") == "median":
            entries[entry["run_name"].split("/")[0]] = entry
    return entries


def seconds(entry):
    return None if entry is None else entry["real_time"] * UNITS[entry["time_unit"]]


PHASES = [("read", "read the description"), ("check", "check it against the project"),
          ("build", "build the window and its controls"), ("paint", "show it, up to its first paint")]


def print_phases(ours, floor):
    """Microseconds of each phase of one load (the benchmarks' PHASE_us counters),
    then the median of the whole load, as the table of figures gives it."""
    print("| phase of one load of FGlavni | from its description | same window by hand | difference |")
    print("|---|---|---|---|")
    for key, what in PHASES:
        mine = (ours or {}).get(key + "_us")
        theirs = (floor or {}).get(key + "_us")
        difference = "—" if mine is None else f"{mine - (theirs or 0.0):+.1f} µs"
        print(f"| {what} | {microseconds(mine)} | {microseconds(theirs, '—')} | {difference} |")
    mine, theirs = seconds(ours), seconds(floor)
    mine, theirs = (None if s is None else s * 1e6 for s in (mine, theirs))
    difference = "—" if mine is None or theirs is None else f"{mine - theirs:+.1f} µs"
    print(f"| the whole load | {microseconds(mine)} | {microseconds(theirs)} | {difference} |")


def microseconds(value, missing="not measured"):
    return missing if value is None else f"{value:.1f} µs"


def duration(seconds):
    if seconds is None:
        return "not measured"
    if seconds >= 1.0:
        return f"{seconds:,.2f} s"
    if seconds >= 1e-3:
        return f"{seconds / 1e-3:,.2f} ms"
    if seconds >= 1e-5:
        return f"{seconds / 1e-6:,.0f} µs"
    return f"{seconds / 1e-9:,.0f} ns"


def startup_runs(startup, program):
    """The program's times to its first frame, in seconds, round by round; None when it did not run."""
    for path, figures in startup.items():
        if os.path.basename(path) == program:
            return [ms * 1e-3 for ms in figures["runs_ms"]]
    return None


def startup_row(table, what, startup, program, peer_name, peer, target):
    """A start-up row: the medians of both, and the median of the ratios of the two
    programs' runs in the same round, which a drift of the machine's load moves less
    than the ratio of the medians."""
    mine = startup_runs(startup, program)
    theirs = startup_runs(startup, peer)
    if mine is None or theirs is None:
        table.ratio_row(what, median(mine) if mine else None, peer_name, median(theirs) if theirs else None, target)
        return
    table.ratio_row(what, median(mine), peer_name, median(theirs), target,
                    ratio=median([a / b for a, b in zip(mine, theirs)]))


def kibibytes(count):
    return "not measured" if count is None else f"{count / 1024:,.0f} KiB"


class Table:
    def __init__(self):
        self.rows = []
        self.missed = []

    def ratio_row(self, what, measured, peer_name, peer, target, ratio=None):
        if measured is None or peer is None:
            self.rows.append((what, duration(measured), f"{peer_name}: {duration(peer)}", "—", f"≤ {target:.2f}×", "not measured"))
            return
        ratio = measured / peer if ratio is None else ratio
        met = ratio <= target
        if not met:
            self.missed.append(what)
        self.rows.append((what, duration(measured), f"{peer_name}: {duration(peer)}", f"{ratio:.3f}×",
                          f"≤ {target:.2f}×", "met" if met else "not met"))

    def memory_row(self, what, growth, hand_growth, limit):
        if growth is None:
            self.rows.append((what, "not measured", "", "—", f"≤ {kibibytes(limit)}", "not measured"))
            return
        met = growth <= limit
        if not met:
            self.missed.append(what)
        self.rows.append((what, kibibytes(growth), f"same churn by hand: {kibibytes(hand_growth)}", "—",
                          f"≤ {kibibytes(limit)}", "met" if met else "not met"))

    def print(self):
        header = ("figure", "measured", "floor or peer", "ratio", "target", "result")
        print("| " + " | ".join(header) + " |")
        print("|" + "|".join("---" for _ in header) + "|")
        for row in self.rows:
            print("| " + " | ".join(row) + " |")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    directory = sys.argv[1]
    medians = median_entries(load(directory, "figures.json"))
    memory = load(directory, "memory-project.json")
    memory_hand = load(directory, "memory-hand.json")
    startup = load(directory, "startup.json") or {}
    wine = load(directory, "startup-wine.json") or {}

    table = Table()
    load_time = seconds(medians.get("FormLoad_FromDescription"))
    table.ratio_row("Form load: FGlavni from its description to a painted window", load_time,
                    "same window by hand, logo held decoded", seconds(medians.get("FormLoad_HandWritten")), 1.03)
    table.ratio_row("Form load against Qt's form loader", load_time,
                    "QUiLoader, logo in a Qt resource", seconds(medians.get("FormLoad_QUiLoader")), 0.50)
    table.ratio_row("Reading FGlavni's description (143,460 bytes)", seconds(medians.get("Reading_Description")),
                    "memcpy", seconds(medians.get("Reading_Memcpy")), 0.20)
    table.ratio_row("Navigation round trip: Command1, close frm1", seconds(medians.get("RoundTrip_Project")),
                    "same churn by hand", seconds(medians.get("RoundTrip_HandWritten")), 1.05)
    late = memory["late"] if memory else 10000
    early = memory["early"] if memory else 100
    table.memory_row(f"Resident growth, {early:,} → {late:,} round trips",
                     memory["growth"] if memory else None,
                     memory_hand["growth"] if memory_hand else None, 64 * 1024)
    startup_row(table, "Start-up to the first frame of FGlavni", startup, "Lorvane1",
                "same window by hand", "bench_hand_written_window", 1.00)
    startup_row(table, "Start-up against the toolkit's floor", startup, "Lorvane1",
                "Qt window with one line of text", "bench_one_line_window", 1.10)
    startup_row(table, "Start-up of Lorvane1.exe on Wine to its first frame", wine, "Lorvane1.exe",
                "same window by hand in Win32", "bench_win32_hand_window.exe", 1.05)
    table.print()
    print()
    print("Targets not met: " + ("; ".join(table.missed) if table.missed else "none"))
    print()
    print_phases(medians.get("FormLoad_FromDescription"), medians.get("FormLoad_HandWritten"))


if __name__ == "__main__":
    main()
