#pragma once

#include <cstdint>
#include <span>
#include <utility>

#include "bench/HandProgram.h"
#include "bench/PaintWatcher.h"
#include "bench/RealProject.h"

namespace bench {

// The user's half of one navigation round trip, from the main form shown to the
// main form shown again: a press of "Uradi nesto (Form1)" (frm1 opens, the main
// form goes), then closing frm1 (the main form comes back, frm1 goes). Each half
// ends when the new window has been painted and the old one deleted.
void navigateRoundTrip(PaintWatcher& watcher);

// The main form shown at start painted, and what the start left to delete gone.
void awaitMainForm(PaintWatcher& watcher);

// A program and a user who takes it round trips. `Program` starts in its
// constructor and shows the main form.
template <class Program>
class RoundTrip {
public:
    template <class... Arguments>
    explicit RoundTrip(Arguments&&... arguments) : program_(std::forward<Arguments>(arguments)...) {
        awaitMainForm(watcher_);
    }

    void run() { navigateRoundTrip(watcher_); }

private:
    PaintWatcher watcher_;  // made first, so it sees the first paint of the main form
    Program program_;
};

// On the real project; and the same widget churn, by hand (see HandProgram).
using ProjectRoundTrip = RoundTrip<RealProject>;
using HandRoundTrip = RoundTrip<HandProgram>;

}  // namespace bench
