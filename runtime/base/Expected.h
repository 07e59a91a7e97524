/*
 * Keeps a success value or an error in one variant, and callers test which it holds before
 * reading, because std::get throws std::bad_variant_access for the other side.
 */
#pragma once

#include <utility>
#include <variant>

namespace rt {

// A value or the error that kept it from being made.
template <class T, class E>
class Expected {
public:
    Expected(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Expected(E error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool hasValue() const { return state_.index() == 0; }
    explicit operator bool() const { return hasValue(); }

    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    // Lets a temporary give up its value by move; the returned reference dangles once that
    // temporary is gone.
    T&& value() && { return std::get<0>(std::move(state_)); }
    const E& error() const { return std::get<1>(state_); }

    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

private:
    std::variant<T, E> state_;
};

}  // namespace rt
