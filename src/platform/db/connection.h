#pragma once

// The interface between the program and the database engine. Every failure is a std::runtime_error whose text is
// fit to be shown to the user.

#include <QDir>
#include <QLibrary>
#include <QStringList>

#include <memory>
#include <optional>
#include <stdexcept>

namespace ads {

/// Read-only records, addressed by their position from 0. Every value travels as text.
class Records {
public:
    virtual ~Records() = default;

    virtual QStringList fieldNames() const = 0;
    virtual int count() const = 0;
    virtual QStringList record(int position) = 0;
};

class Table : public Records {
public:
    /// The position of the first record whose indexed `fields` equal `values`.
    virtual std::optional<int> find(const QStringList& fields, const QStringList& values) = 0;
};

/// A read-only connection to the tables of one folder. It must outlive the tables opened through it.
class Connection {
public:
    virtual ~Connection() = default;

    virtual std::unique_ptr<Table> openTable(const QString& fileName, const QString& indexName) = 0;
    /// Runs one select statement. Its records come in the order of the table's key.
    virtual std::unique_ptr<Records> query(const QString& sql) = 0;
};

struct Settings {
    QStringList tables;
    int cacheSizeKiB = 0;
};

/// The one function that each library exports. The caller owns the connection.
using ClientEntry = Connection*(const QString& folder);
using EngineEntry = Connection*(const QString& folder, const Settings& settings);

/// Loads a library, for the rest of the run, and returns its entry point.
template <class Entry>
Entry* loadEntry(const QString& folder, const QString& fileName, const char* symbol)
{
    QLibrary library(QDir(folder).absoluteFilePath(fileName));
    const QFunctionPointer entry = library.resolve(symbol);
    if (!entry)
        throw std::runtime_error("Não foi possível carregar " + fileName.toStdString() + ". Reinstale este software.");
    return reinterpret_cast<Entry*>(entry);
}

inline std::runtime_error damagedFile(const QString& path)
{
    return std::runtime_error("O arquivo " + QFileInfo(path).fileName().toStdString() +
                              " está danificado ou não pode ser lido. Reinstale este software.");
}

} // namespace ads
