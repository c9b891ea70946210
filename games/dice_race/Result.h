#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace DiceRace {

// A value or the reason there is none. The toolchain has no std::expected yet,
// and loaders of authored data need to say exactly what was wrong.
template <typename T>
class Result {
public:
    static Result Ok(T value) {
        Result r;
        r.value_ = std::move(value);
        return r;
    }
    static Result Fail(std::string error) {
        Result r;
        r.error_ = std::move(error);
        return r;
    }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return Checked(); }
    T& value() & { return const_cast<T&>(Checked()); }
    T&& value() && { return std::move(const_cast<T&>(Checked())); }
    const T& operator*() const& { return Checked(); }
    const T* operator->() const { return &Checked(); }

    // Empty when the result holds a value.
    const std::string& error() const { return error_; }

private:
    Result() = default;
    const T& Checked() const {
        if (!value_) throw std::logic_error("Result has no value: " + error_);
        return *value_;
    }

    std::optional<T> value_;
    std::string error_;
};

}  // namespace DiceRace
