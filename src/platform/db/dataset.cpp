/*
 * Opens the engine's records, keeps the current one's texts and announces changes. open maps each
 * field to an engine column, read turns a stored record into field values and lets OnCalcFields
 * complete them, and setCurrent installs the result and emits moved unless controls are disabled.
 * The records exist only while the data set is active.
 */
#include "dataset.h"

#include <QScopeGuard>

#include <algorithm>

namespace {

std::runtime_error failure(const TDataSet& dataSet, const QString& text)
{
    return std::runtime_error((dataSet.objectName() + ": " + text).toStdString());
}

std::runtime_error missingField(const TDataSet& dataSet, const QString& name)
{
    return failure(dataSet, "o campo " + name + " não existe");
}

} // namespace

void TDataSet::open()
{
    if (active())
        return;
    records_ = openRecords();
    // read needs records_ in place, so it is set first and dropped again if anything below throws,
    // which leaves the data set closed.
    auto abandon = qScopeGuard([this] { records_.reset(); });

    const QStringList names = records_->fieldNames();
    columns_.clear();
    for (const TField* field : fields_) {
        const bool stored = field->kind_ == TField::Kind::Stored;
        if (stored && !names.contains(field->name()))
            throw missingField(*this, field->name());
        columns_.append(stored ? names.indexOf(field->name()) : -1);
    }
    if (records_->count() > 0)
        current_ = {read(0), 0, false};

    abandon.dismiss();
    emit activeChanged();
}

void TDataSet::close()
{
    if (!active())
        return;
    records_.reset();
    current_ = {};
    emit activeChanged();
}

int TDataSet::recordCount() const
{
    return records().count();
}

void TDataSet::moveTo(int position)
{
    const int last = recordCount() - 1;
    if (last < 0)
        return;
    const int reached = std::clamp(position, 0, last);
    // Reading comes first, so a failed read keeps the current record. With 5 records, next() at
    // position 4 asks for 5, stays at 4 and sets eof.
    setCurrent({read(reached), reached, position > last});
}

const TField& TDataSet::fieldByName(const QString& name) const
{
    for (const TField* field : fields_) {
        if (field->name().compare(name, Qt::CaseInsensitive) == 0)
            return *field;
    }
    throw missingField(*this, name);
}

QString TDataSet::textAt(int position, const TField& field)
{
    return read(position).at(field.index_);
}

ads::Records& TDataSet::records() const
{
    if (!active())
        throw failure(*this, "Cannot perform this operation on a closed dataset");
    return *records_;
}

QStringList TDataSet::read(int position)
{
    const QStringList stored = records().record(position);
    QStringList values;
    values.reserve(columns_.size());
    // Column -1 yields an empty text, which OnCalcFields may fill.
    for (const qsizetype column : columns_)
        values.append(stored.value(column));

    // The handler works through the fields, so they show this record while it runs.
    current_.values.swap(values);
    // Runs after the result has been copied, and also when the handler throws, so textAt leaves
    // the current record as it was.
    const auto restore = qScopeGuard([&] { current_.values.swap(values); });
    if (OnCalcFields)
        OnCalcFields();
    return current_.values;
}

void TDataSet::setCurrent(Current current)
{
    current_ = std::move(current);
    if (controlsDisabled_ == 0)
        emit moved();
}

TDataSet::ControlsDisabled::ControlsDisabled(TDataSet& dataSet) : dataSet_(dataSet), position_(dataSet.position())
{
    ++dataSet_.controlsDisabled_;
}

TDataSet::ControlsDisabled::~ControlsDisabled()
{
    // Nested scopes report once, when the outermost ends. A move that came back to its starting
    // position reports nothing.
    if (--dataSet_.controlsDisabled_ == 0 && dataSet_.position() != position_)
        emit dataSet_.moved();
}
