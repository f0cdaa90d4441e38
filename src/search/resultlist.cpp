/*
 * Turns a search into one text with CR LF line ends, by walking the shared query from its first
 * record and writing a line for each result.
 */
#include "resultlist.h"

#include "untDM.h"

namespace {

/// One more than the button's hint promises.
constexpr int mostResults = 501;

} // namespace

QString resultList(const SearchSummary& search)
{
    // One arg() call fills all three places together, so a "%2" in the searched text stays as
    // typed.
    QStringList lines{"Veridan (resultados)", " ",
                      QString("Palavra pesquisada: %1;  Número de ocorrências:  %2;  Testamento: %3.")
                          .arg(search.text, search.count, search.testamentName()),
                      " "};

    TAdsQuery& query = DM->qryPesquisa;
    const TDataSet::ControlsDisabled walking(query);
    // Destroyed before the lock above, so the query is back on its record before the controls
    // follow it again.
    const TDataSet::Bookmark bookmark(query);
    for (query.first(); !query.eof() && query.position() < mostResults; query.next())
        lines.append(DM->qryPesquisaCitacao.asString() + " - " + DM->qryPesquisaverso.asString());
    return lines.join("\r\n") + "\r\n";
}
