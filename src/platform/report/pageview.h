#pragma once

#include "page.h"

#include <QAbstractScrollArea>

namespace report {

/// Shows one page as a sheet of paper.
class PageView : public QAbstractScrollArea {
    Q_OBJECT

public:
    // Zooms beside the percentages.
    static constexpr int wholePage = -1;
    static constexpr int pageWidth = -2;

    explicit PageView(QWidget* parent = nullptr);

    const Page& page() const { return page_; }
    void setPage(const Page& page);
    void setZoom(int zoom);

signals:
    // Page Up or Page Down was pressed at the sheet's edge.
    void previousWanted();
    void nextWanted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    qreal pixelsPerMillimetre() const;
    QSize sheetSize() const { return (paperSize * pixelsPerMillimetre()).toSize(); }
    void fitScrollBars();

    Page page_;
    int zoom_ = 100;
};

} // namespace report
