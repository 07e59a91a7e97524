"""Prints the table of benchmark figures that scripts/bench.sh collects.

Usage: summarise.py RESULTS-DIR

RESULTS-DIR holds figures.json (Google Benchmark, medians of repetitions),
memory-project.json and memory-hand.json (bench_memory), and startup.json
(bench_startup_probe). A figure that is missing is printed as not measured.
"""

import json
import os
import sys

UNITS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def load(directory, name):
    path = os.path.join(directory, name)
    if not os.path.exists(path):
        return None
    with open(path) as file:
        return json.load(file)


def benchmark_medians(figures):
    """Seconds per iteration, by benchmark name, from the median aggregates."""
    medians = {}
    for entry in (figures or {}).get("benchmarks", []):
        if entry.get("aggregate_name") != "median":
            continue
        name = entry["run_name"].split("/")[0]
        medians[name] = entry["real_time"] * UNITS[entry["time_unit"]]
    return medians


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


def kibibytes(count):
    return "not measured" if count is None else f"{count / 1024:,.0f} KiB"


class Table:
    def __init__(self):
        self.rows = []
        self.missed = []

    def ratio_row(self, what, measured, peer_name, peer, target):
        if measured is None or peer is None:
            self.rows.append((what, duration(measured), f"{peer_name}: {duration(peer)}", "—", f"≤ {target:.2f}×", "not measured"))
            return
        ratio = measured / peer
        met = ratio <= target
        if not met:
            self.missed.append(what)
        self.rows.append((what, duration(measured), f"{peer_name}: {duration(peer)}", f"{ratio:.2f}×",
                          f"≤ {target:.2f}×", "met" if met else "not met"))

    def reference_row(self, what, measured, peer_name, peer):
        ratio = "—" if measured is None or peer is None else f"{measured / peer:.2f}×"
        self.rows.append((what, duration(measured), f"{peer_name}: {duration(peer)}", ratio, "(for reference)", "—"))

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
    medians = benchmark_medians(load(directory, "figures.json"))
    memory = load(directory, "memory-project.json")
    memory_hand = load(directory, "memory-hand.json")
    startup = load(directory, "startup.json") or {}

    def startup_median(program):
        for path, figures in startup.items():
            if os.path.basename(path) == program:
                return figures["median_ms"] * 1e-3
        return None

    table = Table()
    load_time = medians.get("FormLoad_FromDescription")
    table.ratio_row("Form load: FGlavni from its description to a painted window", load_time,
                    "same window by hand", medians.get("FormLoad_HandWritten"), 1.10)
    table.ratio_row("Form load against Qt's form loader", load_time,
                    "QUiLoader", medians.get("FormLoad_QUiLoader"), 0.50)
    table.ratio_row("Reading FGlavni's description (143,460 bytes)", medians.get("Reading_Description"),
                    "memcpy", medians.get("Reading_Memcpy"), 0.20)
    table.ratio_row("Navigation round trip: Command1, close frm1", medians.get("RoundTrip_Project"),
                    "same churn by hand", medians.get("RoundTrip_HandWritten"), 1.15)
    late = memory["late"] if memory else 10000
    early = memory["early"] if memory else 100
    table.memory_row(f"Resident growth, {early:,} → {late:,} round trips",
                     memory["growth"] if memory else None,
                     memory_hand["growth"] if memory_hand else None, 64 * 1024)
    first_frame = startup_median("Lorvane1")
    table.ratio_row("Start-up to the first frame of FGlavni", first_frame,
                    "empty Qt window", startup_median("bench_minimal_window"), 1.20)
    table.reference_row("Start-up against the same window by hand", first_frame,
                        "hand-written program", startup_median("bench_hand_written_window"))
    table.print()
    print()
    print("Targets not met: " + ("; ".join(table.missed) if table.missed else "none"))


if __name__ == "__main__":
    main()
