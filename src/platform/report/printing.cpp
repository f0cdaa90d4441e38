/*
 * Sends the pages of a job to a PDF file or a printer, all through paintPages(). For paper,
 * printOnPaper() looks at the printer's paint engine: one that produces PDF gets a temporary file
 * handed to the lp command, any other is painted on directly. Cancelling passes through as a
 * normal return, while failures end as exceptions.
 */
#include "printing.h"

#include "reportfile.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>

namespace report {
namespace {

/// Returns false when the job was cancelled.
bool paintPages(QPainter& painter, QPagedPaintDevice& device, const PrintJob& job, int copies)
{
    // Pages are laid out in millimetres. At 600 dots per inch one of them is about 23.6 pixels.
    const qreal pixelsPerMillimetre = device.logicalDpiX() / millimetresPerInch;
    // Copies come out collated. With 3 pages and 2 copies the six sheets show pages 1, 2, 3, 1, 2,
    // 3, and the progress runs 0, 0, 1, 1, 2, 2, so it stays within the number of pages.
    for (int sheet = 0; sheet < job.pages.size() * copies; ++sheet) {
        if (!job.progress(sheet / copies))
            return false;
        // The painter has opened the first page already, and another one here would leave it
        // blank.
        if (sheet > 0 && !device.newPage())
            throw std::runtime_error("A impressão foi interrompida por um erro.");
        paintPage(painter, job.pages[sheet % job.pages.size()], pixelsPerMillimetre);
    }
    return true;
}

// The two ways to a printer return false when they fail. A cancelled job is no failure.

bool printThroughDriver(const PrintJob& job, const PrintSettings& settings, QPrinter& printer)
{
    printer.setDocName(job.title);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // Puts the origin at the corner of the paper, not of the printable area, because the pages
    // contain their own margins.
    printer.setFullPage(true);
    printer.setDuplex(settings.duplex);
    printer.setPaperSource(settings.bin);
    const bool printerMakesCopies = printer.supportsMultipleCopies();
    // Copies are made either by the printer or by paintPages(), so one of the two numbers has to
    // be 1.
    printer.setCopyCount(printerMakesCopies ? settings.copies : 1);

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    if (paintPages(painter, printer, job, printerMakesCopies ? 1 : settings.copies))
        return painter.end() && printer.printerState() != QPrinter::Error;
    printer.abort();
    return true;
}

/// Qt's own way to CUPS would print the finished part of a cancelled job, and reports no refusal.
bool printThroughCups(const PrintJob& job, const PrintSettings& settings)
{
    const QTemporaryDir folder;
    if (!folder.isValid())
        return false;
    const QString file = folder.filePath("job.pdf");
    printToPdf(job, file);
    // printToPdf() throws when it fails and leaves no file when cancelled, so a missing file means
    // that the user cancelled.
    if (!QFile::exists(file))
        return true;

    const QMap<QPrinter::DuplexMode, QString> sides{{QPrinter::DuplexLongSide, "two-sided-long-edge"},
                                                    {QPrinter::DuplexShortSide, "two-sided-short-edge"}};
    const QMap<QPrinter::PaperSource, QString> bins{
        {QPrinter::Upper, ",Upper"}, {QPrinter::Lower, ",Lower"}, {QPrinter::Manual, ",Manual"}};
    // Settings without an entry above fall back to no tray and one side. The upper tray with
    // long-edge duplex gives "media=A4,Upper sides=two-sided-long-edge".
    const QString options = "collate=true print-scaling=none media=A4" + bins.value(settings.bin) +
                            " sides=" + sides.value(settings.duplex, "one-sided");
    // Waits for lp to end, so the temporary folder still exists while lp reads from it. A command
    // that cannot be started gives a negative code and thus counts as failed.
    return QProcess::execute("lp", {"-s", "-d", settings.printerName, "-t", job.title, "-n",
                                    QString::number(settings.copies), "-o", options, file}) == 0;
}

} // namespace

void printOnPaper(const PrintJob& job, const PrintSettings& settings)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(settings.printerName);
    // Qt falls back silently on another printer, or on a file, when the named one has gone.
    const bool exists = printer.printerName() == settings.printerName;
    const bool takesPdf = printer.paintEngine()->type() == QPaintEngine::Pdf;
    if (!exists || !(takesPdf ? printThroughCups(job, settings) : printThroughDriver(job, settings, printer)))
        throw std::runtime_error("Não foi possível imprimir em " + settings.printerName.toStdString() + '.');
}

void printToPdf(const PrintJob& job, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw cannotWrite(path);
    QPdfWriter writer(&file);
    writer.setTitle(job.title);
    writer.setPageLayout({QPageSize(QPageSize::A4), QPageLayout::Portrait, {}});

    QPainter painter(&writer);
    // The painter must end first, as that completes the PDF, and only commit() puts the file in
    // place. A cancelled job skips both and throws nothing.
    if (paintPages(painter, writer, job, 1) && !(painter.end() && file.commit()))
        throw cannotWrite(path);
}

} // namespace report
