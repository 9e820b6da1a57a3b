#include "DisplayFailureGuard.h"

#include "ApplicationTexts.h"
#include "QtString.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::optional<QList<HeldMessage>> held;
QString programTitle;

QString whatIsMissing()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return QStringLiteral("Die Qt-Plattform '%1' lässt sich nicht starten").arg(platform);
    QStringList named;
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY" })
        if (qEnvironmentVariableIsSet(name))
            named << QLatin1String(name) + u'=' + qEnvironmentVariable(name);
    if (named.isEmpty())
        return QStringLiteral("Keine Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt");
    return QStringLiteral("Die Anzeige ist nicht erreichbar: ") + named.join(QStringLiteral(", "));
}

void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        held->append({ type, context.category ? context.category : "", text });
        return;
    }
    const QString line = programTitle + QStringLiteral(": ")
        + ToQString(ReportedMessage(FromQString(whatIsMissing()))) + u'\n';
    std::fputs(line.toUtf8().constData(), stderr);
    // Qt would abort on return; nothing of the half-made application is worth tearing down.
    std::_Exit(1);
}

} // namespace

DisplayFailureGuard::DisplayFailureGuard(const char* programPath)
{
    programTitle = ToQString(ApplicationTitle(FromQString(QString::fromLocal8Bit(programPath))));
    held.emplace();
    previousHandler = qInstallMessageHandler(holdOrFail);
}

DisplayFailureGuard::~DisplayFailureGuard() { Release(); }

void DisplayFailureGuard::Release()
{
    if (!held)
        return;
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : *held)
        qt_message_output(message.type,
            QMessageLogContext(nullptr, 0, nullptr, message.category.c_str()), message.text);
    held.reset();
}
