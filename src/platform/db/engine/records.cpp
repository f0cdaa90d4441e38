/*
 * Gives access to records by position in two ways. StoredTable fetches one record at a time
 * through a prepared statement that turns a position into a key and the key into a record, while
 * QueryResult runs its statement to the end at once and unpacks a row when asked.
 */
#include "records.h"

namespace ads {

// The count takes positions to run from 0 without gaps. An empty table's maximum is null, which
// reads as empty text and converts to 0.
StoredTable::StoredTable(const sqlite::Database& database, TableFiles& files, const AttachedTable& table)
    : database_(database), files_(files), keys_(table.keys),
      recordAt_(database, QString("select * from %1 where %2 = (select %2 from %3 where position = ?)")
                              .arg(table.view, table.key, table.keys)),
      count_(database.run("select max(position) + 1 from " + keys_).value(0).toInt())
{
}

QStringList StoredTable::record(int position)
{
    return files_.read([&] {
        recordAt_.bind({QString::number(position)});
        if (!recordAt_.step())
            throw sqlite::Damage("a key has no record");
        return recordAt_.row();
    });
}

std::optional<int> StoredTable::find(const QStringList& fields, const QStringList& values)
{
    QStringList conditions;
    for (const QString& field : fields)
        conditions.append("keys." + sqlite::quoted(field) + " = ?");
    // The "+" keeps SQLite from walking the positions in order instead of using an index.
    const QString sql =
        "select position from " + keys_ + " where " + conditions.join(" and ") + " order by +position limit 1";
    const QStringList found = files_.read([&] { return database_.run(sql, values); });
    return found.isEmpty() ? std::nullopt : std::optional(found.first().toInt());
}

QueryResult::QueryResult(sqlite::Statement statement) : names_(statement.columnNames())
{
    std::string row;
    while (statement.step()) {
        row.clear();
        for (int column = 0; column < names_.size(); ++column)
            row.append(statement.utf8(column)).push_back('\0');
        rows_.push_back(row);
    }
}

QStringList QueryResult::record(int position)
{
    // Two values are stored as "a", NUL, "b", NUL and split into "a", "b" and an empty rest, which
    // first() drops. This relies on no value containing a NUL.
    return QString::fromStdString(rows_.at(position)).split(QChar::Null).first(names_.size());
}

} // namespace ads
