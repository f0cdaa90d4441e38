#pragma once

#include "page.h"

#include <QPrinter>

namespace report {

struct PrintSettings {
    QString printerName; ///< Empty for a PDF file.
    int copies = 1;
    QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
    QPrinter::PaperSource bin = QPrinter::Auto;
};

struct PrintJob {
    QString title;
    QList<Page> pages;
    /// Told how many pages are done, before each page. Returning false cancels the job.
    std::function<bool(int done)> progress;
};

// Failures throw, with a text for the user.

void printOnPaper(const PrintJob& job, const PrintSettings& settings);
/// Replaces an earlier file only when the job has been completed.
void printToPdf(const PrintJob& job, const QString& path);

} // namespace report
