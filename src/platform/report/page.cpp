/*
 * Draws a laid-out page in two passes under different scales: rules in millimetres, then texts in
 * font units. The painter's state is restored at the end.
 */
#include "page.h"

#include <QPainter>

namespace report {

QFont reportFont(bool bold)
{
    QFont font("Arial");
    // 100 tenths of a point, which makes 10 points.
    font.setPixelSize(100);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void paintPage(QPainter& painter, const Page& page, qreal pixelsPerMillimetre)
{
    const QPen solid(Qt::black, 0.2);
    QPen dashDot = solid;
    // Counted in pen widths of 0.2 mm: a dash of 2 mm, a gap of 1 mm, a dot of 0.2 mm.
    dashDot.setDashPattern({10, 5, 1, 5}); // Qt's own pattern is too fine to be told from a solid line.
    const QFont regular = reportFont(false);
    const QFont bold = reportFont(true);

    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(pixelsPerMillimetre, pixelsPerMillimetre);
    for (const Page::Rule& rule : page.rules) {
        painter.setPen(rule.dashDot ? dashDot : solid);
        painter.drawLine(rule.line);
    }

    // Scales multiply, so one unit is now a tenth of a point, and 10 mm become about 283 units.
    painter.scale(1 / fontUnitsPerMillimetre, 1 / fontUnitsPerMillimetre);
    painter.setPen(Qt::black);
    for (const Page::Text& text : page.texts) {
        painter.setFont(text.bold ? bold : regular);
        painter.drawText(text.origin * fontUnitsPerMillimetre, text.text);
    }
    painter.restore();
}

} // namespace report
