#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <type_traits>

namespace rt::format {

// A bounds-checked, little-endian reading position over a span of bytes. Offsets are
// those of the underlying span, also in a window. A read that does not fit fails
// with nullopt and leaves the position where it was.
class ByteCursor {
public:
    explicit ByteCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes), position_(0), end_(bytes.size()) {}

    std::size_t offset() const { return position_; }
    std::size_t end() const { return end_; }
    std::size_t remaining() const { return end_ - position_; }

    template <std::integral T>
    std::optional<T> read() {
        using U = std::make_unsigned_t<T>;
        if (remaining() < sizeof(T)) return std::nullopt;
        U value = 0;
        if constexpr (std::endian::native == std::endian::little)
            std::memcpy(&value, bytes_.data() + position_, sizeof(T));  // one load
        else
            for (std::size_t i = 0; i < sizeof(T); ++i) value |= static_cast<U>(U{bytes_[position_ + i]} << (8 * i));
        position_ += sizeof(T);
        return static_cast<T>(value);
    }

    std::optional<std::span<const std::uint8_t>> bytes(std::size_t count) {
        if (remaining() < count) return std::nullopt;
        const auto view = bytes_.subspan(position_, count);
        position_ += count;
        return view;
    }

    // The next `count` bytes as a cursor of their own; this cursor steps over them.
    std::optional<ByteCursor> window(std::size_t count) {
        if (remaining() < count) return std::nullopt;
        ByteCursor inner = *this;
        inner.end_ = position_ + count;
        position_ += count;
        return inner;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_;
    std::size_t end_;
};

}  // namespace rt::format
