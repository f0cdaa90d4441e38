#pragma once

#include "paginator.h"
#include "printing.h"

#include <QFileDialog>

#include <thread>

namespace Ui {
class PreviewWindow;
}

namespace report {

/// The modal, maximised window in which the user pages through a report, prints it, saves it or loads another.
/// It opens with the first page, while a thread of its own lays out the others.
class PreviewWindow : public QDialog {
public:
    PreviewWindow(const QString& title, Paginator paginator, QWidget* parent);
    ~PreviewWindow() override;

private:
    void connectControls();
    void layOutRemainingPages(Paginator paginator);
    void pagesChanged();
    void showCurrentPage();
    void enableTurning();

    void btnConfigurarClick();
    void btnImprimirClick();
    void btnSalvarClick();
    void btnAbrirClick();

    /// Empty when the user cancels.
    QString askForFile(QFileDialog::AcceptMode mode, const QString& caption, const QString& kind,
                       const QString& ending);

    std::unique_ptr<Ui::PreviewWindow> ui_;
    QList<Page> pages_;
    bool complete_ = false;
    std::optional<PrintSettings> settings_;
    std::jthread worker_; ///< Last, so that it is stopped and joined before anything else is destroyed.
};

} // namespace report
