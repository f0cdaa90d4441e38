#pragma once

#include <QDir>

inline constexpr const char* helpFileName = "veridan.chm";

/// Whether the folder has all of the program's files, and the help file is the one that this program was built with.
bool installationIsComplete(const QDir& folder);
