#pragma once

#include "connection.h"
#include "field.h"

#include <QObject>

#include <functional>

/// Read-only records with one current record, which the fields show and the bound controls follow.
/// Moving or counting a closed data set throws.
class TDataSet : public QObject {
    Q_OBJECT

public:
    /// Fills the calculated fields. Runs for every record read, with the fields showing that record.
    std::function<void()> OnCalcFields;

    void open();
    void close();
    bool active() const { return records_ != nullptr; }

    int recordCount() const;
    /// The current record's position from 0, or -1 when there is none.
    int position() const { return current_.position; }
    /// Whether the last move tried to pass the last record, or there are no records.
    bool eof() const { return current_.eof; }

    /// A move past either end stops at that end.
    void moveTo(int position);
    void moveBy(int distance) { moveTo(position() + distance); }
    void first() { moveTo(0); }
    void next() { moveBy(1); }
    void prior() { moveBy(-1); }

    /// Finds a field without regard to letter case.
    const TField& fieldByName(const QString& name) const;
    /// Reads a field of any record, as a grid must, without moving.
    QString textAt(int position, const TField& field);

    class ControlsDisabled;
    class Bookmark;

signals:
    void activeChanged();
    void moved();

protected:
    explicit TDataSet(const QString& name) { setObjectName(name); }

    virtual std::unique_ptr<ads::Records> openRecords() = 0;
    ads::Records& records() const;

private:
    friend class TField;

    struct Current {
        QStringList values;
        int position = -1;
        bool eof = true;
    };

    QStringList read(int position);
    void setCurrent(Current current);

    QList<const TField*> fields_;
    QList<qsizetype> columns_; ///< For each field its place in the engine's records; -1 for a calculated one.
    std::unique_ptr<ads::Records> records_;
    Current current_;
    int controlsDisabled_ = 0;
};

/// While it lives, the bound controls do not follow the data set. They catch up when it ends.
class TDataSet::ControlsDisabled {
public:
    explicit ControlsDisabled(TDataSet& dataSet);
    ~ControlsDisabled();
    Q_DISABLE_COPY_MOVE(ControlsDisabled)

private:
    TDataSet& dataSet_;
    int position_;
};

/// Takes the data set back to its present record when it ends. The data set must not be reopened meanwhile.
class TDataSet::Bookmark {
public:
    explicit Bookmark(TDataSet& dataSet) : dataSet_(dataSet), marked_(dataSet.current_) {}
    ~Bookmark() { dataSet_.setCurrent(std::move(marked_)); }
    Q_DISABLE_COPY_MOVE(Bookmark)

private:
    TDataSet& dataSet_;
    Current marked_;
};

/// What a data-aware control is bound to.
struct TDataSource {
    TDataSet& DataSet;
};
