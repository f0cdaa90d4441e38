/*
 * Feeds the table maker faulty verse lists and checks that each is refused with the expected
 * complaint while the existing table stays as it was, then that a sound list replaces it. Qt Test
 * calls the function ending in _data to collect the rows, then runs the test once for each. The
 * tests share one installation, so damage done by one row would be carried into the later ones.
 */
#include "fixture.h"

#include <QTest>

class MkversesTests : public QObject {
    Q_OBJECT

    Installation installation;

private slots:
    void refusesABadTextAndKeepsTheTable_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("complaint");
        const QStringList sound = fixtureLines();
        const auto withLine = [&](int number, const QString& line) {
            QStringList lines = sound;
            lines[number - 1] = line;
            return lines;
        };
        QTest::newRow("no text") << withLine(2, "1\t1\t2") << "line 2: malformed";
        QTest::newRow("padded number") << withLine(2, "1\t01\t2\tx") << "line 2: malformed";
        QTest::newRow("fifth column") << withLine(2, "1\t1\t2\tx\ty") << "line 2: malformed";
        QTest::newRow("repeated") << withLine(3, "1\t1\t2\tx") << "line 3: repeated verse";
        // The line after the changed one is blamed: verse 9 may follow verse 1, but verse 3 may
        // not follow verse 9.
        QTest::newRow("verses out of order") << withLine(2, "1\t1\t9\tx") << "line 3: wrong order";
        QTest::newRow("chapters out of order") << withLine(7, "1\t1\t1\tx") << "line 7: wrong order";
        QTest::newRow("unknown chapter") << withLine(151, "1\t51\t1\tx") << "line 151: the catalogue has no such";
        QTest::newRow("unknown book") << withLine(2, "74\t1\t1\tx") << "line 2: the catalogue has no such";
        QTest::newRow("chapter left out") << sound.first(3) + sound.mid(6) << "line 4: the text lacks chapter 2";
        QTest::newRow("ends early") << sound.first(3999) << "line 3999: the text lacks chapter 22 of book 73";
        QTest::newRow("no verse 1") << sound.first(3) + sound.mid(4) << "line 4: the chapter does not begin";
        QTest::newRow("Greek") << withLine(5, "1\t2\t2\tλόγος") << "line 5: U+03BB is not a printable";
        QTest::newRow("invisible") << withLine(5, "1\t2\t2\tc\u009Cur") << "line 5: U+009C is not a printable";
        QTest::newRow("control") << withLine(5, "1\t2\t2\tx\ay") << "line 5: U+0007 is not a printable";
        QTest::newRow("beyond 16 bits") << withLine(5, "1\t2\t2\t\U00010041") << "line 5: U+10041 is not";
        QTest::newRow("blank line within") << withLine(2, "") << "line 2: malformed";

        QStringList crowded = sound.first(1074 * 3);
        for (Chapter chapter{47, 1}; chapter <= lastChapter; chapter = chapterAfter(chapter)) {
            for (int verse = 1; verse <= 31; ++verse)
                crowded.append(QString("%1\t%2\t%3\tx").arg(chapter.book).arg(chapter.number).arg(verse));
        }
        QTest::newRow("too many")
            << crowded
            << QString("line %1: more verses than fit: the limits are 27,824 in the Old Testament and 7,949 in the New")
                   .arg(1074 * 3 + 7949 + 1);
    }

    void refusesABadTextAndKeepsTheTable()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, complaint);
        const QByteArray before = readFile(installation.file("vd.adm"));
        const QString said = installation.makeTable(lines);
        QVERIFY2(said.contains(complaint), qPrintable(said));
        QVERIFY(readFile(installation.file("vd.adm")) == before);
    }

    void replacesATableAndLeavesNothingElse()
    {
        // Blank lines are accepted at the end, though not within; an empty message means success.
        QCOMPARE(installation.makeTable(fixtureLines().replaceInStrings("Texto", "Verso") << ""
                                                                                          << " "),
                 "");
        QVERIFY(readFile(installation.file("vd.adm")).contains("Verso de 1/1/1."));
        // Hidden entries are counted too, so a temporary file left behind would show.
        QCOMPARE(QDir(installation.folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
                 9);
    }
};

QTEST_GUILESS_MAIN(MkversesTests)
#include "mkverses.moc"
