#pragma once

#include "bands.h"
#include "page.h"

namespace report {

/// Lays a report out, page after page. It owns all that it reads, so it can be handed to another thread.
class Paginator {
public:
    /// The texts of one detail band.
    struct Row {
        QString heading;
        QString body;
    };

    Paginator(Design design, QList<Row> rows);

    /// Even without rows there is a first page.
    bool hasNextPage() const { return pageNumber_ == 0 || nextRow_ < rows_.size(); }
    Page nextPage();

private:
    struct Sheet;

    void placeBand(Sheet& sheet, const FixedBand& band) const;
    /// Returns whether the page has room for more.
    bool placeNextRow(Sheet& sheet, bool firstOnPage);

    Design design_;
    QList<Row> rows_;
    QString dateTime_;
    int pageNumber_ = 0;
    qsizetype nextRow_ = 0;
    qsizetype linesPlaced_ = 0; ///< Of the next row, when it is taller than a page.
};

} // namespace report
