#pragma once

#include "page.h"

#include <stdexcept>

// Failures throw, with a text for the user, and leave an earlier file as it was.

namespace report {

void saveReport(const QString& path, const QList<Page>& pages);
/// Gives at least one page.
QList<Page> loadReport(const QString& path);

std::runtime_error cannotWrite(const QString& path);

} // namespace report
