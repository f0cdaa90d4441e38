#include "printing.h"

#include "reportfile.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace report {
namespace {

/// Returns false when the job was cancelled.
bool paintPages(QPainter& painter, QPagedPaintDevice& device, const PrintJob& job, int copies)
{
    const qreal pixelsPerMillimetre = device.logicalDpiX() / millimetresPerInch;
    for (int sheet = 0; sheet < job.pages.size() * copies; ++sheet) {
        if (!job.progress(sheet / copies))
            return false;
        if (sheet > 0 && !device.newPage())
            throw std::runtime_error("A impressão foi interrompida por um erro.");
        paintPage(painter, job.pages[sheet % job.pages.size()], pixelsPerMillimetre);
    }
    return true;
}

} // namespace

void printOnPaper(const PrintJob& job, const PrintSettings& settings)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(settings.printerName);
    printer.setDocName(job.title);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setDuplex(settings.duplex);
    printer.setPaperSource(settings.bin);
    const bool printerMakesCopies = printer.supportsMultipleCopies();
    printer.setCopyCount(printerMakesCopies ? settings.copies : 1);

    const std::string failure = "Não foi possível imprimir em " + settings.printerName.toStdString() + '.';
    QPainter painter;
    // Qt falls back silently on another printer, or on PDF, when the named one has gone.
    if (printer.printerName() != settings.printerName || !painter.begin(&printer))
        throw std::runtime_error(failure);
    if (!paintPages(painter, printer, job, printerMakesCopies ? 1 : settings.copies))
        printer.abort();
    else if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw std::runtime_error(failure);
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
    if (paintPages(painter, writer, job, 1) && !(painter.end() && file.commit()))
        throw cannotWrite(path);
}

} // namespace report
