#pragma once

#include "printing.h"

#include <QDialog>

namespace Ui {
class PrintDialog;
}

namespace report {

/// Chooses the printer and its settings, and for a job its pages. Unlike the system's dialog it is in Portuguese
/// everywhere and opens on a machine with no printer, where the only choice is a PDF file.
class PrintDialog : public QDialog {
public:
    /// Without earlier `settings` it proposes the default printer.
    PrintDialog(const std::optional<PrintSettings>& settings, QWidget* parent);
    ~PrintDialog() override;

    /// Turns the printer set-up into the dialog that starts a job.
    void askForPages(int pageCount);

    PrintSettings settings() const;
    QList<Page> chosenPages(const QList<Page>& all) const;

private:
    void enableControls();

    std::unique_ptr<Ui::PrintDialog> ui_;
};

} // namespace report
