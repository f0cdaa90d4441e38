#pragma once

#include "casetable.h"
#include "sqlite.h"

namespace ads {

/// Replaces SQLite's `upper`, which knows only ASCII, by one that follows the Windows-1252 table `cases`,
/// and its `like` by LikePattern.
void installTextFunctions(const sqlite::Database& database, const CaseTable& cases);

} // namespace ads
