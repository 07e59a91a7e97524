#pragma once

namespace bench {

// Builds each contender's window once and compares what a user could tell apart
// (see summariseWindow): the form built from its description, the hand-written
// window, the window of the Qt form loader, and the windows of a round trip on
// the real project and by hand. Prints the differences and returns false when a
// floor or peer is not the same window, since its figure would then compare
// unlike things.
bool contendersShowTheSameWindows();

}  // namespace bench
