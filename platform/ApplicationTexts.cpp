#include "ApplicationTexts.h"

QString ApplicationTitle(const QString& executablePath)
{
    const QString fileName = executablePath.sliced(executablePath.lastIndexOf(u'/') + 1);
    const QString name = fileName.left(fileName.indexOf(u'.'));
    // QString::toLower follows Unicode, not the user's locale: a Turkish "I" still gives "i".
    return name.left(1) + name.mid(1).toLower();
}

QString ReportedMessage(const QString& message)
{
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}
