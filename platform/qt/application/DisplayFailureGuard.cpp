/*
 * Replaces Qt's message handler while the application object is being made. The constructor
 * prepares the title and the list of held messages, then installs holdOrFail, which stores
 * ordinary messages and turns a fatal one into a report and an exit. Release restores the previous
 * handler and replays what was held, in order. Qt takes a plain function as handler, so the state
 * is shared at file level and serves one guard at a time.
 */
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
    // A copy, since the context's pointer need not outlive the handler call.
    std::string category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::optional<QList<HeldMessage>> held;
QString programTitle;

QString whatIsMissing()
{
    // A platform chosen by name is reported first; the display variables count only when none is.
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

// As Qt's own handler writes it. Qt is inside a handler here and would not run another.
void writeAsQtDoes(QtMsgType type, const char* category, const QString& text)
{
    const QString line
        = qFormatLogMessage(type, QMessageLogContext(nullptr, 0, nullptr, category), text) + u'\n';
    std::fputs(line.toUtf8().constData(), stderr);
}

void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // A std::string must not be built from a null pointer.
    const char* category = context.category ? context.category : "";
    if (type != QtFatalMsg) {
        held->append({ type, category, text });
        return;
    }
    const QString line = programTitle + QStringLiteral(": ")
        + ToQString(ReportedMessage(FromQString(whatIsMissing()))) + u'\n';
    std::fputs(line.toUtf8().constData(), stderr);
    // Then Qt's reason, in its words: what it said on the way, and why it gave up.
    for (const HeldMessage& message : *held)
        writeAsQtDoes(message.type, message.category.c_str(), message.text);
    writeAsQtDoes(type, category, text);
    // Qt would abort on return; nothing of the half-made application is worth tearing down.
    std::_Exit(1);
}

} // namespace

DisplayFailureGuard::DisplayFailureGuard(const char* programPath)
{
    programTitle = ToQString(ApplicationTitle(FromQString(QString::fromLocal8Bit(programPath))));
    // The list has to exist before the handler is installed, because holdOrFail appends to it
    // without checking.
    held.emplace();
    previousHandler = qInstallMessageHandler(holdOrFail);
}

DisplayFailureGuard::~DisplayFailureGuard() { Release(); }

void DisplayFailureGuard::Release()
{
    // Already released: the destructor finds nothing left to do after an explicit Release.
    if (!held)
        return;
    // Must come before the replay; holdOrFail would append the messages to the very list being
    // walked.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : *held)
        qt_message_output(message.type,
            QMessageLogContext(nullptr, 0, nullptr, message.category.c_str()), message.text);
    held.reset();
}
