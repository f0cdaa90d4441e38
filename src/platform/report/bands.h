#pragma once

// What a report is designed from. Positions are in millimetres from the top left corner of the band.

#include <QList>
#include <QRectF>
#include <QString>

namespace report {

/// One line of fixed text. It ends in "…" where it would run into its neighbour or off the band.
struct TQRLabel {
    QPointF position;
    QString caption;
    bool bold = false;
};

enum SysDataKind { qrsDateTime, qrsPageNumber };

struct TQRSysData {
    QPointF position;
    SysDataKind kind;
};

/// A field of the record, on one line.
struct TQRDBText {
    QPointF position;
    QString field;
};

/// A field of the record, wrapped in a column that grows downwards and makes its band grow.
struct TQRDBRichText {
    QPointF position;
    QString field;
    qreal width = 0;
};

/// A vertical line down the middle of a box.
struct TQRShape {
    QRectF box;
};

struct FixedBand {
    qreal height = 0;
    Qt::Edges frame = {};
    QList<TQRLabel> labels = {};
    QList<TQRSysData> systemData = {};
};

/// Printed once for each record, under a dash-dot line.
struct DetailBand {
    qreal minimumHeight = 0;
    TQRDBText heading;
    TQRShape divider;
    TQRDBRichText body;
};

struct Design {
    qreal margin = 0;
    FixedBand pageHeader;
    FixedBand title; ///< On the first page only.
    FixedBand columnHeader;
    DetailBand detail;
};

} // namespace report
