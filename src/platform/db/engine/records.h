#pragma once

#include "connection.h"
#include "sqlite.h"
#include "tablefiles.h"

#include <string>
#include <vector>

namespace ads {

/// The SQL names under which a table's files are attached to a connection.
struct AttachedTable {
    QString view; ///< Whole records.
    QString keys; ///< The index file's table.
    QString key;  ///< The key field.
    QStringList keyIndexes;
};

/// A table in the order of its key, read record by record.
class StoredTable final : public Table {
public:
    StoredTable(const sqlite::Database& database, TableFiles& files, const AttachedTable& table);

    QStringList fieldNames() const override { return recordAt_.columnNames(); }
    int count() const override { return count_; }
    QStringList record(int position) override;
    std::optional<int> find(const QStringList& fields, const QStringList& values) override;

private:
    const sqlite::Database& database_;
    TableFiles& files_;
    QString keys_;
    sqlite::Statement recordAt_;
    int count_;
};

/// All rows of a statement, packed: a search can find most of a table, and few of its rows are ever looked at.
class QueryResult final : public Records {
public:
    explicit QueryResult(sqlite::Statement statement);

    QStringList fieldNames() const override { return names_; }
    int count() const override { return int(rows_.size()); }
    QStringList record(int position) override;

private:
    QStringList names_;
    std::vector<std::string> rows_; ///< A row's values in UTF-8, each ended by a NUL.
};

} // namespace ads
