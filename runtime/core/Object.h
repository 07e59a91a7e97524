#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace rt {

// An object whose lifetime follows counted references: it dies when the last
// reference is given back. Every form instance and the global object is one.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint32_t addRef() noexcept { return ++references_; }
    std::uint32_t release() noexcept;
    std::uint32_t referenceCount() const noexcept { return references_; }

    // The name that run-time error reports give the object.
    virtual std::string_view objectName() const = 0;

    // Objects alive in this process; lets tests see that nothing leaks or piles up.
    static std::size_t liveCount() noexcept { return live_; }

protected:
    Object() noexcept { ++live_; }
    virtual ~Object() { --live_; }

private:
    std::uint32_t references_ = 0;
    static inline std::size_t live_ = 0;  // one thread: no atomics needed
};

inline std::uint32_t Object::release() noexcept {
    const std::uint32_t left = --references_;
    if (left == 0) delete this;
    return left;
}

}  // namespace rt
