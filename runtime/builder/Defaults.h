#pragma once

#include <cstdint>

#include "runtime/backend/Backend.h"
#include "runtime/format/FormDescription.h"

// The run time's value for every property that a record does not store. A
// description stores only what differs from these, so they are part of what a
// form looks like.
namespace rt::builder::defaults {

// "Arial" 8 pt, not the classic "MS Sans Serif": that name is a bitmap font on
// Windows and falls back to the much wider DejaVu Sans on Linux, while Arial is a
// TrueType font on every Windows and maps to the metric-compatible Liberation Sans
// on Linux, so a label's text takes the same width on both systems.
inline constexpr FontSpec kFont{
    .family = "Arial",
    .sizeTenThousandths = 80000,
    .weight = 400,
    .charset = 0,  // ANSI; the stored texts are plain ASCII, the same in every code page
};

// A form that stores no client area gets 320 by 240 pixels at 96 dots an inch.
inline constexpr format::Rect kClientArea{.left = 0, .top = 0, .width = 4800, .height = 3600};

inline constexpr Placement kPlacement = Placement::SystemDefault;
inline constexpr int kIconGroup = 0;  // no icon
inline constexpr std::uint16_t kTabPlace = 0;

// A control that stores no rectangle is empty at the client area's corner; an
// image with no picture draws nothing.
inline constexpr format::Rect kControlRect{};

// Properties that the seam does not carry are the back end's own defaults, which
// each back end gives as the window system's: the system's dialog colours for
// forms, labels and buttons, a sizable window with the system's frame, title bar
// and close box, labels top-left aligned on one line, transparent images.

}  // namespace rt::builder::defaults
