#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

#include "runtime/base/Status.h"

namespace rt {

// Why an operation failed: its failing status and a short sentence for the report.
struct Failure {
    Status status = status::kFail;
    std::string detail;
};

// A value, or the error that kept it from being made. The error travels with the
// result, so no reason can outlive its failure or reach another one.
template <class T = void, class E = Failure>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(E error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool hasValue() const { return state_.index() == 0; }
    explicit operator bool() const { return hasValue(); }

    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    const E& error() const { return std::get<1>(state_); }

    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

private:
    std::variant<T, E> state_;
};

// The outcome of an operation that makes no value: a success status (zero or
// positive), or the failure with its failing status.
template <>
class [[nodiscard]] Result<void, Failure> {
public:
    Result() = default;
    explicit Result(Status success) : status_(success) { assert(!failed(success)); }
    Result(Failure failure) : status_(failure.status), detail_(std::move(failure.detail)) {
        assert(failed(status_));
    }

    Status status() const { return status_; }
    const std::string& detail() const { return detail_; }
    explicit operator bool() const { return !failed(status_); }

private:
    Status status_ = status::kOk;
    std::string detail_;
};

inline bool failed(const Result<>& outcome) { return failed(outcome.status()); }

}  // namespace rt
