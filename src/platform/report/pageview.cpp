/*
 * Shows one page as a sheet on a dark ground, with scrolling and zoom. The zoom and the viewport's
 * size determine pixelsPerMillimetre, on which the scroll ranges and the painting depend. The view
 * holds a single page; at its ends the page keys emit signals that ask for another.
 */
#include "pageview.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace report {
namespace {

constexpr int border = 16;

} // namespace

PageView::PageView(QWidget* parent) : QAbstractScrollArea(parent)
{
    // A bar that came and went would change the width that the zoom is fitted to.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
}

void PageView::setPage(const Page& page)
{
    page_ = page;
    // A new page starts at its top, even when it was reached backwards.
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void PageView::setZoom(int zoom)
{
    zoom_ = zoom;
    fitScrollBars();
    viewport()->update();
}

void PageView::paintEvent(QPaintEvent* /*event*/)
{
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // Centres the sheet while there is room: 600 pixels in a viewport of 1000 leave 200 on the
    // left. A wider sheet starts at the border and is scrolled.
    const int left = std::max(border, (viewport()->width() - sheetSize().width()) / 2);
    const QRect sheet(QPoint(left, border) - scrolled, sheetSize());

    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().dark());
    painter.fillRect(sheet.translated(3, 3), QColor(0, 0, 0, 70));
    painter.fillRect(sheet, Qt::white);
    painter.translate(sheet.topLeft());
    paintPage(painter, page_, pixelsPerMillimetre());
}

void PageView::resizeEvent(QResizeEvent* /*event*/)
{
    // A fitted zoom follows the viewport, so the ranges must be worked out again.
    fitScrollBars();
}

void PageView::keyPressEvent(QKeyEvent* event)
{
    const QScrollBar* bar = verticalScrollBar();
    // The key turns the page only once the bar is at its end. When the whole sheet fits, both ends
    // are 0 and each key turns at once.
    if (event->key() == Qt::Key_PageDown && bar->value() == bar->maximum())
        emit nextWanted();
    else if (event->key() == Qt::Key_PageUp && bar->value() == bar->minimum())
        emit previousWanted();
    else
        QAbstractScrollArea::keyPressEvent(event);
}

qreal PageView::pixelsPerMillimetre() const
{
    // A positive zoom is a percentage of real size: 100 at 96 dpi gives about 3.78 pixels per
    // millimetre.
    if (zoom_ > 0)
        return zoom_ / 100.0 * logicalDpiX() / millimetresPerInch;
    // At least one pixel is kept, so that a tiny viewport cannot give a scale of zero or less.
    const QSizeF room = (viewport()->size() - 2 * QSize(border, border)).expandedTo({1, 1});
    const qreal byWidth = room.width() / paperSize.width();
    return zoom_ == pageWidth ? byWidth : std::min(byWidth, room.height() / paperSize.height());
}

void PageView::fitScrollBars()
{
    // What does not fit: a sheet 794 wide with both borders needs 826, so a viewport of 700 leaves
    // 126 to scroll.
    const QSize hidden = (sheetSize() + 2 * QSize(border, border) - viewport()->size()).expandedTo({0, 0});
    horizontalScrollBar()->setRange(0, hidden.width());
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, hidden.height());
    verticalScrollBar()->setPageStep(viewport()->height());
}

} // namespace report
