/*
 * Turns the event stream of one xcb connection into the time of a first drawing. The constructor
 * checks the display and the DAMAGE version, then asks for events about the root's children.
 * waitForFirstFrame drains the queue through handle, which starts to follow new top-level windows,
 * keeps their mapped flags and returns a frame at the first damage to a mapped one. windows_ holds
 * that state between calls until reset clears it. Call reset before the next program starts, or a
 * drawing into an earlier window can count as its first frame.
 */
#include "bench/FirstFrameWatch.h"

#include <poll.h>
#include <sys/uio.h>
#include <xcb/xcbext.h>

#include <cstdlib>
#include <memory>

namespace bench {

namespace {

// The DAMAGE extension's requests and event, as its protocol lays them out; the
// machine's libxcb has no generated binding for it, so they are sent raw.
xcb_extension_t damageExtension = {"DAMAGE", 0};
constexpr std::uint8_t kDamageQueryVersion = 0;
constexpr std::uint8_t kDamageCreate = 1;
constexpr std::uint8_t kReportRawRectangles = 0;  // an event for every drawing

struct DamageQueryVersionRequest {
    std::uint8_t majorOpcode;
    std::uint8_t minorOpcode;
    std::uint16_t length;
    std::uint32_t clientMajor;
    std::uint32_t clientMinor;
};

struct DamageQueryVersionReply {
    std::uint8_t responseType;
    std::uint8_t pad0;
    std::uint16_t sequence;
    std::uint32_t length;
    std::uint32_t majorVersion;
    std::uint32_t minorVersion;
};

struct DamageCreateRequest {
    std::uint8_t majorOpcode;
    std::uint8_t minorOpcode;
    std::uint16_t length;
    std::uint32_t damage;
    std::uint32_t drawable;
    std::uint8_t level;
    std::uint8_t pad[3];
};

// 1+1+2+4+4+4+8+8 makes 32 bytes, the size of a core X event, so handle can view a generic event
// as this struct. The fields must keep their order and widths.
struct DamageNotifyEvent {
    std::uint8_t responseType;
    std::uint8_t level;
    std::uint16_t sequence;
    std::uint32_t drawable;
    std::uint32_t damage;
    std::uint32_t timestamp;
    xcb_rectangle_t area;
    xcb_rectangle_t geometry;
};

// Sends one DAMAGE request; libxcb fills in the major opcode and the length.
unsigned sendDamageRequest(xcb_connection_t* connection, std::uint8_t opcode, bool isVoid, void* request,
                           std::size_t size) {
    const xcb_protocol_request_t protocol{
        .count = 1, .ext = &damageExtension, .opcode = opcode, .isvoid = static_cast<std::uint8_t>(isVoid)};
    iovec parts[3];  // libxcb uses the two in front of the request
    parts[2].iov_base = request;
    parts[2].iov_len = size;
    // With flags 0, an error from a void request arrives in the event queue, where handle passes
    // over it.
    return xcb_send_request(connection, 0, parts + 2, &protocol);
}

}  // namespace

FirstFrameWatch::FirstFrameWatch() {
    int screenNumber = 0;
    // xcb_connect returns an object even on failure, so the error has to be asked for, and the
    // destructor disconnects in either case.
    connection_ = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection_)) {
        error_ = "cannot connect to the X display";
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // A display of :0.1 gives screenNumber 1 and so one step, to the second screen.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) xcb_screen_next(&screens);
    root_ = screens.data->root;

    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &damageExtension);
    if (!damage || !damage->present) {
        error_ = "the X server has no DAMAGE extension";
        return;
    }
    // The server assigns extension event numbers at run time; DamageNotify is the extension's
    // first event, so its type equals this base.
    damageFirstEvent_ = damage->first_event;
    if (!queryDamageVersion()) return;

    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
}

FirstFrameWatch::~FirstFrameWatch() {
    if (connection_) xcb_disconnect(connection_);
}

// The server takes DAMAGE requests only from a client that has said which version it speaks.
bool FirstFrameWatch::queryDamageVersion() {
    DamageQueryVersionRequest request{0, kDamageQueryVersion, 0, 1, 1};
    const unsigned sequence = sendDamageRequest(connection_, kDamageQueryVersion, false, &request, sizeof request);
    xcb_generic_error_t* failure = nullptr;
    std::unique_ptr<void, decltype(&std::free)> reply(xcb_wait_for_reply(connection_, sequence, &failure), &std::free);
    std::free(failure);
    if (!reply) {
        error_ = "the X server did not answer the DAMAGE version query";
        return false;
    }
    if (static_cast<const DamageQueryVersionReply*>(reply.get())->majorVersion < 1) {
        error_ = "the X server's DAMAGE extension is older than version 1";
        return false;
    }
    return true;
}

void FirstFrameWatch::reset() {
    windows_.clear();
    // The server sends events and replies in order, so once this reply is read, the events from
    // before it are in the queue for the loop below to discard.
    free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));  // a round trip
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) std::free(event);
}

// Reports every drawing into the window and its own map and unmap.
void FirstFrameWatch::follow(xcb_window_t window) {
    DamageCreateRequest request{0, kDamageCreate, 0, xcb_generate_id(connection_), window, kReportRawRectangles, {}};
    sendDamageRequest(connection_, kDamageCreate, true, &request, sizeof request);
    // The root's mask reports only its direct children; the window's own mask keeps reporting maps
    // and unmaps after a window manager has moved it into a frame.
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
    windows_.emplace(window, Followed{});
}

std::optional<FirstFrameWatch::Frame> FirstFrameWatch::handle(const xcb_generic_event_t& event) {
    const std::uint8_t type = event.response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
        const auto& created = reinterpret_cast<const xcb_create_notify_event_t&>(event);
        if (created.parent == root_) follow(created.window);
    } else if (type == XCB_MAP_NOTIFY) {
        const auto& mapped = reinterpret_cast<const xcb_map_notify_event_t&>(event);
        if (auto found = windows_.find(mapped.window); found != windows_.end()) found->second.mapped = true;
    } else if (type == XCB_UNMAP_NOTIFY) {
        const auto& unmapped = reinterpret_cast<const xcb_unmap_notify_event_t&>(event);
        if (auto found = windows_.find(unmapped.window); found != windows_.end()) found->second.mapped = false;
    } else if (type == damageFirstEvent_) {
        const auto& damage = reinterpret_cast<const DamageNotifyEvent&>(event);
        // The time is when the event is handled here, and the size is the whole window's, not that
        // of the area drawn.
        if (auto found = windows_.find(damage.drawable); found != windows_.end() && found->second.mapped)
            return Frame{Clock::now(), damage.geometry.width, damage.geometry.height};
    }
    return std::nullopt;
}

std::optional<FirstFrameWatch::Frame> FirstFrameWatch::waitForFirstFrame(Clock::time_point deadline) {
    pollfd descriptor{.fd = xcb_get_file_descriptor(connection_), .events = POLLIN, .revents = 0};
    for (;;) {
        // The queue is drained before polling: xcb may already have read events into it, and poll
        // sees only the socket and would sleep past them.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            const std::optional<Frame> frame = handle(*event);
            std::free(event);
            if (frame) return frame;
        }
        // A dead connection never yields another event, so waiting on would only use up the time
        // to the deadline.
        if (xcb_connection_has_error(connection_)) return std::nullopt;
        // Whole milliseconds, rounded down: with 0.9 ms left this is 0 and the wait ends.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return std::nullopt;
        // The result does not matter: data, a timeout and a signal all lead back to the top, which
        // checks the queue and the clock anew.
        poll(&descriptor, 1, static_cast<int>(left));
    }
}

}  // namespace bench
