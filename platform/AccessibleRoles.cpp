/*
 * Tells assistive technology which role the program's own windows have: a form is a window, the
 * error box an alert.
 */
#include "AccessibleRoles.h"

#include "ErrorMessageBox.h"
#include "TForm.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface* accessibleRole(const QString& /*className*/, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (dynamic_cast<TForm*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (dynamic_cast<ErrorMessageBox*>(widget))
        return new QAccessibleWidget(widget, QAccessible::AlertMessage);
    // Also reached for objects that aren't widgets, since both casts pass null through. Null
    // leaves the object to Qt's other factories.
    return nullptr;
}

} // namespace

void InstallAccessibleRoles() { QAccessible::installFactory(accessibleRole); }
