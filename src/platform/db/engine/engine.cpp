// adsloc32.dll: the engine. tablewriter.h describes the files that it reads.

#include "records.h"
#include "tablefiles.h"
#include "tablewriter.h"
#include "textfunctions.h"
#include "windows1252.h"

#include <QHash>

namespace ads {
namespace {

int allowOnlyReading(void*, int action, const char*, const char*, const char*, const char*)
{
    return action == SQLITE_SELECT || action == SQLITE_READ || action == SQLITE_FUNCTION ? SQLITE_OK : SQLITE_DENY;
}

/// Turns what no stored text can hold into one character that matches nothing and means nothing to SQL.
QString withinCharacterSet(QString sql)
{
    for (QChar& character : sql) {
        if (character.isNull() || !windows1252::encode(character))
            character = QChar::ReplacementCharacter;
    }
    return sql;
}

class LocalConnection final : public Connection {
public:
    LocalConnection(const QDir& folder, const Settings& settings)
        : cases_(CaseTable::load(folder.absoluteFilePath("ansi.chr")))
    {
        installTextFunctions(database_, cases_);
        for (const QString& name : settings.tables) {
            const QString basePath = folder.absoluteFilePath(name);
            files_.add(basePath);
            tables_[name + ".adt"] = files_.read([&] {
                attachFiles(basePath, name, settings.cacheSizeKiB);
                return joinFiles(name);
            });
        }
        // One read transaction for the connection's life spares every statement the locking of three files.
        database_.run("begin");
        sqlite3_set_authorizer(database_.handle(), allowOnlyReading, nullptr);
    }

    std::unique_ptr<Table> openTable(const QString& fileName, const QString& indexName) override
    {
        const AttachedTable table = tables_.value(fileName);
        if (!table.keyIndexes.contains(indexName)) {
            throw std::runtime_error(
                QString("Não existe a tabela %1 na ordem do índice %2.").arg(fileName, indexName).toStdString());
        }
        return files_.read([&] { return std::make_unique<StoredTable>(database_, files_, table); });
    }

    std::unique_ptr<Records> query(const QString& sql) override
    {
        return files_.read(
            [&] { return std::make_unique<QueryResult>(sqlite::Statement(database_, withinCharacterSet(sql))); });
    }

private:
    void attachFiles(const QString& basePath, const QString& name, int cacheSizeKiB)
    {
        for (const char* ending : tableFileEndings) {
            const QString schema = sqlite::quoted(name + '.' + ending);
            database_.run("attach ? as " + schema, {QDir::toNativeSeparators(basePath + '.' + ending)});
            database_.run("pragma " + schema + ".cache_size = " + QString::number(-cacheSizeKiB));
        }
    }

    /// Presents the three files as one view with the table's name.
    AttachedTable joinFiles(const QString& name)
    {
        const QString records = sqlite::quoted(name + ".adt") + ".records";
        const QString memoFile = sqlite::quoted(name + ".adm");
        const QString key = sqlite::Statement(database_, "select * from " + records).columnNames().first();

        // Walking upper_memos gives the key's order and hands SQLite upper(memo) ready-made, which is what makes a
        // search fast. Under another case table than its own the index is stale, and upper() runs afresh.
        const bool current = database_.run("select * from " + memoFile + ".case_table").contains(cases_.identity());
        database_.run(QString("create temp view %1 as select * from %2.memos %3 cross join %4 using (%5)")
                          .arg(sqlite::quoted(name), memoFile, current ? "indexed by upper_memos" : "not indexed",
                               records, sqlite::quoted(key)));

        const QStringList keyIndexes =
            database_.run("select i.name from pragma_index_list('keys', ?1) i, pragma_index_info(i.name, ?1) field "
                          "where field.seqno = 0 and field.name = ?2",
                          {name + ".adi", key});
        return {sqlite::quoted(name), sqlite::quoted(name + ".adi") + ".keys", sqlite::quoted(key), keyIndexes};
    }

    CaseTable cases_;
    TableFiles files_;
    sqlite::Database database_{SQLITE_OPEN_READONLY};
    QHash<QString, AttachedTable> tables_;
};

} // namespace
} // namespace ads

extern "C" Q_DECL_EXPORT ads::Connection* connectEngine(const QString& folder, const ads::Settings& settings)
{
    return new ads::LocalConnection(QDir(folder), settings);
}
