#include "DesignFamilyAlias.h"

#include <QFontDatabase>
#include <qpa/qplatformfontdatabase.h>

void AliasDesignFamily()
{
    // Qt fills its font database at the first font it resolves, and an alias needs its family
    // there; the database is filled once, whoever asks first.
    if (QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")))
        QPlatformFontDatabase::registerAliasToFontFamily(
            QStringLiteral("DejaVu Sans"), QStringLiteral("MS Sans Serif"));
}
