#pragma once

#include "dataset.h"

#include <QTableView>

/// A read-only list of one field of a data set's records. Its current row is the data set's current record.
class TDBGrid : public QTableView {
    Q_OBJECT

public:
    explicit TDBGrid(QWidget* parent = nullptr);

    void bind(const TDataSource& source, const QString& fieldName, const QString& title);

    /// Typing does nothing. Qt would jump to a row that begins with the letters.
    void keyboardSearch(const QString& /*letters*/) override {}

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;
};
