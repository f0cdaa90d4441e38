#pragma once

#include "dataset.h"

#include <QVariantList>

/// The local, read-only connection. The first data set that opens connects it.
class TAdsConnection {
public:
    /// The folder of the tables and of the engine.
    QString ConnectPath;

    ads::Connection& engine();

private:
    std::unique_ptr<ads::Connection> connection_;
};

class TAdsTable : public TDataSet {
public:
    TAdsTable(const QString& name, TAdsConnection& connection) : TDataSet(name), connection_(connection) {}

    QString TableName;
    QString IndexName;

    /// Moves to the first record whose `fields` (names separated by ";") equal `values`.
    /// When there is none, the current record stays.
    bool locate(const QString& fields, const QVariantList& values);

private:
    std::unique_ptr<ads::Records> openRecords() override;

    TAdsConnection& connection_;
};

class TAdsQuery : public TDataSet {
public:
    TAdsQuery(const QString& name, TAdsConnection& connection) : TDataSet(name), connection_(connection) {}

    /// Closes the query.
    void setSql(const QString& sql);

private:
    std::unique_ptr<ads::Records> openRecords() override;

    TAdsConnection& connection_;
    QString sql_;
};
