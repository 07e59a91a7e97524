#pragma once

#include "runtime/core/Object.h"
#include "runtime/core/Operations.h"

namespace rt {

// What every handler registers for its frame. Its constructor takes the counted
// reference on the handler's own form; when the frame is left, normally or by a
// run-time error, its clean-up empties the temporary if it is still set, then its
// exit gives the reference back. Each runs exactly once.
class HandlerFrame {
public:
    explicit HandlerFrame(Object& own) : own_(own) { own_.addRef(); }
    ~HandlerFrame() {
        if (temporary_ != nullptr) vbaFreeObj(&temporary_);
        own_.release();
    }
    HandlerFrame(const HandlerFrame&) = delete;
    HandlerFrame& operator=(const HandlerFrame&) = delete;

    // The address of the handler's temporary, empty until set.
    Object** temporary() { return &temporary_; }

private:
    Object& own_;
    Object* temporary_ = nullptr;
};

}  // namespace rt
