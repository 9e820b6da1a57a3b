#pragma once

// A named value of a control that reads and writes like a field: `Label->Caption = text;`,
// also from another property: `Label1->Caption = LabelZiehung->Caption;`.
// It holds only its owner; reading and writing go through the owner's member functions.
template <typename Owner, typename T, T (Owner::*Get)() const, auto Set> class Property {
public:
    explicit Property(Owner& owner)
        : owner_(owner)
    {
    }
    Property(const Property&) = delete;

    T get() const { return (owner_.*Get)(); }
    operator T() const { return get(); }
    Property& operator=(const T& value)
    {
        (owner_.*Set)(value);
        return *this;
    }
    // Assigns the other's value; the property stays bound to its own owner.
    Property& operator=(const Property& other) { return *this = other.get(); }

private:
    Owner& owner_;
};
