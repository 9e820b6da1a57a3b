#pragma once

#include "FormDefinition.h"
#include "String.h"
#include "TObject.h"

#include <map>

// A form's event methods by name, for binding the names its definition gives.
using PublishedMethods = std::map<String, TNotifyEvent>;

// A place and size in the form's client coordinates.
struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Bounds&) const = default;
};

// A control held in memory: the state a toolkit's control would show, without any toolkit.
class TControl : public TObject {
public:
    TControl(const String& formName, const ObjectDefinition& definition);
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    const String& Name() const { return name_; }
    const String& FormName() const { return formName_; }
    // The place in the keyboard's tab order, or -1 for a control that takes no focus.
    int TabOrder() const { return tabOrder_; }
    const Bounds& Geometry() const { return geometry_; }

    // Positions and sizes were designed for another text height: multiply them by
    // numerator / denominator.
    virtual void ChangeScale(int numerator, int denominator);
    // Applies the design values that need the form's font and the bound methods.
    virtual void Loaded(const PublishedMethods& methods);

protected:
    Bounds geometry_;

private:
    String formName_;
    String name_;
    int tabOrder_;
};
