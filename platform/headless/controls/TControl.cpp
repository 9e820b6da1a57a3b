#include "TControl.h"

#include "Scaled.h"

TControl::TControl(const String& formName, const ObjectDefinition& definition)
    : geometry_ { definition.Integer(u"Left"), definition.Integer(u"Top"),
        definition.Integer(u"Width"), definition.Integer(u"Height") }
    , formName_(formName)
    , name_(definition.name)
    , tabOrder_(definition.Has(u"TabOrder") ? definition.Integer(u"TabOrder") : -1)
{
}

void TControl::ChangeScale(int numerator, int denominator)
{
    geometry_ = { Scaled(geometry_.left, numerator, denominator),
        Scaled(geometry_.top, numerator, denominator),
        Scaled(geometry_.width, numerator, denominator),
        Scaled(geometry_.height, numerator, denominator) };
}

void TControl::Loaded(const PublishedMethods& /*methods*/) { }
