/*
 * Turns rows of text into finished pages, measured in millimetres. Each call of nextPage() starts
 * a fresh Sheet, stacks the fixed bands on it and then adds rows until one no longer fits. The
 * bands and rows share the sheet's free rectangle, whose top moves down past whatever has been
 * placed. What must survive from page to page is kept in the Paginator: the page number, the next
 * row and how many of that row's lines are already printed.
 */
#include "paginator.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QLocale>
#include <QTextLayout>

namespace report {
namespace {

/// Kept free below a detail band's last line, and between a label and its neighbour.
constexpr qreal padding = 1.6;

QString now()
{
    const QLocale locale;
    const QDateTime moment = QDateTime::currentDateTime();
    // "(t)" has to go before the bare "t", or an empty pair of brackets would stay behind.
    const QString withoutTimeZone = locale.timeFormat(QLocale::LongFormat).remove("(t)").remove('t').trimmed();
    return locale.toString(moment.date(), QLocale::ShortFormat) + ' ' + locale.toString(moment.time(), withoutTimeZone);
}

// Breaks the text into the lines that fit a width given in millimetres. The layout measures in
// font units, hence the conversion.
QStringList wrap(const QString& text, const QFont& font, qreal width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    QTextLayout layout(text, font);
    layout.setTextOption(option);

    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how much text the line takes, so it must be set before the line's
        // length is read and before the next line is created.
        line.setLineWidth(width * fontUnitsPerMillimetre);
        lines.append(text.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

} // namespace

/// The page in the making. Fonts belong to the thread that made them, so each sheet has its own.
struct Paginator::Sheet {
    explicit Sheet(qreal margin) : free(QRectF({}, paperSize).adjusted(margin, margin, -margin, -margin)) {}

    // Takes the position of the text's top left corner, relative to the free area, and stores that
    // of its baseline on the paper.
    void addText(QPointF position, const QString& text, bool bold = false)
    {
        page.texts.append({free.topLeft() + position + QPointF(0, ascent), text, bold});
    }

    Page page;
    QRectF free; ///< What is left between the margins.
    // Must stay declared before the two measures below, which are initialised from it.
    QFont font = reportFont(false);
    qreal ascent = QFontMetricsF(font).ascent() / fontUnitsPerMillimetre;
    qreal lineHeight = QFontMetricsF(font).lineSpacing() / fontUnitsPerMillimetre;
};

// The moment is taken once, so that all pages of a report bear the same date and time.
Paginator::Paginator(Design design, QList<Row> rows)
    : design_(std::move(design)), rows_(std::move(rows)), dateTime_(now())
{
}

Page Paginator::nextPage()
{
    ++pageNumber_;
    Sheet sheet(design_.margin);
    placeBand(sheet, design_.pageHeader);
    if (pageNumber_ == 1)
        placeBand(sheet, design_.title);
    placeBand(sheet, design_.columnHeader);

    // Comparing with this row tells placeNextRow() whether the page is still without rows, the one
    // case in which a row may be split.
    const qsizetype firstRow = nextRow_;
    bool hasRoom = true;
    while (hasRoom && nextRow_ < rows_.size())
        hasRoom = placeNextRow(sheet, nextRow_ == firstRow);

    sheet.page.texts.squeeze();
    sheet.page.rules.squeeze();
    return sheet.page;
}

void Paginator::placeBand(Sheet& sheet, const FixedBand& band) const
{
    // Date and page number join a copy of the labels, so that they are placed and shortened like
    // them and count as neighbours too.
    QList<TQRLabel> labels = band.labels;
    for (const TQRSysData& data : band.systemData)
        labels.append({data.position, data.kind == qrsDateTime ? dateTime_ : QString::number(pageNumber_)});

    for (const TQRLabel& label : std::as_const(labels)) {
        qreal limit = sheet.free.width() - padding;
        for (const TQRLabel& other : std::as_const(labels)) {
            if (other.position.y() == label.position.y() && other.position.x() > label.position.x())
                limit = std::min(limit, other.position.x());
        }
        const qreal room = (limit - label.position.x()) * fontUnitsPerMillimetre;
        const QFontMetricsF metrics(reportFont(label.bold));
        sheet.addText(label.position, metrics.elidedText(label.caption, Qt::ElideRight, room), label.bold);
    }

    const QRectF box(sheet.free.topLeft(), QSizeF(sheet.free.width(), band.height));
    const std::pair<Qt::Edge, QLineF> edges[]{{Qt::TopEdge, {box.topLeft(), box.topRight()}},
                                              {Qt::BottomEdge, {box.bottomLeft(), box.bottomRight()}},
                                              {Qt::LeftEdge, {box.topLeft(), box.bottomLeft()}},
                                              {Qt::RightEdge, {box.topRight(), box.bottomRight()}}};
    for (const auto& [edge, line] : edges) {
        if (band.frame.testFlag(edge))
            sheet.page.rules.append({line});
    }
    // Moving the top leaves the bottom where it is, so the free height shrinks by the band's
    // height.
    sheet.free.setTop(box.bottom());
}

bool Paginator::placeNextRow(Sheet& sheet, bool firstOnPage)
{
    const DetailBand& band = design_.detail;
    const Row& row = rows_.at(nextRow_);
    // The whole body is wrapped anew on each page and the lines already printed are skipped. That
    // works because font and width stay the same, which gives the same breaks.
    const QStringList lines = wrap(row.body, sheet.font, band.body.width).mid(linesPlaced_);
    const qreal aroundLines = band.body.position.y() + padding;
    const qreal height = std::max(band.minimumHeight, aroundLines + lines.size() * sheet.lineHeight);

    // A row that does not fit goes whole to the next page; only one that fits no page is split.
    const bool fits = height <= sheet.free.height();
    if (!fits && !firstOnPage)
        return false;
    // Rounded down to whole lines. With 100 mm free, 10 mm around the lines and lines of 4 mm, 22
    // lines go on this page, and the next one continues with the 23rd under the same heading.
    const qsizetype count = fits ? lines.size() : qsizetype((sheet.free.height() - aroundLines) / sheet.lineHeight);

    const QRectF divider = band.divider.box.translated(sheet.free.topLeft());
    sheet.page.rules.append({{sheet.free.topLeft(), sheet.free.topRight()}, true});
    sheet.page.rules.append({{divider.center().x(), divider.top(), divider.center().x(), divider.bottom()}});
    sheet.addText(band.heading.position, row.heading);
    for (qsizetype line = 0; line < count; ++line)
        sheet.addText(band.body.position + QPointF(0, line * sheet.lineHeight), lines[line]);
    // After a split the top lies below the bottom, but the rectangle is not used again, since
    // returning false ends the page.
    sheet.free.setTop(sheet.free.top() + height);

    linesPlaced_ = fits ? 0 : linesPlaced_ + count;
    if (fits)
        ++nextRow_;
    return fits;
}

} // namespace report
