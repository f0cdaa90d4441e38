#pragma once

// A table is three SQLite databases, sealed with one stamp:
//
//   NAME.adt  records(KEY, FIELDS...)
//   NAME.adm  memos(KEY, MEMO), the index upper_memos of the upper-cased texts, and
//             case_table(identity), which names the case table that the index was built under
//   NAME.adi  keys(position, KEY, FIELDS...), with positions from 0 in the order of KEY, and the named indexes

#include <QStringList>

#include <array>

namespace ads {

inline constexpr std::array tableFileEndings{"adt", "adm", "adi"};

struct TableDefinition {
    struct Index {
        QString name;
        QStringList fields;
        bool unique = false;
    };

    QString name;
    QString key;
    QStringList fields;
    QString memo;
    QList<Index> indexes;
};

/// Writes a table from records of the form {key, fields..., memo}, in ascending order of their keys.
/// An earlier table is replaced only once the new one is complete.
void writeTable(const QString& folder, const TableDefinition& table, const QList<QStringList>& records);

} // namespace ads
