/*
 * Drives the preview from one list of pages and one number, the value of the page box. Buttons and
 * the sheet's signals only change that value, and its change signal shows the page. The
 * constructor lays out the first page itself and hands the paginator to a worker thread, which
 * posts the others in batches to the window's thread. As the list is touched on that thread alone,
 * it needs no lock. Printing and saving wait until the last batch has arrived, while loading a
 * file stops the worker and replaces the list.
 */
#include "preview.h"

#include "handler.h"
#include "printdialog.h"
#include "reportfile.h"
#include "ui_preview.h"

#include <QProgressDialog>
#include <QStandardPaths>

namespace report {
namespace {

// Batches spare the window an update for each page. A stop request is noticed only between two
// batches, so a larger number also makes closing the window wait longer.
constexpr int pagesPerDelivery = 20;

} // namespace

// The order of the members matters here: pages_ is declared before complete_, so the first page is
// laid out before the paginator is asked whether another follows.
PreviewWindow::PreviewWindow(const QString& title, Paginator paginator, QWidget* parent)
    : QDialog(parent, Qt::Window), ui_(std::make_unique<Ui::PreviewWindow>()), pages_{paginator.nextPage()},
      complete_(!paginator.hasNextPage())
{
    ui_->setupUi(this);
    setWindowTitle(title);
    setWindowState(Qt::WindowMaximized);

    ui_->cbxZoom->addItem("Página inteira", PageView::wholePage);
    ui_->cbxZoom->addItem("Largura da página", PageView::pageWidth);
    for (const int percent : {50, 75, 100, 125, 150, 200})
        ui_->cbxZoom->addItem(QString::number(percent) + '%', percent);
    // Connected after the list is filled and before 100% is chosen, so that this choice reaches
    // the sheet as its first zoom.
    connectControls();
    ui_->cbxZoom->setCurrentText("100%");
    // Gives the sheet the keyboard, so that Page Up and Page Down work at once.
    ui_->Folha->setFocus();

    pagesChanged();
    showCurrentPage();
    if (!complete_)
        layOutRemainingPages(std::move(paginator));
}

// Defined here because the header only declares Ui::PreviewWindow, and unique_ptr needs the
// complete type to delete it.
PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::connectControls()
{
    QSpinBox* number = ui_->edtPagina;
    // The box keeps its value within its range, so turning past the last page changes nothing and
    // emits nothing.
    const auto turn = [number](int pages) { number->setValue(number->value() + pages); };
    on(ui_->btnPrimeira, &QToolButton::clicked, this, [number] { number->setValue(1); });
    on(ui_->btnAnterior, &QToolButton::clicked, this, std::bind_front(turn, -1));
    on(ui_->btnProxima, &QToolButton::clicked, this, std::bind_front(turn, 1));
    on(ui_->btnUltima, &QToolButton::clicked, this, [number] { number->setValue(number->maximum()); });
    on(ui_->Folha, &PageView::previousWanted, this, std::bind_front(turn, -1));
    on(ui_->Folha, &PageView::nextWanted, this, std::bind_front(turn, 1));
    on(number, &QSpinBox::valueChanged, this, &PreviewWindow::showCurrentPage);
    on(ui_->cbxZoom, &QComboBox::currentIndexChanged, this,
       [this] { ui_->Folha->setZoom(ui_->cbxZoom->currentData().toInt()); });
    on(ui_->btnConfigurar, &QToolButton::clicked, this, &PreviewWindow::btnConfigurarClick);
    on(ui_->btnImprimir, &QToolButton::clicked, this, &PreviewWindow::btnImprimirClick);
    on(ui_->btnSalvar, &QToolButton::clicked, this, &PreviewWindow::btnSalvarClick);
    on(ui_->btnAbrir, &QToolButton::clicked, this, &PreviewWindow::btnAbrirClick);
    on(ui_->btnFechar, &QToolButton::clicked, this, &QDialog::reject);
}

void PreviewWindow::layOutRemainingPages(Paginator paginator)
{
    // The thread owns its paginator, and the lambda is mutable because nextPage() advances it. For
    // a report of 50 pages the constructor has made one, and batches of 20, 20 and 9 follow, the
    // third marked as the last.
    worker_ = std::jthread([this, paginator = std::move(paginator)](const std::stop_token& stop) mutable {
        while (paginator.hasNextPage() && !stop.stop_requested()) {
            QList<Page> pages;
            while (paginator.hasNextPage() && pages.size() < pagesPerDelivery)
                pages.append(paginator.nextPage());

            // Runs on the window's thread, and not at all once the window is gone.
            const auto deliver = [this, stop, pages, last = !paginator.hasNextPage()] {
                if (stop.stop_requested()) // Another report has been loaded meanwhile.
                    return;
                pages_.append(pages);
                complete_ = last;
                pagesChanged();
            };
            // Queued, so the worker does not wait for the window, and batches arrive in the order
            // in which they were posted.
            QMetaObject::invokeMethod(this, deliver, Qt::QueuedConnection);
        }
    });
}

// To be called after every change of pages_ or complete_. It keeps the box's maximum equal to the
// number of pages, on which showCurrentPage() relies for its index.
void PreviewWindow::pagesChanged()
{
    ui_->edtPagina->setMaximum(int(pages_.size()));
    ui_->lblTotal->setText(QString(complete_ ? "de %1" : "de %1 (preparando…)").arg(pages_.size()));
    ui_->btnImprimir->setEnabled(complete_);
    ui_->btnSalvar->setEnabled(complete_);
    enableTurning();
}

// The box counts from 1, the list from 0.
void PreviewWindow::showCurrentPage()
{
    ui_->Folha->setPage(pages_.at(ui_->edtPagina->value() - 1));
    enableTurning();
}

// Needed after a page turn and also after a delivery, since new pages can make the last page shown
// no longer the last.
void PreviewWindow::enableTurning()
{
    const int number = ui_->edtPagina->value();
    ui_->btnPrimeira->setEnabled(number > 1);
    ui_->btnAnterior->setEnabled(number > 1);
    ui_->btnProxima->setEnabled(number < pages_.size());
    ui_->btnUltima->setEnabled(number < pages_.size());
}

void PreviewWindow::btnConfigurarClick()
{
    PrintDialog dialog(settings_, this);
    if (dialog.exec() == Accepted)
        settings_ = dialog.settings();
}

void PreviewWindow::btnImprimirClick()
{
    PrintDialog dialog(settings_, this);
    dialog.askForPages(int(pages_.size()));
    if (dialog.exec() != Accepted)
        return;
    // Kept even if the choice of a file is cancelled below, so the next dialog opens with them.
    settings_ = dialog.settings();
    const bool toPdf = settings_->printerName.isEmpty();
    const QString path =
        toPdf ? askForFile(QFileDialog::AcceptSave, "Imprimir em arquivo PDF", "Documento PDF", "pdf") : QString();
    if (toPdf && path.isEmpty())
        return;

    const QList<Page> pages = dialog.chosenPages(pages_);
    QProgressDialog progress("Imprimindo o relatório…", "Cancelar", 0, int(pages.size()), this);
    progress.setWindowTitle("Imprimir");
    // A modal progress dialog handles pending events in setValue(). That is how a click on Cancel
    // is noticed while the printing keeps this thread busy.
    progress.setModal(true);
    progress.setMinimumDuration(300);
    // The callback refers to the local dialog, which works because both print functions return
    // only when they are done with the job.
    const PrintJob job{windowTitle(), pages, [&progress](int done) {
                           progress.setValue(done);
                           return !progress.wasCanceled();
                       }};
    if (toPdf)
        printToPdf(job, path);
    else
        printOnPaper(job, *settings_);
}

void PreviewWindow::btnSalvarClick()
{
    const QString path = askForFile(QFileDialog::AcceptSave, "Salvar relatório", "Relatório salvo", "vrl");
    if (!path.isEmpty())
        saveReport(path, pages_);
}

void PreviewWindow::btnAbrirClick()
{
    const QString path = askForFile(QFileDialog::AcceptOpen, "Abrir relatório", "Relatório salvo", "vrl");
    if (path.isEmpty())
        return;
    // Loading comes first because it throws on failure, and then the present report and its worker
    // go on untouched.
    pages_ = loadReport(path);
    // Batches already queued see this request too and drop their pages, so none are appended to
    // the loaded report.
    worker_.request_stop();
    complete_ = true;
    // Back to page 1 before the maximum may shrink, or the box would first jump to the new last
    // page and show it. If it stood at 1 already it emits nothing, hence the explicit
    // showCurrentPage() below.
    ui_->edtPagina->setValue(1);
    pagesChanged();
    showCurrentPage();
}

QString PreviewWindow::askForFile(QFileDialog::AcceptMode mode, const QString& caption, const QString& kind,
                                  const QString& ending)
{
    QFileDialog dialog(this, caption, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                       QString("%1 (*.%2);;Todos os arquivos (*)").arg(kind, ending));
    const bool toSave = mode == QFileDialog::AcceptSave;
    dialog.setAcceptMode(mode);
    dialog.setFileMode(toSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Added by the dialog when the user types a name without an ending.
    dialog.setDefaultSuffix(ending);
    if (toSave)
        dialog.selectFile("relatorio." + ending);
    return dialog.exec() == Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace report
