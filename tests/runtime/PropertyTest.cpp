/*
 * Checks that a Property stores nothing of its own as far as its users can tell: assignments go
 * through the owner's setter and reads through its getter. The writes counter shows that a setter
 * really ran.
 */
#include "Property.h"

#include "String.h"

#include <gtest/gtest.h>

namespace {

// A control's named values, each kept by its owner and counted as it is set.
struct Owner {
    String caption;
    bool enabled = true;
    int writes = 0;

    String GetCaption() const { return caption; }
    void SetCaption(const String& value)
    {
        caption = value;
        ++writes;
    }
    bool GetEnabled() const { return enabled; }
    void SetEnabled(bool value)
    {
        enabled = value;
        ++writes;
    }

    Property<Owner, String, &Owner::GetCaption, &Owner::SetCaption> Caption { *this };
    Property<Owner, bool, &Owner::GetEnabled, &Owner::SetEnabled> Enabled { *this };
};

TEST(Property, ReadsAndWritesThroughItsOwner)
{
    Owner owner;
    owner.Caption = u"11";
    owner.Enabled = false;
    EXPECT_EQ(owner.caption, u"11");
    EXPECT_FALSE(owner.enabled);
    EXPECT_EQ(owner.writes, 2);
    // Set behind the property's back: the reads below must fetch the current value, not one
    // remembered from the assignment of "11".
    owner.caption = u"10";
    EXPECT_EQ(owner.Caption.get(), u"10");
    EXPECT_EQ(String(owner.Caption), u"10");
}

TEST(Property, TakesTheValueOfAnotherProperty)
{
    Owner from;
    Owner to;
    from.Caption = u"Ziehung";
    from.Enabled = false;

    // Both sides are properties of the same type, so this must pass on the value and still run
    // to's setter.
    to.Caption = from.Caption;
    to.Enabled = from.Enabled;

    EXPECT_EQ(to.caption, u"Ziehung");
    EXPECT_FALSE(to.enabled);
    EXPECT_EQ(to.writes, 2);
    from.Caption = u"changed";
    EXPECT_EQ(to.caption, u"Ziehung") << "the value is copied; each property keeps its owner";
}

} // namespace
