#pragma once

#include <cstdint>

#include "runtime/backend/Backend.h"

namespace rt::win32 {

// What a form's window tells the back end that owns it.
class FormWindowEvents {
public:
    virtual void clicked(WindowId window, std::uint16_t controlIndex) = 0;
    virtual void closeRequested(WindowId window) = 0;
    virtual void sessionEnding() = 0;

protected:
    ~FormWindowEvents() = default;
};

}  // namespace rt::win32
