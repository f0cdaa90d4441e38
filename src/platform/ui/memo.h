#pragma once

#include "dataset.h"

#include <QPlainTextEdit>

/// A read-only view of plain text, black on cream under any desktop theme.
class TMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TMemo(QWidget* parent = nullptr);

    /// The text as it was set, its lines ended by CR LF.
    QString text() const;

protected:
    void wheelEvent(QWheelEvent* event) override;
};

/// A memo that shows a field of the current record.
class TDBMemo : public TMemo {
    Q_OBJECT

public:
    using TMemo::TMemo;

    void bind(const TDataSource& source, const QString& fieldName);

signals:
    /// The memo shows another record, or none. Two records can well have the same text.
    void recordShown();
};
