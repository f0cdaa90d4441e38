/*
 * Shows one field of a data set as a single-column list and keeps the list's current row and the
 * data set's record in step, in both directions. A small model reads the row texts from the data
 * set on demand and itself holds only the title, the row count and the marked row. After bind()
 * the data set's signals refill or re-mark the list, while a new current row moves the data set.
 * The circle ends where row and position agree, for then no further move is asked for.
 */
#include "dbgrid.h"

#include "handler.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int indicatorWidth = 16;
constexpr int rowPitch = 20;

class FieldModel : public QAbstractListModel {
public:
    FieldModel(TDataSet& dataSet, const TField& field, QString title, QObject* parent)
        : QAbstractListModel(parent), dataSet_(dataSet), field_(field), title_(std::move(title))
    {
    }

    void reload()
    {
        // The views learn of a new row count only through this reset, so rows_ changes nowhere
        // else. An inactive data set counts as empty.
        beginResetModel();
        rows_ = dataSet_.active() ? dataSet_.recordCount() : 0;
        endResetModel();
    }

    /// Puts the indicator beside the current record.
    QModelIndex markCurrentRecord()
    {
        markedRow_ = dataSet_.position();
        // A position outside the rows, as in an empty list, gives an invalid index, and then no
        // row is current.
        return index(markedRow_);
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        try {
            return dataSet_.textAt(index.row(), field_);
        } catch (const std::exception&) {
            return {}; // No error box while painting; the failure is reported when the user goes to this row.
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role == Qt::FontRole)
            return QApplication::font();
        if (role != Qt::DisplayRole)
            return {};
        if (orientation == Qt::Horizontal)
            return title_;
        // The vertical header is the indicator column: with markedRow_ at 3 only section 3 gets
        // the arrow, and at -1 none does.
        return section == markedRow_ ? QString("►") : QString();
    }

private:
    TDataSet& dataSet_;
    const TField& field_;
    QString title_;
    int rows_ = 0;
    int markedRow_ = -1;
};

/// Qt's grid has lines both ways or none; this draws those between the rows.
class RowLines : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        // Drawn after the cell, or the selection's background would cover it. The line is the
        // cell's own last pixel row: a cell from y 40, 20 high, has its bottom() at 59.
        const QRect line(option.rect.left(), option.rect.bottom(), option.rect.width(), 1);
        painter->fillRect(line, option.palette.window());
    }
};

} // namespace

TDBGrid::TDBGrid(QWidget* parent) : QTableView(parent)
{
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows); // Or a click on the indicator would select nothing.
    setEditTriggers(NoEditTriggers);
    // Tab leaves the list for the next control instead of walking through the rows.
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setShowGrid(false);
    setWordWrap(false);
    setItemDelegate(new RowLines(this));
    // bind() subtracts the scroll bar's width, which holds only while the bar is always there.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(rowPitch);
    verticalHeader()->setDefaultSectionSize(rowPitch);
    verticalHeader()->setFixedWidth(indicatorWidth);

    // The selected row keeps its colours while another window is active.
    QPalette colours = palette();
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    setPalette(colours);
}

// The data set and the field are held by reference, so both must outlive the grid's use of them.
// Call it once per grid, since a second call would leave the first connections in place.
void TDBGrid::bind(const TDataSource& source, const QString& fieldName, const QString& title)
{
    TDataSet& dataSet = source.DataSet;
    auto* rows = new FieldModel(dataSet, dataSet.fieldByName(fieldName), title, this);
    setModel(rows);
    // The column fills what the indicator, scroll bar and frame leave: 300 wide with a bar of 17
    // and a frame of 1 gives 300 - 16 - 17 - 2 = 265. The width is read now, so the grid must
    // already have its size.
    setColumnWidth(0, width() - indicatorWidth - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 2 * frameWidth());

    const auto showCurrentRecord = [this, rows] {
        setCurrentIndex(rows->markCurrentRecord());
        // The model announces no header change when the mark moves, so the arrow is repainted by
        // hand.
        verticalHeader()->viewport()->update();
    };
    const auto reload = [rows, showCurrentRecord] {
        rows->reload();
        // The reset has cleared the view's current index, so the record must be marked again after
        // it.
        showCurrentRecord();
    };
    on(&dataSet, &TDataSet::activeChanged, this, reload);
    on(&dataSet, &TDataSet::moved, this, showCurrentRecord);
    // Only after setModel(), which gives the view a new selection model.
    on(selectionModel(), &QItemSelectionModel::currentChanged, this, [this, &dataSet] {
        if (currentIndex().isValid() && currentIndex().row() != dataSet.position())
            dataSet.moveTo(currentIndex().row());
    });
    reload();
}

QItemSelectionModel::SelectionFlags TDBGrid::selectionCommand(const QModelIndex& index, const QEvent* /*event*/) const
{
    // Whatever keys are held, the current row is the selected one.
    return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}
