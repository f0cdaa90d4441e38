/*
 * Sets up a read-only text view with fixed colours, and ties its data-bound variant to a field,
 * whose text is loaded anew at each change of record.
 */
#include "memo.h"

#include "handler.h"

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    // No undo history is kept for texts that only the program replaces.
    setUndoRedoEnabled(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(8);

    QPalette colours = palette();
    colours.setColor(QPalette::Base, QColor(242, 233, 219));
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
}

QString TMemo::text() const
{
    // toPlainText() would turn no-break spaces into blanks.
    return document()->toRawText().replace(QChar::ParagraphSeparator, "\r\n");
}

void TMemo::wheelEvent(QWheelEvent* event)
{
    // Only scrolls: QPlainTextEdit would zoom while Ctrl is held.
    QAbstractScrollArea::wheelEvent(event); // NOLINT(bugprone-parent-virtual-call)
}

void TDBMemo::bind(const TDataSource& source, const QString& fieldName)
{
    const auto showRecord = [this, &field = source.DataSet.fieldByName(fieldName)] {
        setPlainText(field.asString());
        emit recordShown();
    };
    on(&source.DataSet, &TDataSet::activeChanged, this, showRecord);
    on(&source.DataSet, &TDataSet::moved, this, showRecord);
    // The signals tell only of later changes, so the present record is shown here.
    showRecord();
}
