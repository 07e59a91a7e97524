#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "runtime/backend/Backend.h"

namespace rt::qt::test {

// Writes down what the back end reports; a test may act on a click, as a handler would.
class RecordingListener final : public BackendListener {
public:
    std::vector<std::pair<WindowId, std::uint16_t>> clicks;
    std::vector<WindowId> closeRequests;
    int sessionEndings = 0;
    std::function<void(WindowId, std::uint16_t)> onClick;
    std::function<void()> onSessionEnding;

    void clicked(WindowId window, std::uint16_t controlIndex) override {
        clicks.emplace_back(window, controlIndex);
        if (onClick) onClick(window, controlIndex);
    }
    void closeRequested(WindowId window) override { closeRequests.push_back(window); }
    void sessionEnding() override {
        ++sessionEndings;
        if (onSessionEnding) onSessionEnding();
    }
};

}  // namespace rt::qt::test
