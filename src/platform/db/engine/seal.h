#pragma once

#include <QString>

// Every data file of the engine ends with a seal of 16 bytes: a stamp that the files made together share, and a
// checksum of all that precedes it. SQLite takes a database's length from its header and never sees the seal.

namespace ads {

void seal(const QString& path, quint64 stamp);

/// Reads the whole file and returns its stamp. Throws when it is not as it was sealed.
quint64 verifySeal(const QString& path);

} // namespace ads
