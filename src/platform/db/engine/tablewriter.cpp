/*
 * Turns a list of records into the three sealed files of a table. The databases are built and
 * sealed in a draft folder, then renamed into place one by one. All three get one stamp, computed
 * from the records themselves, by which TableFiles::add can tell files made from different
 * records.
 */
#include "tablewriter.h"

#include "seal.h"
#include "textfunctions.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>
#include <QtEndian>

#include <filesystem>

namespace ads {
namespace {

quint64 stampOf(const QList<QStringList>& records)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QStringList& record : records)
        hash.addData(record.join('\t').toUtf8() + '\n');
    // The first eight bytes of the digest, read in a fixed byte order, so equal records give an
    // equal stamp on every machine.
    return qFromLittleEndian<quint64>(hash.result().constData());
}

void writeDatabases(const QString& basePath, const TableDefinition& table, const QList<QStringList>& records)
{
    const CaseTable cases = CaseTable::windows1252();
    const sqlite::Database database(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // Must come before upper_memos is created, as that index stores what this `upper` returns.
    installTextFunctions(database, cases);
    for (const QString ending : tableFileEndings)
        database.run("attach ? as " + ending, {basePath + '.' + ending});

    // Fields {a, b} become "a text, b text".
    const QString typedFields = table.fields.join(" text, ") + " text";
    database.run("begin");
    database.run(QString("create table adt.records(%1 integer primary key, %2)").arg(table.key, typedFields));
    database.run(QString("create table adm.memos(%1 integer primary key, %2 text)").arg(table.key, table.memo));
    database.run("create table adm.case_table as select ? as identity", {cases.identity()});
    database.run(
        QString("create table adi.keys(position integer primary key, %1 integer, %2)").arg(table.key, typedFields));

    // One placeholder for the key and one per field: two fields give "values(?, ?, ?)". The memo
    // goes to its own table.
    sqlite::Statement addRecord(database,
                                "insert into records values(?" + QString(", ?").repeated(table.fields.size()) + ')');
    sqlite::Statement addMemo(database, "insert into memos values(?, ?)");
    for (const QStringList& record : records) {
        addRecord.bind(record.first(record.size() - 1));
        addRecord.step();
        addMemo.bind({record.first(), record.last()});
        addMemo.step();
    }

    database.run(QString("create index adm.upper_memos on memos(%1, upper(%2))").arg(table.key, table.memo));
    // Row numbers start at 1, positions at 0: the keys 3, 7 and 9 get 0, 1 and 2.
    database.run(QString("insert into keys select row_number() over (order by %1) - 1, * from records").arg(table.key));
    for (const TableDefinition::Index& index : table.indexes) {
        database.run(QString("create %1 index adi.%2 on keys(%3)")
                         .arg(index.unique ? "unique" : "", index.name, index.fields.join(", ")));
    }
    database.run("commit");
}

} // namespace

void writeTable(const QString& folder, const TableDefinition& table, const QList<QStringList>& records)
{
    const QDir destination(folder);
    // Inside the destination folder, so that the renames below stay within one file system.
    const QTemporaryDir draft(destination.absoluteFilePath(".draft-XXXXXX"));
    if (!draft.isValid())
        throw std::runtime_error("cannot write in " + folder.toStdString());

    writeDatabases(draft.filePath(table.name), table, records);
    // Sealing waits until writeDatabases has returned and its connection is gone, since the files
    // must not change afterwards.
    const quint64 stamp = stampOf(records);
    for (const char* ending : tableFileEndings)
        seal(draft.filePath(table.name + '.' + ending), stamp);
    for (const char* ending : tableFileEndings) {
        const QString fileName = table.name + '.' + ending;
        std::filesystem::rename(draft.filePath(fileName).toStdU16String(),
                                destination.filePath(fileName).toStdU16String());
    }
}

} // namespace ads
