#include "widgets/TextFitting.h"

#include "widgets/Face.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLabel>

#include <algorithm>

namespace sonorix {

namespace {

QFont measuredToFit(QFont font, const QString& text, qreal room, int narrowest)
{
    const qreal needed = QFontMetricsF(font).horizontalAdvance(text);
    if (needed <= room || room <= 0)
        return font;
    // Widths scale with the stretch, but each glyph's advance is rounded to
    // a 64th of a pixel: the estimate leaves room for that rounding, so the
    // one check that follows finds it fitting. A face that scales less
    // evenly gets a second estimate from what the check measured, not a search.
    const QFont full = font;
    const qreal rounding = qreal(text.size()) / 64;
    const int estimate = std::max(narrowest, int(100 * (room - rounding) / needed));
    font = narrowed(full, estimate);
    const qreal measured = QFontMetricsF(font).horizontalAdvance(text);
    if (measured > room && estimate > narrowest)
        font =
            narrowed(full, std::max(narrowest, std::min(estimate - 1, int(estimate * (room - rounding) / measured))));
    return font;
}

}  // namespace

QFont narrowedToFit(QFont font, const QString& text, qreal room, int narrowest)
{
    // Every window of an exercise fits the same texts into the same boxes:
    // measured once a run, a later window only looks the answer up.
    static QHash<QString, int> stretches;
    const QString key = font.key() + QLatin1Char('|') + QString::number(room) + QLatin1Char('|') +
                        QString::number(narrowest) + QLatin1Char('|') + text;
    auto found = stretches.constFind(key);
    if (found == stretches.cend())
        found = stretches.insert(key, measuredToFit(font, text, room, narrowest).stretch());
    if (*found != font.stretch())
        font.setStretch(*found);
    return font;
}

void condenseToFit(QLabel* label)
{
    const int spare = label->frameWidth() > 0 ? 2 : 0;
    const QFont fitted = narrowedToFit(label->font(), label->text(), label->contentsRect().width() - spare);
    if (fitted != label->font())
        label->setFont(fitted);
}

}  // namespace sonorix
