// Makes the verse table from a UTF-8 text of one verse a line: book, chapter, verse and text, separated by tabs.

#include "catalogue.h"
#include "tablewriter.h"
#include "tool.h"
#include "windows1252.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>

namespace {

// A number of 0 means that no verse has been read yet; parse() accepts numbers from 1 only.
struct Verse {
    Chapter chapter;
    int number = 0;
    QString text;
};

// readRecords() catches this and puts the path and line number before the complaint.
[[noreturn]] void refuse(const QString& complaint)
{
    throw std::runtime_error(complaint.toStdString());
}

// The complaint is built before the call even when the condition holds, so its expression must be
// valid in both cases.
void require(bool condition, const QString& complaint)
{
    if (!condition)
        refuse(complaint);
}

QString missing(Chapter chapter)
{
    return QString("the text lacks chapter %1 of book %2").arg(chapter.number).arg(chapter.book);
}

QString tooManyVerses()
{
    const QLocale english(QLocale::English);
    // Verse numbers run on from one testament to the next, so the New Testament's share is the
    // difference.
    return QString("more verses than fit: the limits are %1 in the Old Testament and %2 in the New")
        .arg(english.toString(lastOldTestamentVerse), english.toString(lastVerse - lastOldTestamentVerse));
}

void checkCharacters(const QString& text)
{
    for (const char32_t code : text.toUcs4()) {
        // The test for surrogates comes before encode(), because only a code that needs none fits
        // into a single QChar.
        if (QChar::category(code) == QChar::Other_Control || QChar::requiresSurrogates(code) ||
            !windows1252::encode(QChar(code))) {
            // By its number, for an editor may show nothing in its place.
            refuse(QString::asprintf("U+%04X is not a printable character of Windows-1252", uint(code)) +
                   (code == QChar::ReplacementCharacter ? ", or the line is not UTF-8" : ""));
        }
    }
}

Verse parse(const QString& line)
{
    // Numbers run from 1 to 999 without leading zeros, so toInt() cannot fail. A line still ends
    // in its line feed here: "$" matches before it, and the last group leaves it out.
    static const QRegularExpression form(R"(^([1-9]\d{0,2})\t([1-9]\d{0,2})\t([1-9]\d{0,2})\t([^\t\n]+)$)");
    const QRegularExpressionMatch parts = form.match(line);
    require(parts.hasMatch() && !parts.captured(4).trimmed().isEmpty(),
            "malformed line: expected book, chapter, verse and text, separated by tabs");

    Verse verse{{parts.captured(1).toInt(), parts.captured(2).toInt()}, parts.captured(3).toInt(), parts.captured(4)};
    // The book is checked first because it serves as the index into Livros.
    require(verse.chapter.book <= bookCount && verse.chapter.number <= Livros[verse.chapter.book].QtdCaps,
            "the catalogue has no such chapter");
    checkCharacters(verse.text);
    return verse;
}

// Within a chapter, verse numbers may skip, as from 1 to 3, but not repeat or fall. Chapters must
// follow one another without a gap, and each must start at verse 1.
void checkOrder(const Verse& previous, const Verse& verse)
{
    if (verse.chapter == previous.chapter) {
        require(verse.number != previous.number, "repeated verse");
        require(verse.number > previous.number, "wrong order of verses");
        return;
    }
    require(verse.chapter > previous.chapter, "wrong order of chapters");
    const Chapter expected = previous.number == 0 ? firstChapter : chapterAfter(previous.chapter);
    require(verse.chapter == expected, missing(expected));
    require(verse.number == 1, "the chapter does not begin with verse 1");
}

/// Collects the records. Each testament is numbered upwards from its first number, and its last verse takes its
/// last number, so the testament's bounds hold however many verses the translation has.
class Numbering {
public:
    void add(const Verse& verse)
    {
        checkOrder(previous_, verse);
        // checkOrder() has passed by now, so the Old Testament is complete and there is a last
        // record to renumber.
        if (verse.chapter == Chapter{firstNewTestamentBook, 1} && verse.number == 1) {
            closeTestament();
            limit_ = lastVerse;
        }
        // Counting comes before the test, so the limit itself is still a valid number.
        if (++cod_ > limit_)
            refuse(tooManyVerses());
        // The order is that of the table's columns in main(): key, the three fields, then the
        // memo.
        records_.append({QString::number(cod_), QString::number(verse.chapter.book),
                         QString::number(verse.chapter.number), QString::number(verse.number), verse.text});
        previous_ = verse;
    }

    QList<QStringList> finish()
    {
        // A text that stops early is refused with the chapter that should have come next, or the
        // first one when there are no records.
        require(previous_.chapter == lastChapter,
                missing(records_.isEmpty() ? firstChapter : chapterAfter(previous_.chapter)));
        closeTestament();
        return records_;
    }

private:
    // Were the limit 100 and only 90 verses read, the ninetieth would change from 90 to 100 and
    // the next testament would start at 101. It needs at least one record.
    void closeTestament()
    {
        cod_ = limit_;
        records_.last().first() = QString::number(cod_);
    }

    QList<QStringList> records_;
    Verse previous_;
    // One below the first number, as add() counts up before it uses the value.
    int cod_ = firstVerse - 1;
    int limit_ = lastOldTestamentVerse;
};

/// Without a byte order mark, and without blank lines at the end.
QStringList readLines(const QString& path)
{
    QFile file(path);
    require(file.open(QIODevice::ReadOnly | QIODevice::Text), "cannot read " + path);
    QStringList lines;
    while (!file.atEnd())
        lines.append(QString::fromUtf8(file.readLine()));
    // Only blank lines at the end are dropped. One between verses stays, and parse() refuses it as
    // malformed.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    if (!lines.isEmpty() && lines.first().startsWith(QChar::ByteOrderMark))
        lines.first().remove(0, 1);
    return lines;
}

QList<QStringList> readRecords(const QString& path)
{
    const QStringList lines = readLines(path);
    Numbering numbering;
    int line = 0;
    try {
        for (const QString& text : lines) {
            // Counted before parsing, so a complaint names the line at fault, from 1 upwards. A
            // complaint from finish() names the last line.
            ++line;
            numbering.add(parse(text));
        }
        return numbering.finish();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(path.toStdString() + ", line " + std::to_string(line) + ": " + error.what());
    }
}

} // namespace

int main(int argc, char** argv)
{
    return runTool(argc, argv, {"SOURCE.tsv", "FOLDER"}, [](const QStringList& arguments) {
        const ads::TableDefinition table{
            .name = "vd",
            .key = "cod",
            .fields = {"livro", "cap", "vv"},
            .memo = "verso",
            .indexes = {{"INDX_COD", {"cod"}, true}, {"INDX_LIVRO", {"livro", "cap", "vv"}}},
        };
        // The whole text is read and checked before writeTable() is entered, so a refused text
        // never reaches the table.
        ads::writeTable(arguments[1], table, readRecords(arguments[0]));
    });
}
