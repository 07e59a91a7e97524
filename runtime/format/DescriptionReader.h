#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "runtime/base/Result.h"
#include "runtime/format/FormDescription.h"

namespace rt::format {

// Where and why a description breaks its format.
struct ReadError {
    std::size_t offset = 0;  // byte offset in the description
    std::string record;      // "header", "form record FGlavni", "control record 2 (Command3)", ...
    std::string rule;        // what is wrong, in a short sentence
    std::string message() const;  // "<record> at offset <offset>: <rule>"
};

// Reads a description front to back and checks every rule of its format. Never
// reads outside `bytes`. The model's views point into `bytes`.
Result<FormDescription, ReadError> readDescription(std::span<const std::uint8_t> bytes);

}  // namespace rt::format
