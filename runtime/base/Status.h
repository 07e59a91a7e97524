#pragma once

#include <cstdint>
#include <string>

namespace rt {

// The result of Show, Unload and every event handler: negative is failure,
// zero and positive are success.
using Status = std::int32_t;

constexpr bool failed(Status status) { return status < 0; }

namespace status {
constexpr Status fromBits(std::uint32_t bits) { return static_cast<Status>(bits); }

inline constexpr Status kOk = 0;
inline constexpr Status kFail = fromBits(0x80004005u);             // unspecified failure
inline constexpr Status kOutOfMemory = fromBits(0x8007000Eu);      // the window system or the heap refused
inline constexpr Status kInvalidArgument = fromBits(0x80070057u);  // an argument the run time does not take
inline constexpr Status kInvalidFormat = fromBits(0x800A0141u);    // run-time error 321: a form description breaks its format
inline constexpr Status kCannotCreate = fromBits(0x800A01ADu);     // run-time error 429: an object could not be made
inline constexpr Status kRunEnding = fromBits(0x800A0000u | 5u);   // run-time error 5: the run is ending after an error
}  // namespace status

// "0x800A0141": how statuses appear in reports.
std::string formatStatus(Status status);

}  // namespace rt
