// The data module over the real client, engine and table files.

#include "casetable.h"
#include "fixture.h"
#include "likepattern.h"
#include "querytext.h"
#include "seal.h"
#include "untDM.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

// Each test gets a new data module over one shared installation folder. Tests that alter a file
// therefore restore it or work in an installation of their own.
class EngineTests : public QObject {
    Q_OBJECT

    Installation installation;
    std::optional<TDM> module;

    // emplace() destroys the earlier module before it builds the new one, so DM is cleared first
    // and then points to the new module. Nothing is opened yet; the tests do that themselves.
    void reconnect()
    {
        module.emplace();
        DM->AdsConnection.ConnectPath = installation.folder();
    }

    // Runs the query and returns the references of its rows in the order they arrive. An error
    // leaves through the caller, who can catch its text with failureOf().
    static QStringList found(const QString& sql)
    {
        QStringList references;
        DM->qryPesquisa.setSql(sql);
        for (DM->qryPesquisa.open(); !DM->qryPesquisa.eof(); DM->qryPesquisa.next())
            references.append(DM->qryPesquisaCitacao.asString());
        return references;
    }

    // Reads the calculated field by name, in another case than its declaration, so every use also
    // checks that names ignore case.
    static QString reference() { return DM->tblLeitura.fieldByName("citacao").asString(); }

    static QString damaged(const QString& name)
    {
        return "O arquivo " + name + " está danificado ou não pode ser lido. Reinstale este software.";
    }

    /// From Gn 1,2 on, each of its verses has the number that the fixture gives to the one before.
    static QStringList anotherText()
    {
        QStringList lines = fixtureLines();
        lines.removeAt(1);
        return lines;
    }

private slots:
    void init() { reconnect(); }
    void cleanup() { module.reset(); }

    void walksEveryVerseInOrderUnderItsOwnReference()
    {
        QStringList lines;
        QList<int> numbers;
        for (DM->tblLeitura.open(); !DM->tblLeitura.eof(); DM->tblLeitura.next()) {
            QCOMPARE(DM->tblLeituraverso.asString(), fixtureVerse(reference()));
            lines.append(QStringList{DM->tblLeituralivro.asString(), DM->tblLeituracap.asString(),
                                     DM->tblLeituravv.asString(), DM->tblLeituraverso.asString()}
                             .join('\t'));
            numbers.append(DM->tblLeituracod.asInteger());
        }
        QCOMPARE(lines, fixtureLines());
        // After the loop has passed the end, the table still stands on its last verse.
        QCOMPARE(reference(), "Ap 22,3");
        QCOMPARE(numbers.first(), 1);
        // The fixture has three verses in each of the 1074 Old Testament chapters. Its last verse
        // there would be number 3222, but carries 27824 so that the testaments divide at the same
        // number in each translation; the next verse is 27825.
        QCOMPARE(numbers.mid(1074 * 3 - 2, 3), (QList{1074 * 3 - 1, 27824, 27825}));
        QCOMPARE(numbers.last(), 35773);
    }

    void locatesAndMoves()
    {
        TAdsTable& table = DM->tblLeitura;
        table.open();
        // Moving back from the first verse stays there without an error.
        table.prior();
        QCOMPARE(reference(), "Gn 1,1");
        // Keys may be given as text or as numbers, and the field names in any case.
        QVERIFY(table.locate("livro;cap", {"23", "150"}));
        QCOMPARE(reference(), "Sl 150,1");
        QVERIFY(table.locate("LIVRO;cap;vv", {22, 3, 2}));
        // A search that finds nothing must leave the table where it was, on Jó 3,2. Opening a
        // table that is already open must not rewind it either.
        QVERIFY(!table.locate("livro;cap;vv", {22, 3, 180}));
        QVERIFY(!table.locate("livro", {"1' or '1'='1"}));
        table.open();
        QCOMPARE(reference(), "Jó 3,2");
        QVERIFY(table.locate("cod", {27824}));
        // From the last Old Testament verse, two steps lead over Mt 1,1 to Mt 1,2.
        table.moveBy(2);
        QCOMPARE(reference(), "Mt 1,2");

        table.close();
        // A closed table reads as empty text, while moving in it is an error.
        QCOMPARE(reference(), "");
        QCOMPARE(failureOf([&] { table.next(); }), "tblLeitura: Cannot perform this operation on a closed dataset");
    }

    // `testament` is the comparison with the last Old Testament verse: "<=" searches the Old
    // Testament and ">" the New. The expected references are joined with '|', and empty text means
    // no hits.
    void searches_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("testament");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* name, const QString& text, const char* testament, bool whole,
                            const char* hits) { QTest::newRow(name) << text << testament << whole << hits; };
        row("any case", "coração", ">", false, "Jo 3,2|Ap 22,3");
        row("accents count", "coracao", ">", false, "");
        row("beyond Latin-1", "œUVRE, Ÿ, Š", "<=", false, "Jó 3,1");
        row("_ is one letter", "p_o e", "<=", false, "Gn 2,2");
        row("% is any run", "dá%água", "<=", false, "Gn 2,2");
        row("quote", "d'água", "<=", false, "Gn 2,2");
        // The quotes must be taken as part of the text to find, not as the end of the text in the
        // query.
        row("injection", "x' or '1'='1' or ''='", "<=", false, "");
        row("substring", "luz", "<=", false, "Gn 2,1|Jó 3,1|Jó 3,2|Jó 3,3");
        row("whole word", "luz", "<=", true, "Gn 2,1|Jó 3,1");
        row("whole word, ending the verse", "luz", ">", true, "Jo 3,1");
        row("whole word, after a hyphen", "lhe", "<=", true, "Gn 2,2");
        // In Unicode the long s has S as its capital, but here it must not match a plain s.
        row("foreign letters", "ſenhor", "<=", false, "");
        // A lossy conversion to a one-byte character set could turn these two into a real quote
        // and a real percent sign, so they must find nothing.
        row("look-alike quote and wildcard", "d\u02BCágua\uFF05", "<=", false, "");
        row("NUL", QString("luz") + QChar::Null, "<=", false, "");
        row("half a character", QString("água") + QChar(0xD800), "<=", false, "");
        // Each % can stand for a run of any length. A matcher that tried all the combinations
        // would not finish in any useful time.
        row("hundreds of %", QString("%a").repeated(500) + "%#", "<=", true, "");
    }

    void searches()
    {
        QFETCH(QString, text);
        QFETCH(QString, testament);
        QFETCH(bool, wholeWord);
        QTEST(found(*MontaSqlPesq(text, testament, wholeWord)).join('|'), "expected");
    }

    // Compares the matcher with an equivalent regular expression on 3000 patterns with 20 texts
    // each. The fixed seed makes every run use the same words.
    void likeAgreesWithRegularExpressions()
    {
        QRandomGenerator random(1);
        // bounded() excludes its limit, so a word has 0 to `longest` - 1 letters, and empty
        // patterns and texts occur too.
        const auto word = [&](QStringView letters, int longest) {
            QString made;
            for (int length = random.bounded(longest); length > 0; --length)
                made += letters[random.bounded(int(letters.size()))];
            return made;
        };
        for (int round = 0; round < 3000; ++round) {
            const QString pattern = word(u"AÃÇ“%%_", 7);
            const ads::LikePattern like(pattern.toStdString());
            // No other letter of the alphabet above has a meaning in a regular expression, so
            // replacing the two wildcards is enough. The accented letters and the quotation mark
            // take several bytes in UTF-8, so `_` has to match a whole character and not one byte.
            const QRegularExpression oracle('^' + QString(pattern).replace('_', '.').replace('%', ".*") + '$');
            for (int sample = 0; sample < 20; ++sample) {
                const QString text = word(u"AAÃÇ“", 8);
                QVERIFY2(like.matches(text.toStdString()) == oracle.match(text).hasMatch(),
                         qPrintable(text + " like " + pattern));
            }
        }
    }

    void followsAChangedCaseTable()
    {
        // Declared before the table is changed, so that the original file comes back when the test
        // ends, even if it fails.
        const Tampering restoredAfterwards(installation.file("ansi.chr"), {});
        ads::CaseTable cases = ads::CaseTable::windows1252();
        // With ã and a sharing one capital, "coraçao" has to find "coração", which it does not do
        // with the usual table.
        cases.setUpper(0xE3, 'A'); // ã
        cases.save(installation.file("ansi.chr"));
        QCOMPARE(found(*MontaSqlPesq("coraçao", ">", false)), QStringList{"Jo 3,2"});
    }

    // Each statement in the list must fail and leave the query closed. The folder is compared by
    // file names and contents, hidden files included, so a new file would show as well as a
    // changed one.
    void onlyReads()
    {
        const auto contents = [this] {
            QHash<QString, QByteArray> files;
            for (const QString& name : QDir(installation.folder()).entryList(QDir::Files | QDir::Hidden))
                files.insert(name, readFile(installation.file(name)));
            return files;
        };
        const auto before = contents();
        for (const QString& sql : QStringList{"delete from records", "select * from vd; select * from vd", "",
                                              "attach '" + installation.file("new") + "' as other", "drop view vd",
                                              "pragma journal_mode = wal", "select cod from vd", "nonsense"}) {
            QVERIFY2(!failureOf([&] { found(sql); }).isEmpty(), qPrintable(sql));
            QVERIFY(!DM->qryPesquisa.active());
        }
        // A refused statement must not spoil the connection for a proper query.
        QCOMPARE(found("select * from vd").size(), fixtureLines().size());
        QVERIFY(contents() == before);
    }

    void refusesDamagedFiles()
    {
        QRandomGenerator random(2);
        for (const QString name : {"vd.adt", "vd.adi", "vd.adm", "ansi.chr"}) {
            const QByteArray sound = readFile(installation.file(name));
            // Empty, one byte short, cut in half and one byte too long. The contents of a
            // different file follow below.
            QList<QByteArray> copies{{}, sound.chopped(1), sound.left(sound.size() / 2), sound + '\0'};
            copies.append(readFile(installation.file(name == "vd.adt" ? "vd.adi" : "vd.adt")));
            // `twoBits` must be used up before the list grows again, as that may move its
            // elements.
            QByteArray& twoBits = copies.emplaceBack(sound); // They cancel out in a multiply-and-rotate checksum.
            twoBits[128 + 7] ^= char(0x80);
            twoBits[160 + 3] ^= 0x10;
            for (int flip = 0; flip < 40; ++flip) {
                // The first 16 flips hit each of the last 16 bytes once, where the seal lies; the
                // other 24 fall anywhere. The bit changes with the round, from 0 to 7 and over
                // again.
                char& byte =
                    copies.emplaceBack(sound)[flip < 16 ? sound.size() - 1 - flip : random.bounded(sound.size())];
                byte = char(byte ^ 1 << flip % 8);
            }
            for (const QByteArray& bytes : copies) {
                // Puts the sound file back at the end of each pass, so just one file is damaged at
                // a time.
                const Tampering damage(installation.file(name), bytes);
                QCOMPARE(failureOf([] { DM->tblLeitura.open(); }), damaged(name));
            }
        }
        DM->tblLeitura.open();
        QCOMPARE(reference(), "Gn 1,1");
    }

    // Every file here is sound by itself. Only the comparison between the files can show that one
    // of them comes from another build.
    void refusesFilesOfAnotherBuild()
    {
        const Installation other;
        QCOMPARE(other.makeTable(anotherText()), "");
        for (const QString name : {"vd.adt", "vd.adi", "vd.adm"}) {
            const Tampering mixture(installation.file(name), readFile(other.file(name)));
            QVERIFY(failureOf([] { DM->tblLeitura.open(); }).contains("versões diferentes"));
        }
    }

    void refusesAFileOverwrittenWhileOpen()
    {
        const Installation other;
        QCOMPARE(other.makeTable(anotherText()), "");
        for (const QString name : {"vd.adt", "vd.adi", "vd.adm"}) {
            // A new module is needed for each file, since the one before has seen a damaged
            // installation.
            reconnect();
            DM->tblLeitura.open();
            // The bytes change while the table is open, so the check made on opening is not
            // enough: a query, a search by key and a plain step must each notice it.
            const Tampering overwritten(installation.file(name), readFile(other.file(name)));
            QCOMPARE(failureOf([] { found(*MontaSqlPesq("mundo", ">", false)); }), damaged(name));
            QCOMPARE(failureOf([] { DM->tblLeitura.locate("livro;cap", {50, 3}); }), damaged(name));
            QCOMPARE(failureOf([] { DM->tblLeitura.next(); }), damaged(name));
            // The failed moves leave the table on the row it had.
            QCOMPARE(reference(), "Gn 1,1");
        }
    }

    void goesOnWithFilesThatAreReplacedOrDeleted()
    {
        const Installation changing;
        DM->AdsConnection.ConnectPath = changing.folder();
        DM->tblLeitura.open();
        // Windows allows neither while the files are open, which is as harmless.
        changing.makeTable(anotherText());
        QFile::remove(changing.file("vd.adm"));
        // The open module must go on with the old contents.
        QCOMPARE(found(*MontaSqlPesq("mundo", ">", false)), QStringList{"Jo 3,1"});
        // The new text has no Gn 1,2, so finding it proves that the old file is still being read.
        QVERIFY(DM->tblLeitura.locate("livro;cap;vv", {1, 1, 2}));
        // Closes the files before `changing` goes out of scope and its folder with it.
        module.reset();
    }

    // Damages the database and then seals it again with its old stamp, so the seal fits and the
    // fault comes to light only when SQLite reads the pages.
    void reportsDamageThatOnlySqliteNotices()
    {
        const QString path = installation.file("vd.adt");
        const quint64 stamp = ads::SealedFile(path).stamp();
        // With 0 the database is overwritten from its very first byte; with 2 the first 8192 bytes
        // stay sound and the damage begins behind them.
        for (const int soundPages : {0, 2}) {
            // Takes off the 16 bytes of the seal, which seal() adds again below.
            QByteArray bytes = readFile(path).chopped(16);
            std::fill(bytes.begin() + soundPages * 4096, bytes.end(), 'x');
            const Tampering damage(path, bytes);
            ads::seal(path, stamp);
            reconnect();
            QCOMPARE(failureOf([] { found("select * from vd"); }), damaged("vd.adt"));
        }
    }

    // Each file is spoilt in an installation of its own, and the message must name that file, so
    // the user can tell which one is at fault.
    void namesAnUnusableLibraryOrSettingsFile()
    {
        for (const QString name : {"ace32.dll", "adslocal.cfg", "adsloc32.dll"}) {
            const Installation broken;
            writeFile(broken.file(name), "rubbish");
            DM->AdsConnection.ConnectPath = broken.folder();
            QVERIFY2(failureOf([] { DM->tblLeitura.open(); }).contains(name), qPrintable(name));
        }
    }
};

QTEST_GUILESS_MAIN(EngineTests)
#include "engine.moc"
