/*
 * Wraps a SQLite connection and its prepared statements, turning error codes into exceptions
 * through Database::check. A Statement is compiled, bound and stepped row by row, and its columns
 * are read between steps. Database::run does all this for one statement and returns the first
 * column of its rows.
 */
#include "sqlite.h"

namespace sqlite {
namespace {

std::runtime_error failure(const std::string& reason)
{
    return std::runtime_error("Erro no banco de dados: " + reason);
}

} // namespace

Database::Database(int flags)
{
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(":memory:", &opened, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    // Taken over before the check, because SQLite can hand out a handle even when opening fails,
    // and check reads the error message from it.
    handle_.reset(opened);
    check(result);
    run("pragma temp_store = memory");
}

void Database::check(int result) const
{
    // Damage sets trouble with the files apart from mistakes in a statement, so that a caller can
    // treat the two differently.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_IOERR || result == SQLITE_CANTOPEN)
        throw Damage(sqlite3_errmsg(handle()));
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw failure(sqlite3_errmsg(handle()));
}

QStringList Database::run(const QString& sql, const QStringList& parameters) const
{
    Statement statement(*this, sql);
    statement.bind(parameters);
    QStringList column;
    while (statement.step())
        column.append(statement.text(0));
    return column;
}

Statement::Statement(const Database& database, const QString& sql) : database_(database)
{
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* prepared = nullptr;
    const char* rest = nullptr;
    const int result = sqlite3_prepare_v2(database.handle(), text.constData(), int(text.size()), &prepared, &rest);
    handle_.reset(prepared);
    database.check(result);
    // Blank text or a lone comment compiles to nothing. "select 1;" passes, but "select 1; select
    // 2" leaves a rest and throws.
    if (!prepared || !text.mid(rest - text.constData()).trimmed().isEmpty())
        throw failure("a consulta deve ter exatamente uma instrução");
}

void Statement::bind(const QStringList& parameters)
{
    // SQLite refuses to bind to a statement that has been stepped and not reset. The result is
    // ignored because it only repeats the error of the previous run.
    sqlite3_reset(handle_.get());
    int number = 0;
    for (const QString& parameter : parameters) {
        const QByteArray text = parameter.toUtf8();
        // Parameters are numbered from 1. SQLITE_TRANSIENT makes SQLite copy the text, which dies
        // at the end of each round.
        database_.check(
            sqlite3_bind_text(handle_.get(), ++number, text.constData(), int(text.size()), SQLITE_TRANSIENT));
    }
}

bool Statement::step()
{
    const int result = sqlite3_step(handle_.get());
    database_.check(result);
    return result == SQLITE_ROW;
}

QStringList Statement::columnNames() const
{
    QStringList names;
    for (int column = 0; column < sqlite3_column_count(handle_.get()); ++column)
        names.append(QString::fromUtf8(sqlite3_column_name(handle_.get(), column)));
    return names;
}

std::string_view Statement::utf8(int column) const
{
    // The text must be fetched before its length, since the fetch may convert the value to UTF-8.
    // A null gives an empty view, and the next step or reset invalidates the bytes.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(handle_.get(), column));
    return {bytes, size_t(sqlite3_column_bytes(handle_.get(), column))};
}

QString Statement::text(int column) const
{
    const std::string_view bytes = utf8(column);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

QStringList Statement::row() const
{
    QStringList values;
    for (int column = 0; column < sqlite3_column_count(handle_.get()); ++column)
        values.append(text(column));
    return values;
}

QString quoted(QString name)
{
    // Doubling keeps a quote inside the name from ending it: a"b becomes "a""b".
    return '"' + name.replace('"', "\"\"") + '"';
}

} // namespace sqlite
