#pragma once

#include <QStringList>

#include <memory>
#include <stdexcept>
#include <string_view>

#include <sqlite3.h>

/// Owners of SQLite's handles. Every failure throws.
namespace sqlite {

/// A file cannot be read, or does not hold what it should.
struct Damage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Database {
public:
    /// Opens an empty database in memory. Files are attached to it, with the same `flags`.
    explicit Database(int flags);

    sqlite3* handle() const { return handle_.get(); }
    void check(int result) const;

    /// Runs one statement and returns the first column of its rows.
    QStringList run(const QString& sql, const QStringList& parameters = {}) const;

private:
    std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> handle_{nullptr, sqlite3_close_v2};
};

class Statement {
public:
    /// Refuses a text that is not exactly one statement.
    Statement(const Database& database, const QString& sql);

    /// Starts over with new parameters.
    void bind(const QStringList& parameters);
    /// Goes to the next row, if there is one.
    bool step();

    QStringList columnNames() const;
    /// Valid until the next step.
    std::string_view utf8(int column) const;
    QString text(int column) const;
    QStringList row() const;

private:
    const Database& database_;
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> handle_{nullptr, sqlite3_finalize};
};

/// A name as an SQL identifier.
QString quoted(QString name);

} // namespace sqlite
