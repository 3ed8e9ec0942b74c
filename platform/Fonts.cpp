#include "platform/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace platform {

namespace {

void substitute(const QString &family, const QStringList &candidates)
{
    if (QFontDatabase::hasFamily(family))
        return;
    QFont::insertSubstitutions(family, candidates);
}

} // namespace

void installFontSubstitutions()
{
    const QStringList sans { QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                             QStringLiteral("Sans Serif") };
    const QStringList serif { QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"),
                              QStringLiteral("Serif") };
    // Display faces: a heavy condensed sans for the poster title, a bold serif for ENTER.
    const QStringList poster { QStringLiteral("DejaVu Sans Condensed"),
                               QStringLiteral("Liberation Sans Narrow"),
                               QStringLiteral("DejaVu Sans") };
    const QStringList oldStyle { QStringLiteral("DejaVu Serif Condensed"),
                                 QStringLiteral("Liberation Serif"),
                                 QStringLiteral("DejaVu Serif") };
    substitute(QStringLiteral("MS Sans Serif"), sans);
    substitute(QStringLiteral("Arial"), sans);
    substitute(QStringLiteral("Times New Roman"), serif);
    substitute(QStringLiteral("Poster"), poster);
    substitute(QStringLiteral("GoudyOldStyTExtBol"), oldStyle);
}

} // namespace platform
