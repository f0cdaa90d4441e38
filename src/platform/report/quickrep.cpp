#include "quickrep.h"

#include "preview.h"

namespace report {

void TQuickRep::Preview(QWidget* parent) const
{
    // The texts are copied here because the windows behind the preview go on painting from the data set,
    // which therefore cannot be lent to the thread that lays out the pages.
    const TField& heading = DataSet.fieldByName(design.detail.heading.field);
    const TField& body = DataSet.fieldByName(design.detail.body.field);
    QList<Paginator::Row> rows;
    rows.reserve(DataSet.recordCount());
    for (DataSet.first(); !DataSet.eof(); DataSet.next())
        rows.append({heading.asString(), body.asString()});

    PreviewWindow window(ReportTitle, Paginator(design, std::move(rows)), parent);
    window.exec();
}

} // namespace report
