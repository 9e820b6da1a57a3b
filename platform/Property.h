#pragma once

#include <functional>

// A named value of a control that reads and writes like a field: `Label->Caption = text;`.
template <typename T> class Property {
public:
    Property(std::function<T()> get, std::function<void(const T&)> set)
        : get_(std::move(get))
        , set_(std::move(set))
    {
    }
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;

    operator T() const { return get_(); }
    Property& operator=(const T& value)
    {
        set_(value);
        return *this;
    }

private:
    std::function<T()> get_;
    std::function<void(const T&)> set_;
};
