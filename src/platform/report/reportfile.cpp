// A saved report is a signature, the SHA-256 of the rest, and the pages one after another in QDataStream's encoding.

#include "reportfile.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QSaveFile>

namespace report {
namespace {

constexpr QByteArrayView signature = "Orvalen report 1\n";
// Fixed for writing and reading alike, so that a saved report does not depend on the Qt version in
// use.
constexpr auto encoding = QDataStream::Qt_6_0;
constexpr auto hashKind = QCryptographicHash::Sha256;

// Only builds the exception; throwing it is left to the caller.
std::runtime_error failure(const QString& text, const QString& path)
{
    return std::runtime_error(text.arg(QDir::toNativeSeparators(path)).toStdString());
}

void writePage(QDataStream& stream, const Page& page)
{
    // The counts go first, in a fixed width, because readPage() needs them to know where texts
    // end, rules end and the next page begins.
    stream << quint32(page.texts.size()) << quint32(page.rules.size());
    for (const Page::Text& text : page.texts)
        stream << text.origin << text.text << text.bold;
    for (const Page::Rule& rule : page.rules)
        stream << rule.line << rule.dashDot;
}

/// Trusts no count and no position: the stream's status tells whether the page is sound.
Page readPage(QDataStream& stream)
{
    const auto sound = [&stream] { return stream.status() == QDataStream::Ok; };
    const auto requireOnPaper = [&stream](QPointF point) {
        // Written as a negated "inside", so that a coordinate that is not a number fails as well:
        // each comparison with it is false.
        if (!(point.x() >= 0 && point.x() <= paperSize.width() && point.y() >= 0 && point.y() <= paperSize.height()))
            stream.setStatus(QDataStream::ReadCorruptData);
    };

    Page page;
    quint32 texts = 0;
    quint32 rules = 0;
    stream >> texts >> rules;
    // Entries are added one by one instead of reserving by the count. A count far too large
    // therefore ends at the first read that fails. The entry half read by then is of no matter, as
    // loadReport() throws the pages away.
    for (; texts > 0 && sound(); --texts) {
        Page::Text& text = page.texts.emplaceBack();
        stream >> text.origin >> text.text >> text.bold;
        requireOnPaper(text.origin);
    }
    for (; rules > 0 && sound(); --rules) {
        Page::Rule& rule = page.rules.emplaceBack();
        stream >> rule.line >> rule.dashDot;
        requireOnPaper(rule.line.p1());
        requireOnPaper(rule.line.p2());
    }
    return page;
}

} // namespace

void saveReport(const QString& path, const QList<Page>& pages)
{
    // Collected in memory first, because the hash stands before the pages in the file.
    QByteArray body;
    QDataStream stream(&body, QIODevice::WriteOnly);
    stream.setVersion(encoding);
    for (const Page& page : pages)
        writePage(stream, page);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw cannotWrite(path);
    file.write(signature.toByteArray() + QCryptographicHash::hash(body, hashKind));
    file.write(body);
    // Also reports a failure of the writes above, whose results are not looked at.
    if (!file.commit())
        throw cannotWrite(path);
}

QList<Page> loadReport(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw failure("Não foi possível abrir o arquivo %1.", path);
    // A file shorter than the signature yields fewer bytes and ends here as well.
    if (file.read(signature.size()) != signature)
        throw failure("O arquivo %1 não é um relatório salvo por este programa.", path);

    const QByteArray hash = file.read(QCryptographicHash::hashLength(hashKind));
    const QByteArray body = file.readAll();
    QDataStream stream(body);
    stream.setVersion(encoding);
    // An empty body could carry a matching hash, yet it would give no page, and the preview shows
    // the first one right after loading.
    if (body.isEmpty() || hash != QCryptographicHash::hash(body, hashKind))
        stream.setStatus(QDataStream::ReadCorruptData);

    QList<Page> pages;
    // No number of pages is stored, so reading goes on to the end of the data. Surplus bytes are
    // taken for another page and have to pass the same checks.
    while (stream.status() == QDataStream::Ok && !stream.atEnd())
        pages.append(readPage(stream));
    if (stream.status() != QDataStream::Ok)
        throw failure("O relatório salvo em %1 está danificado.", path);
    return pages;
}

// Shared with the PDF output, so that both report a failed write in the same words.
std::runtime_error cannotWrite(const QString& path)
{
    return failure("Não foi possível gravar o arquivo %1. Escolha outra pasta ou outro nome.", path);
}

} // namespace report
