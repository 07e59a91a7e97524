#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace bench {

// Watches an X display for the first frame of a program started after it: the
// first time the program draws into a top-level window of its own while that
// window is mapped. It follows every window created on the root and asks the
// server's DAMAGE extension to report every drawing into it, since neither the
// map nor the expose of a window says that anything has been drawn yet.
class FirstFrameWatch {
public:
    using Clock = std::chrono::steady_clock;

    struct Frame {
        Clock::time_point at;
        int width = 0;  // of the window drawn into
        int height = 0;
    };

    // Connects to $DISPLAY; on failure error() says why and nothing else works.
    FirstFrameWatch();
    ~FirstFrameWatch();
    FirstFrameWatch(const FirstFrameWatch&) = delete;
    FirstFrameWatch& operator=(const FirstFrameWatch&) = delete;

    const std::string& error() const { return error_; }

    // Forgets the windows seen so far and every event still queued.
    void reset();
    // Waits for the first frame, or nullopt at the deadline.
    std::optional<Frame> waitForFirstFrame(Clock::time_point deadline);

private:
    void follow(xcb_window_t window);
    std::optional<Frame> handle(const xcb_generic_event_t& event);
    bool queryDamageVersion();

    struct Followed {
        bool mapped = false;
    };

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    std::uint8_t damageFirstEvent_ = 0;
    std::map<xcb_window_t, Followed> windows_;
    std::string error_;
};

}  // namespace bench
