#pragma once

#include "bands.h"
#include "dataset.h"

class QWidget;

namespace report {

/// A report of all records of a data set.
struct TQuickRep {
    TDataSet& DataSet;
    QString ReportTitle;
    Design design;

    /// Walks the data set to its end, then shows the report in the modal preview. Throws, without having shown
    /// anything, when the report cannot be prepared.
    void Preview(QWidget* parent) const;
};

} // namespace report
