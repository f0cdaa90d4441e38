/*
 * Prepares the folder in which the tests run the program: copies of the engine's files beside a
 * table that the mkverses tool makes from generated verses. text() generates these once and keeps
 * them both as lines for the tool and by reference for lookup, so the stored and the expected text
 * have one source. When the table cannot be made, the constructor ends the process, whereas
 * makeTable() hands the complaint to its caller.
 */
#include "fixture.h"

#include <QProcess>

namespace {

// The keys must be spelt as text() composes its references, since one that matches nothing is
// silently left out. The verse in Sl 119 runs to 11,904 characters: 700 times 17, and 4 more.
const QHash<QString, QString> oddVerses{
    {"Gn 2,1", "As luzes vêm da LUZ, e a luz de Deus."},
    {"Gn 2,2", "Dá-lhe o pão e um copo d'água?"},
    {"Gn 2,3", "Um <b>Coração</b> &amp; uma\u00A0alma “só”."},
    {"Ex 3,1", "E falou o SENHOR a Moisés, dizendo:"},
    {"Ex 3,2", "E falou o SENHOR a Moisés, dizendo:"},
    {"Jó 3,1", "Luz! Œuvre, ÿ, š."},
    {"Jó 3,2", "Pediu (luz) e \"luz\" e meia-luz"},
    {"Jó 3,3", "luz"},
    {"Sl 119,1", QString("Palavra comprida ").repeated(700) + "fim."},
    {"Eclo 1,2", "[]"},
    {"Eclo 1,3", "[]"},
    {"Jo 3,1", "Veio ao mundo a luz"},
    {"Jo 3,2", "De todo o coração."},
    {"Ap 22,3", "CORAÇÃO, amém."},
};

struct Text {
    QStringList lines;
    QHash<QString, QString> byReference;
};

const Text& text()
{
    // Made on the first call and shared by all later ones.
    static const Text made = [] {
        Text all;
        for (Chapter chapter = firstChapter; chapter <= lastChapter; chapter = chapterAfter(chapter)) {
            for (int verse = 1; verse <= 3; ++verse) {
                const QString reference =
                    QString("%1 %2,%3").arg(Livros[chapter.book].Sigla).arg(chapter.number).arg(verse);
                const QString words = oddVerses.value(reference, plainVerse(chapter.book, chapter.number, verse));
                all.lines.append(QString("%1\t%2\t%3\t").arg(chapter.book).arg(chapter.number).arg(verse) + words);
                all.byReference.insert(reference, words);
            }
        }
        return all;
    }();
    return made;
}

} // namespace

QStringList fixtureLines()
{
    return text().lines;
}

QString plainVerse(int book, int chapter, int verse)
{
    return QString("Texto de %1/%2/%3.").arg(book).arg(chapter).arg(verse);
}

QString fixtureVerse(const QString& reference)
{
    // An unknown reference gives an empty text.
    return text().byReference.value(reference);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The Xs are replaced to make the name unique, and the folder is deleted with the object. Ł and α
// lie outside Windows-1252.
Installation::Installation() : folder_(QDir::temp().filePath("Bíblia Łα %#-XXXXXX"))
{
    for (const QString name : {"ace32.dll", "adsloc32.dll", "adslocal.cfg", "ansi.chr", "extend.chr", "veridan.chm"})
        writeFile(file(name), readFile(PROGRAM_DIR "/" + name));
    if (const QString complaint = makeTable(fixtureLines()); !complaint.isEmpty())
        qFatal("%s", qPrintable(complaint));
}

QString Installation::makeTable(const QStringList& lines) const
{
    const QTemporaryDir scratch;
    writeFile(scratch.filePath("verses.tsv"), (lines.join('\n') + '\n').toUtf8());
    QProcess tool;
    // The tool runs inside the installation, so "." names the target and the folder's unusual name
    // stays out of the arguments.
    tool.setWorkingDirectory(folder());
    tool.start(MKVERSES, {scratch.filePath("verses.tsv"), "."});
    const bool succeeded =
        tool.waitForFinished(-1) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    // The prefix keeps the complaint from being empty when the tool wrote nothing, for instance
    // because it could not be started.
    return succeeded ? QString() : "failed: " + QString::fromUtf8(tool.readAllStandardError());
}
