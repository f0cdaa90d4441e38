/*
 * Maps the printer settings to the controls and back. Each list entry carries its setting as data,
 * so texts can change without touching the logic. The constructor fills the lists, selects the
 * given settings and only then connects the signals. For a job, askForPages() has to come before
 * the dialog is run, and settings() and chosenPages() read the controls afterwards.
 */
#include "printdialog.h"

#include "form.h"
#include "ui_printdialog.h"

#include <QPrinterInfo>

namespace report {
namespace {

// A value that is not in the list, such as a printer removed since, selects the first entry.
void select(QComboBox& list, const QVariant& value)
{
    list.setCurrentIndex(std::max(list.findData(value), 0));
}

} // namespace

PrintDialog::PrintDialog(const std::optional<PrintSettings>& settings, QWidget* parent)
    : QDialog(parent, dialogBorder), ui_(std::make_unique<Ui::PrintDialog>())
{
    ui_->setupUi(this);
    ui_->grpPaginas->hide();
    // Ties the dialog to the size its layout asks for, so it grows when askForPages() shows the
    // page group.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    for (const QString& name : QPrinterInfo::availablePrinterNames())
        ui_->cbxImpressora->addItem(name, name);
    ui_->cbxImpressora->addItem("Arquivo PDF", QString(""));
    ui_->cbxLados->addItem("Somente frente", int(QPrinter::DuplexNone));
    ui_->cbxLados->addItem("Frente e verso, como livro", int(QPrinter::DuplexLongSide));
    ui_->cbxLados->addItem("Frente e verso, como bloco", int(QPrinter::DuplexShortSide));
    ui_->cbxBandeja->addItem("Automática", int(QPrinter::Auto));
    ui_->cbxBandeja->addItem("Superior", int(QPrinter::Upper));
    ui_->cbxBandeja->addItem("Inferior", int(QPrinter::Lower));
    ui_->cbxBandeja->addItem("Manual", int(QPrinter::Manual));

    const PrintSettings shown = settings.value_or(PrintSettings{QPrinterInfo::defaultPrinterName()});
    // Without earlier settings and without a default printer nothing is selected, which leaves the
    // first entry: a printer if there is one, otherwise the PDF file. An earlier choice of PDF is
    // restored.
    if (settings || !shown.printerName.isEmpty())
        select(*ui_->cbxImpressora, shown.printerName);
    select(*ui_->cbxLados, int(shown.duplex));
    select(*ui_->cbxBandeja, int(shown.bin));
    ui_->edtCopias->setValue(shown.copies);
    // The signals are not connected yet, so the initial state has to be set by hand.
    enableControls();

    on(ui_->cbxImpressora, &QComboBox::currentIndexChanged, this, &PrintDialog::enableControls);
    on(ui_->rdbIntervalo, &QRadioButton::toggled, this, &PrintDialog::enableControls);
    // Keeps the range from running backwards: with 3 as the last page, choosing 5 as the first
    // raises the last to 5.
    on(ui_->edtDe, &QSpinBox::valueChanged, this, [this] { ui_->edtAte->setMinimum(ui_->edtDe->value()); });
    on(ui_->btnOk, &QPushButton::clicked, this, &QDialog::accept);
    on(ui_->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

PrintDialog::~PrintDialog() = default;

void PrintDialog::askForPages(int pageCount)
{
    setWindowTitle("Imprimir");
    ui_->btnOk->setText("Imprimir");
    ui_->edtDe->setMaximum(pageCount);
    ui_->edtAte->setMaximum(pageCount);
    // Only after the maximum, which would otherwise cut the value down.
    ui_->edtAte->setValue(pageCount);
    ui_->grpPaginas->show();
}

PrintSettings PrintDialog::settings() const
{
    return {ui_->cbxImpressora->currentData().toString(), ui_->edtCopias->value(),
            QPrinter::DuplexMode(ui_->cbxLados->currentData().toInt()),
            QPrinter::PaperSource(ui_->cbxBandeja->currentData().toInt())};
}

QList<Page> PrintDialog::chosenPages(const QList<Page>& all) const
{
    if (!ui_->rdbIntervalo->isChecked())
        return all;
    // Pages 3 to 5 become mid(2, 3), as the list counts from 0 and both ends are included.
    return all.mid(ui_->edtDe->value() - 1, ui_->edtAte->value() - ui_->edtDe->value() + 1);
}

void PrintDialog::enableControls()
{
    // The type is spelled out because the controls are of different classes, from which no common
    // list type can be deduced.
    for (QWidget* forPaper : std::initializer_list<QWidget*>{ui_->edtCopias, ui_->cbxLados, ui_->cbxBandeja})
        forPaper->setEnabled(!settings().printerName.isEmpty());
    for (QWidget* forRange : {ui_->edtDe, ui_->edtAte})
        forRange->setEnabled(ui_->rdbIntervalo->isChecked());
}

} // namespace report
