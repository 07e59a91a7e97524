#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace rt::format {

// A list of at most N values kept inside its owner, so that filling it allocates
// nothing. It offers the few vector operations the model's users need; adding a
// value to a full list throws std::length_error. Slots past size() hold no value
// and cost nothing to make; T being trivially copyable and destructible, a list is
// copied as its bytes and a dropped value needs no destructor.
template <class T, std::size_t N>
class InlineList {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    static_assert(N <= std::numeric_limits<std::uint8_t>::max(), "the count is one byte");

public:
    using value_type = T;
    using size_type = std::size_t;
    using reference = T&;
    using const_reference = const T&;
    using iterator = T*;
    using const_iterator = const T*;

    InlineList() = default;
    InlineList(std::initializer_list<T> values) {
        for (const T& value : values) push_back(value);
    }

    static constexpr std::size_t capacity() { return N; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

    iterator begin() { return slots_.items; }
    iterator end() { return slots_.items + count_; }
    const_iterator begin() const { return slots_.items; }
    const_iterator end() const { return slots_.items + count_; }

    T& operator[](std::size_t i) { return slots_.items[i]; }
    const T& operator[](std::size_t i) const { return slots_.items[i]; }
    T& front() { return slots_.items[0]; }
    const T& front() const { return slots_.items[0]; }
    T& back() { return slots_.items[count_ - 1]; }
    const T& back() const { return slots_.items[count_ - 1]; }

    void push_back(const T& value) { emplace_back(value); }

    template <class... Args>
    T& emplace_back(Args&&... args) {
        makeRoom();
        T* const slot = ::new (static_cast<void*>(slots_.items + count_)) T{std::forward<Args>(args)...};
        ++count_;
        return *slot;
    }

    iterator insert(const_iterator at, const T& value) {
        const auto place = static_cast<std::size_t>(at - begin());
        const T copy = value;  // `value` may be one of the values moved below
        makeRoom();
        ::new (static_cast<void*>(end())) T(copy);  // the slot past the end holds a value before the shift
        std::move_backward(begin() + place, end(), end() + 1);
        slots_.items[place] = copy;
        ++count_;
        return begin() + place;
    }

    void clear() { count_ = 0; }

private:
    void makeRoom() const {
        if (count_ == N) throw std::length_error("the list already holds its most values");
    }

    // A union leaves the slots unmade until a value is put in one.
    union Slots {
        Slots() {}
        T items[N];
    };
    Slots slots_;
    std::uint8_t count_ = 0;
};

}  // namespace rt::format
