#pragma once

#include "connection.h"
#include "seal.h"
#include "sqlite.h"

#include <list>

namespace ads {

/// The files of a connection's tables. SQLite keeps parts of them in memory, and would mix those in silence with the
/// rest of a file that has been overwritten; so nothing is read but through read().
class TableFiles {
public:
    /// Opens a table's files, which must be sound and made together.
    void add(const QString& basePath);

    /// Returns what `reading` gets from SQLite, or throws the damaged-file error.
    template <class Reading>
    auto read(const Reading& reading)
    {
        try {
            auto result = reading();
            checkUntouched(); // Afterwards, for a file can also change while it is being read.
            return result;
        } catch (const sqlite::Damage&) {
            reportDamage();
        }
    }

private:
    void checkUntouched() const;
    [[noreturn]] void reportDamage();

    std::list<SealedFile> files_;
};

} // namespace ads
