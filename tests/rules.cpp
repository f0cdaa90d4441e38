// The rules that need neither a window nor a table.

#include "catalogue.h"
#include "querytext.h"
#include "quotation.h"

#include <QTest>

// Calls the rules directly, with no program, fixture or dialogs to set up.
class RuleTests : public QObject {
    Q_OBJECT

private slots:
    void catalogue()
    {
        // Starts at 1 because the loop ends on lastChapter without counting it: 1333 steps make
        // 1334 chapters.
        int chapters = 1;
        for (Chapter chapter = firstChapter; chapter != lastChapter; chapter = chapterAfter(chapter), ++chapters)
            QVERIFY(chapterBefore(chapterAfter(chapter)) == chapter);
        QCOMPARE(chapters, 1334);
        QCOMPARE(bookNames(Testament::Old).size(), 46);
        QCOMPARE(bookNames(Testament::Old).at(21), "Jó  (Jó)");
        QCOMPARE(bookNames(Testament::New).size(), 27);
        QCOMPARE(bookNames(Testament::New).first(), "Evangelho segundo São Mateus (Mt)");
        // Books are numbered from 1 to 73, that is 46 + 27, and both neighbours of that range must
        // throw.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, Livros[0]);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, Livros[74]);
    }

    void quotation()
    {
        // Only a full stop in the very last place moves outside the quotation marks: "E..." gives
        // up one of its three, and "Sim. " none because of the space.
        const std::pair<const char*, const char*> cases[]{
            {"Amém.", R"("Amém".)"}, {"Amém", R"("Amém")"},   {"", R"("")"},         {".", R"("".)"},
            {"E...", R"("E..".)"},   {"Sim. ", R"("Sim. ")"}, {"Sim?", R"("Sim?")"}, {R"("a".)", R"(""a"".)"},
        };
        for (const auto& [text, quoted] : cases)
            QCOMPARE(Citacao(text), quoted);
    }

    void queryText()
    {
        // The emoji takes two UTF-16 units but counts as one character. Spaces count as well, so
        // two of them pass.
        for (const char* tooShort : {"", "a", " ", "😀"})
            QVERIFY(!MontaSqlPesq(tooShort, ">", false));
        QVERIFY(MontaSqlPesq("  ", ">", false));
        // The apostrophe is doubled for SQL, ß and µ keep their form, and %1 must survive as text,
        // not be filled in as a placeholder.
        QCOMPARE(*MontaSqlPesq(" d'água ßµ%1", "<=", false),
                 "select cod,livro,cap,vv,verso from vd where cod<=27824 and upper(verso) like '% D''ÁGUA ßµ%1%'");
        // A whole word is found by listing what may surround it: "da LUZ, e" matches '% LUZ,%',
        // while "luzes" matches none.
        QCOMPARE(*MontaSqlPesq("luz", ">", true),
                 "select cod,livro,cap,vv,verso from vd where cod>27824 and (upper(verso) like 'LUZ %' or "
                 "upper(verso) like 'LUZ.%' or upper(verso) like 'LUZ,%' or upper(verso) like 'LUZ;%' or "
                 "upper(verso) like 'LUZ:%' or upper(verso) like 'LUZ!%' or upper(verso) like 'LUZ?%' or "
                 "upper(verso) like '% LUZ %' or upper(verso) like '%-LUZ %' or upper(verso) like '% LUZ.%' or "
                 "upper(verso) like '% LUZ,%' or upper(verso) like '% LUZ;%' or upper(verso) like '% LUZ!%' or "
                 "upper(verso) like '% LUZ?%' or upper(verso) like '% LUZ' or upper(verso) like '% LUZ:%')");
    }
};

// Creates no application object, so nothing tested here may depend on one.
QTEST_APPLESS_MAIN(RuleTests)
#include "rules.moc"
