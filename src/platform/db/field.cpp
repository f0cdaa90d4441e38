/*
 * Lets a field read and write its own place in the data set's current record.
 */
#include "field.h"

#include "dataset.h"

// The index is taken before the field is appended, so it equals the field's place in the list.
TField::TField(TDataSet& dataSet, QString name, Kind kind)
    : dataSet_(dataSet), name_(std::move(name)), kind_(kind), index_(dataSet.fields_.size())
{
    dataSet.fields_.append(this);
}

QString TField::asString() const
{
    // value() gives an empty string when the record has no such place.
    return dataSet_.current_.values.value(index_);
}

int TField::asInteger() const
{
    bool isNumber = false;
    const int number = asString().toInt(&isNumber);
    if (!isNumber)
        throw std::runtime_error("O campo " + name_.toStdString() + " não contém um número.");
    return number;
}

void TField::setValue(const QString& value)
{
    dataSet_.current_.values[index_] = value;
}
