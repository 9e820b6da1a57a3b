/*
 * Checks with throwaway form types how OwnedForms fills and clears the caller's pointers. Create
 * sets the pointer it is given, Main answers with the first form created, and the container's end
 * brings the pointers back to null.
 */
#include "OwnedForms.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct Form {
    virtual ~Form() = default;
};

struct GoodForm : Form { };

struct BrokenForm : Form {
    BrokenForm() { throw std::runtime_error("Fensterdefinition fehlt"); }
};

TEST(OwnedForms, TheFirstCreatedIsTheMainForm)
{
    OwnedForms<Form> forms;
    GoodForm* first = nullptr;
    GoodForm* second = nullptr;
    forms.Create(first);
    forms.Create(second);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(forms.Main(), first);
}

TEST(OwnedForms, FailedCreationLeavesTheReferenceNullAndNoForm)
{
    OwnedForms<Form> forms;
    // Starts as a non-null address, so the null expected below can only come from Create; the
    // pointer is compared, never dereferenced here.
    auto* reference = reinterpret_cast<BrokenForm*>(&forms);
    EXPECT_THROW(forms.Create(reference), std::runtime_error);
    EXPECT_EQ(reference, nullptr);
    EXPECT_EQ(forms.Main(), nullptr);
}

TEST(OwnedForms, FreeingTheFormsResetsTheirReferences)
{
    GoodForm* first = nullptr;
    GoodForm* second = nullptr;
    {
        OwnedForms<Form> forms;
        forms.Create(first);
        forms.Create(second);
    }
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
}

} // namespace
