/*
 * Builds the error's one-line text once, at construction, so that what() only has to return a
 * pointer to it.
 */
#include "runtime/core/RuntimeError.h"

#include <utility>

namespace rt {

namespace {

std::string describe(Status status, const std::string& objectName, const std::optional<Guid>& interfaceId,
                     const Member& member, const std::string& detail) {
    std::string text = std::string(member.name) + " of " + objectName + " failed with status " + formatStatus(status);
    // The interface and the detail are optional; a failed creation, for instance, names no
    // interface and leaves out the bracketed part.
    if (interfaceId) text += " (interface " + interfaceId->toString() + ")";
    if (!detail.empty()) text += ": " + detail;
    return text;
}

}  // namespace

// The text is the last member, so it is built from the finished members, not from the moved-from
// parameters.
RuntimeError::RuntimeError(Status status, std::string objectName, std::optional<Guid> interfaceId, Member member,
                           std::string detail)
    : status_(status),
      objectName_(std::move(objectName)),
      interfaceId_(interfaceId),
      member_(member),
      detail_(std::move(detail)),
      text_(describe(status_, objectName_, interfaceId_, member_, detail_)) {}

}  // namespace rt
