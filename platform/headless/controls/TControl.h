#pragma once

#include "FormDesign.h"
#include "PlainObject.h"

class TForm;

// A control held in memory: the state a toolkit's control would show, without any toolkit.
class TControl : public TObject {
public:
    TControl(TForm& form, const ControlDesign& design);
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    const Bounds& Geometry() const { return geometry_; }

private:
    Bounds geometry_;
};
