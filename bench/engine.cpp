// The engine against plain SQLite in memory, on the same text and the same SQL.

#include "measure.h"
#include "querytext.h"
#include "sqlite.h"
#include "untDM.h"

namespace {

// Goes through the global DM, so engineSearch builds its TDM and sets the connection's path before
// this call. One prepared insert serves all rows and is bound anew for each.
void copyVersesTo(const sqlite::Database& plain)
{
    plain.run("create table vd(cod integer primary key, livro text, cap text, vv text, verso text)");
    sqlite::Statement insert(plain, "insert into vd values(?, ?, ?, ?, ?)");
    for (DM->tblLeitura.open(); !DM->tblLeitura.eof(); DM->tblLeitura.next()) {
        insert.bind({DM->tblLeituracod.asString(), DM->tblLeituralivro.asString(), DM->tblLeituracap.asString(),
                     DM->tblLeituravv.asString(), DM->tblLeituraverso.asString()});
        insert.step();
    }
}

void engineSearch(benchmark::State& state, const char* text, bool wholeWord)
{
    TDM module;
    module.AdsConnection.ConnectPath = PROGRAM_DIR;
    const sqlite::Database plain(SQLITE_OPEN_READWRITE);
    copyVersesTo(plain);

    // Both sides run this one string, so the ratio compares engines and not queries.
    const QString sql = *MontaSqlPesq(text, oldTestamentOperator, wholeWord);
    const auto ours = [&] {
        module.qryPesquisa.setSql(sql);
        module.qryPesquisa.open();
    };
    // The statement is built inside the timed action, so preparing it counts as well.
    // DoNotOptimize keeps the compiler from dropping rows that nobody reads.
    const auto theirs = [&] {
        for (sqlite::Statement statement(plain, sql); statement.step();)
            benchmark::DoNotOptimize(statement.row());
    };
    compare(
        state, [&] { return secondsFor(ours); }, [&] { return secondsFor(theirs); });
    // Read after the timing, so that counting stays out of both times.
    state.counters["verses"] = module.qryPesquisa.recordCount();
}
BENCHMARK_CAPTURE(engineSearch, substring_luz, "luz", false)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(engineSearch, substring_de, "de", false)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(engineSearch, whole_word_luz, "luz", true)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(engineSearch, whole_word_de, "de", true)->Apply(inMilliseconds);

/// The last chapter or verse against the first.
void engineLocate(benchmark::State& state, const char* fields, const QVariantList& last, const QVariantList& first)
{
    TDM module;
    module.AdsConnection.ConnectPath = PROGRAM_DIR;
    module.tblLeitura.open();
    // The inner closure refers to the caller's list and does not copy it. That holds for `last`
    // and `first`, which outlive compare; a temporary list would be gone by the time of the call.
    const auto locating = [&](const QVariantList& key) {
        return [&] { return secondsFor([&] { module.tblLeitura.locate(fields, key); }); };
    };
    // The first key is the yardstick: a ratio near 1 means that a distant record costs no more
    // than a near one.
    compare(state, locating(last), locating(first));
}
BENCHMARK_CAPTURE(engineLocate, chapter, "livro;cap", {73, 22}, {1, 1})->Apply(inMilliseconds);
BENCHMARK_CAPTURE(engineLocate, verse, "livro;cap;vv", {73, 22, 21}, {1, 1, 1})->Apply(inMilliseconds);

} // namespace
