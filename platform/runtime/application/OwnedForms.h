#pragma once

#include <functional>
#include <memory>
#include <vector>

// The forms an application object owns, in the order they were created; the first is the
// main form. Freeing them, last first, resets the references they were created into, so that
// no reference outlives its form.
template <typename Form> class OwnedForms {
public:
    OwnedForms() = default;
    OwnedForms(const OwnedForms&) = delete;
    OwnedForms& operator=(const OwnedForms&) = delete;
    ~OwnedForms() { Clear(); }

    // If creation fails, reference is left null and the failure propagates.
    template <typename Derived> void Create(Derived*& reference)
    {
        reference = nullptr;
        auto form = std::make_unique<Derived>();
        Derived* created = form.get();
        forms_.push_back({ std::move(form), [&reference] { reference = nullptr; } });
        reference = created;
    }

    Form* Main() const { return forms_.empty() ? nullptr : forms_.front().form.get(); }

    void Clear()
    {
        while (!forms_.empty()) {
            forms_.back().forgetReference();
            forms_.pop_back();
        }
    }

private:
    struct Owned {
        std::unique_ptr<Form> form;
        std::function<void()> forgetReference;
    };

    std::vector<Owned> forms_;
};
