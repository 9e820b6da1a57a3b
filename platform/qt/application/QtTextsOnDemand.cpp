#include "QtTextsOnDemand.h"

#include <QLibraryInfo>

#include <cstring>

QString QtTextsOnDemand::translate(
    const char* context, const char* sourceText, const char* disambiguation, int n) const
{
    // Qt asks for the layout direction as the translator is installed, before any window:
    // German reads left to right, as its translation says, without reading it.
    if (context && std::strcmp(context, "QGuiApplication") == 0
        && std::strcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0)
        return QStringLiteral("LTR");
    const QMutexLocker lock(&reading_);
    if (!read_) {
        (void)texts_.load(
            QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        read_ = true;
    }
    return texts_.translate(context, sourceText, disambiguation, n);
}
