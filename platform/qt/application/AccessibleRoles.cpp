/*
 * Registers a factory with Qt that picks the accessible role by the object's class.
 */
#include "AccessibleRoles.h"

#include "ErrorMessageBox.h"
#include "TForm.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface* accessibleRole(const QString& /*className*/, QObject* object)
{
    if (auto* form = qobject_cast<TForm*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    if (auto* report = qobject_cast<ErrorMessageBox*>(object))
        return new QAccessibleWidget(report, QAccessible::AlertMessage);
    // Null leaves the object to Qt's other factories, so ordinary widgets keep their usual
    // interfaces.
    return nullptr;
}

} // namespace

void InstallAccessibleRoles() { QAccessible::installFactory(accessibleRole); }
