/*
 * Holds the fixed table of books and derives the name lists and the neighbouring chapters from it.
 * Lookups go through Livros[], which takes book numbers from 1 and checks them before it touches
 * the zero-based array. Stepping between chapters crosses from book to book by itself, but the
 * caller has to stop at firstChapter and lastChapter.
 */
#include "catalogue.h"

#include <array>
#include <stdexcept>

namespace {

// A row's position is its book number less one: Gn is book 1, Ml 46 and Mt 47. Inserting or moving
// a row would break firstNewTestamentBook and the references built from the stored field `livro`.
constexpr std::array<TLivro, bookCount> books{{
    {u"Gn", 50, u"Gênesis"},
    {u"Ex", 40, u"Êxodo"},
    {u"Lv", 27, u"Levítico"},
    {u"Nm", 36, u"Números"},
    {u"Dt", 34, u"Deuteronômio"},
    {u"Js", 24, u"Josué"},
    {u"Jz", 21, u"Juízes"},
    {u"Rt", 4, u"Rute"},
    {u"1Sm", 31, u"I Samuel"},
    {u"2Sm", 24, u"II Samuel"},
    {u"1Rs", 22, u"I Reis"},
    {u"2Rs", 25, u"II Reis"},
    {u"1Cr", 29, u"I Crônicas"},
    {u"2Cr", 36, u"II Crônicas"},
    {u"Esd", 10, u"Esdras"},
    {u"Ne", 13, u"Neemias"},
    {u"Tb", 14, u"Tobias"},
    {u"Jt", 16, u"Judite"},
    {u"Est", 16, u"Ester"},
    {u"1Mc", 16, u"I Macabeus"},
    {u"2Mc", 15, u"II Macabeus"},
    {u"Jó", 42, u"Jó "}, // The blank is part of the name, in the lists and in full references.
    {u"Sl", 150, u"Salmos"},
    {u"Pr", 31, u"Provérbios"},
    {u"Ecl", 12, u"Eclesiastes"},
    {u"Ct", 8, u"Cântico dos Cânticos"},
    {u"Sb", 19, u"Sabedoria"},
    {u"Eclo", 51, u"Eclesiástico"},
    {u"Is", 66, u"Isaías"},
    {u"Jr", 52, u"Jeremias"},
    {u"Lm", 5, u"Lamentações"},
    {u"Br", 6, u"Baruc"},
    {u"Ez", 48, u"Ezequiel"},
    {u"Dn", 14, u"Daniel"},
    {u"Os", 14, u"Oséias"},
    {u"Jl", 4, u"Joel"},
    {u"Am", 9, u"Amós"},
    {u"Ab", 1, u"Abdias"},
    {u"Jn", 4, u"Jonas"},
    {u"Mq", 7, u"Miquéias"},
    {u"Na", 3, u"Naum"},
    {u"Hab", 3, u"Habacuc"},
    {u"Sf", 3, u"Sofonias"},
    {u"Ag", 2, u"Ageu"},
    {u"Zc", 14, u"Zacarias"},
    {u"Ml", 3, u"Malaquias"},
    {u"Mt", 28, u"Evangelho segundo São Mateus"},
    {u"Mc", 16, u"Evangelho segundo São Marcos"},
    {u"Lc", 24, u"Evangelho segundo São Lucas"},
    {u"Jo", 21, u"Evangelho segundo São João"},
    {u"At", 28, u"Atos dos Apóstolos"},
    {u"Rm", 16, u"Romanos"},
    {u"1Cor", 16, u"I aos Coríntios"},
    {u"2Cor", 13, u"II aos Coríntios"},
    {u"Gl", 6, u"Gálatas"},
    {u"Ef", 6, u"Efésios"},
    {u"Fl", 4, u"Filipenses"},
    {u"Cl", 4, u"Colossenses"},
    {u"1Ts", 5, u"I aos Tessalonicenses"},
    {u"2Ts", 3, u"II aos Tessalonicenses"},
    {u"1Tm", 6, u"I a Timóteo"},
    {u"2Tm", 4, u"II a Timóteo"},
    {u"Tt", 3, u"Tito"},
    {u"Fm", 1, u"Filemon"},
    {u"Hb", 13, u"Hebreus"},
    {u"Tg", 5, u"Epístola de São Tiago"},
    {u"1Pd", 5, u"I Epístola de São Pedro"},
    {u"2Pd", 3, u"II Epístola de São Pedro"},
    {u"1Jo", 5, u"I Epístola de São João"},
    {u"2Jo", 1, u"II Epístola de São João"},
    {u"3Jo", 1, u"III Epístola de São João"},
    {u"Jd", 1, u"Epístola de São Judas"},
    {u"Ap", 22, u"Apocalipse"},
}};

} // namespace

const TLivro& Catalogue::operator[](int book) const
{
    if (book < 1 || book > bookCount)
        throw std::out_of_range("Não existe o livro " + std::to_string(book) + '.');
    return books[book - 1];
}

QStringList bookNames(Testament testament)
{
    // The Old Testament ends just before the New one begins, at 47 - 1 = 46.
    const int last = testament == Testament::Old ? firstNewTestamentBook - 1 : bookCount;
    QStringList names;
    for (int book = firstBookOf(testament); book <= last; ++book)
        names.append(QString("%1 (%2)").arg(Livros[book].name, Livros[book].Sigla));
    return names;
}

Chapter chapterBefore(Chapter chapter)
{
    if (chapter.number > 1)
        return {chapter.book, chapter.number - 1};
    // From Mt 1, {47, 1}, this gives Malachi's last chapter, {46, 3}. Nothing comes before
    // firstChapter: there the lookup of book 0 throws.
    return {chapter.book - 1, Livros[chapter.book - 1].QtdCaps};
}

Chapter chapterAfter(Chapter chapter)
{
    if (chapter.number < Livros[chapter.book].QtdCaps)
        return {chapter.book, chapter.number + 1};
    // From {46, 3} this gives {47, 1}. The new book is not looked up, so lastChapter, {73, 22},
    // would give {74, 1} without an error; compare with lastChapter before calling.
    return {chapter.book + 1, 1};
}
