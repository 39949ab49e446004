#include "widgets/TextFitting.h"

#include "widgets/Look.h"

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
    // Widths scale almost linearly with the stretch, so the first guess is
    // nearly right; each further try loads another face, so tries are few.
    const QFont full = font;
    int stretch = std::max(narrowest, int(100 * room / needed));
    font = narrowed(full, stretch);
    while (stretch > narrowest && QFontMetricsF(font).horizontalAdvance(text) > room)
        font = narrowed(full, stretch = std::max(narrowest, stretch - 2));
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
