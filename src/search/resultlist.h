#pragma once

#include "catalogue.h"

/// What the result list and the report say of the search above its results.
struct SearchSummary {
    QString text;
    Testament testament;
    QString count;

    QString testamentName() const { return testament == Testament::Old ? "ANTIGO TESTAMENTO" : "NOVO TESTAMENTO"; }
};

/// The first results of the search query under a heading, as they are copied. The query stays where it is.
QString resultList(const SearchSummary& search);
