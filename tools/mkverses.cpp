// Makes the verse table from a UTF-8 text of one verse a line: book, chapter, verse and text, separated by tabs.

#include "catalogue.h"
#include "tablewriter.h"
#include "tool.h"
#include "windows1252.h"

#include <QFile>
#include <QRegularExpression>

namespace {

struct Verse {
    Chapter chapter;
    int number = 0;
    QString text;
};

void require(bool condition, const QString& complaint)
{
    if (!condition)
        throw std::runtime_error(complaint.toStdString());
}

QString missing(Chapter chapter)
{
    return QString("the text lacks chapter %1 of book %2").arg(chapter.number).arg(chapter.book);
}

Verse parse(const QString& line)
{
    static const QRegularExpression form(R"(^([1-9]\d{0,2})\t([1-9]\d{0,2})\t([1-9]\d{0,2})\t([^\x00-\x1F\x7F]+)$)");
    const QRegularExpressionMatch parts = form.match(line);
    require(parts.hasMatch() && !parts.captured(4).trimmed().isEmpty(),
            "malformed line: expected book, chapter, verse and text, separated by tabs");

    Verse verse{{parts.captured(1).toInt(), parts.captured(2).toInt()}, parts.captured(3).toInt(), parts.captured(4)};
    require(verse.chapter.book <= bookCount && verse.chapter.number <= Livros[verse.chapter.book].QtdCaps,
            "the catalogue has no such chapter");
    require(std::all_of(verse.text.cbegin(), verse.text.cend(), windows1252::encode),
            "a character is outside Windows-1252, or the line is not UTF-8");
    return verse;
}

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
        if (verse.chapter == Chapter{firstNewTestamentBook, 1} && verse.number == 1) {
            closeTestament();
            limit_ = lastVerse;
        }
        require(++cod_ <= limit_, "more verses than the testament has numbers");
        records_.append({QString::number(cod_), QString::number(verse.chapter.book),
                         QString::number(verse.chapter.number), QString::number(verse.number), verse.text});
        previous_ = verse;
    }

    QList<QStringList> finish()
    {
        require(previous_.chapter == lastChapter,
                missing(records_.isEmpty() ? firstChapter : chapterAfter(previous_.chapter)));
        closeTestament();
        return records_;
    }

private:
    void closeTestament()
    {
        cod_ = limit_;
        records_.last().first() = QString::number(cod_);
    }

    QList<QStringList> records_;
    Verse previous_;
    int cod_ = firstVerse - 1;
    int limit_ = lastOldTestamentVerse;
};

QList<QStringList> readRecords(const QString& path)
{
    QFile file(path);
    require(file.open(QIODevice::ReadOnly | QIODevice::Text), "cannot read " + path);
    Numbering numbering;
    int line = 0;
    try {
        while (!file.atEnd()) {
            ++line;
            QString text = QString::fromUtf8(file.readLine());
            if (line == 1 && text.startsWith(QChar::ByteOrderMark))
                text.remove(0, 1);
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
        ads::writeTable(arguments[1], table, readRecords(arguments[0]));
    });
}
