#pragma once

#include <QString>

class TDataSet;

/// One field of a data set's current record. It reads as empty while there is no such record.
class TField {
public:
    enum class Kind { Stored, Calculated };

    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;

    const QString& name() const { return name_; }
    QString asString() const;
    /// Throws when the text is not a whole number.
    int asInteger() const;

protected:
    TField(TDataSet& dataSet, QString name, Kind kind);
    void setValue(const QString& value);

private:
    friend class TDataSet;

    TDataSet& dataSet_;
    QString name_;
    Kind kind_;
    qsizetype index_;
};

class TAutoIncField : public TField {
public:
    TAutoIncField(TDataSet& dataSet, const QString& name) : TField(dataSet, name, Kind::Stored) {}
};

class TMemoField : public TField {
public:
    TMemoField(TDataSet& dataSet, const QString& name) : TField(dataSet, name, Kind::Stored) {}
};

class TStringField : public TField {
public:
    TStringField(TDataSet& dataSet, const QString& name, int width, Kind kind = Kind::Stored)
        : TField(dataSet, name, kind), width_(width)
    {
    }

    /// For a calculated field, from the data set's OnCalcFields.
    void setAsString(const QString& value) { setValue(value.left(width_)); }

private:
    int width_;
};
