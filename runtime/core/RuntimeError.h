#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/base/Guid.h"
#include "runtime/base/Status.h"

namespace rt {

// A member of an interface, as status checks name it.
struct Member {
    std::uint16_t position;
    std::string_view name;
};

namespace member {
inline constexpr Member kShow{3, "Show"};      // the form's own interface: after the three lifetime entries
inline constexpr Member kUnload{3, "Unload"};  // the global object's interface
inline constexpr Member kCreate{0, "New"};     // the creation of a default instance
inline constexpr Member kStart{0, "Start"};    // the start of the run from the project descriptor
}  // namespace member

// A run-time error: raised by a failed creation or a failing status check, it
// leaves the handler (whose frame gives back what it holds) and goes to the run
// time, which reports it and ends the run.
class RuntimeError : public std::exception {
public:
    RuntimeError(Status status, std::string objectName, std::optional<Guid> interfaceId, Member member,
                 std::string detail);

    Status status() const { return status_; }
    const std::string& objectName() const { return objectName_; }
    const std::optional<Guid>& interfaceId() const { return interfaceId_; }
    const Member& member() const { return member_; }
    const std::string& detail() const { return detail_; }

    // One line: what failed, on which object, with which status.
    const char* what() const noexcept override { return text_.c_str(); }

private:
    Status status_;
    std::string objectName_;
    std::optional<Guid> interfaceId_;
    Member member_;
    std::string detail_;
    std::string text_;
};

}  // namespace rt
