#pragma once

#include <QFont>
#include <QLineF>
#include <QList>
#include <QSizeF>
#include <QString>

class QPainter;

namespace report {

/// A4, upright. All measures of a report are in millimetres.
inline constexpr QSizeF paperSize{210, 297};
inline constexpr qreal millimetresPerInch = 25.4;

/// A page as it has been laid out. The preview, the printer and a saved file all get this, so they cannot differ.
struct Page {
    /// One line of text, from the left end of its base line.
    struct Text {
        QPointF origin;
        QString text;
        bool bold = false;
    };

    struct Rule {
        QLineF line;
        bool dashDot = false;
    };

    QList<Text> texts;
    QList<Rule> rules;
};

/// Text is measured and drawn in tenths of a point, without hinting, so that it takes the same room on any device.
inline constexpr qreal fontUnitsPerMillimetre = 720 / millimetresPerInch;
/// Arial of 10 points, in those units.
QFont reportFont(bool bold);

/// Draws a page with the paper's corner at the painter's origin.
void paintPage(QPainter& painter, const Page& page, qreal pixelsPerMillimetre);

} // namespace report
