#pragma once

// A named value of a control that reads and writes like a field: `Label->Caption = text;`.
// It holds only its owner; reading and writing go through the owner's member functions.
template <typename Owner, typename T, T (Owner::*Get)() const, void (Owner::*Set)(const T&)>
class Property {
public:
    explicit Property(Owner& owner)
        : owner_(owner)
    {
    }
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;

    T get() const { return (owner_.*Get)(); }
    operator T() const { return get(); }
    Property& operator=(const T& value)
    {
        (owner_.*Set)(value);
        return *this;
    }

private:
    Owner& owner_;
};
