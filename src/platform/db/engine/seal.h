#pragma once

#include <QFile>

// Every data file of the engine ends with a seal of 16 bytes: a stamp that the files made together share, and a
// checksum of the file's name and of all that precedes it, so that no file passes in another's place.
// SQLite takes a database's length from its header and never sees the seal.

namespace ads {

void seal(const QString& path, quint64 stamp);

/// A file that was found as it had been sealed. It is kept open, so that what becomes of its name does not matter.
/// Every check that fails throws the damaged-file error.
class SealedFile {
public:
    explicit SealedFile(const QString& path);

    QString path() const { return file_.fileName(); }
    quint64 stamp() const { return stamp_; }

    /// Reads the whole file.
    void checkSeal();
    /// Only looks at its size and time of change.
    void checkUntouched() const;

private:
    /// The size, and the time of change in milliseconds.
    using State = std::pair<qint64, qint64>;
    State state() const;

    QFile file_;
    State opened_;
    quint64 stamp_ = 0;
};

} // namespace ads
