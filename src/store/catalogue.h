#pragma once

// The 73 books, and the rules that tie books, verse numbers and testaments together.

#include <QStringList>

enum class Testament { Old, New };

inline constexpr int bookCount = 73;
inline constexpr int firstNewTestamentBook = 47;

// Values of the field `cod`. A translation with fewer verses leaves a gap before each testament's last verse.
inline constexpr int firstVerse = 1;
inline constexpr int lastOldTestamentVerse = 27824;
inline constexpr int lastVerse = 35773;

constexpr Testament testamentOfVerse(int cod)
{
    return cod <= lastOldTestamentVerse ? Testament::Old : Testament::New;
}

constexpr int firstBookOf(Testament testament)
{
    return testament == Testament::Old ? 1 : firstNewTestamentBook;
}

struct TLivro {
    QStringView Sigla;
    quint8 QtdCaps;
    QStringView name;
};

struct Catalogue {
    /// A book by its number, from 1. Any other number throws.
    const TLivro& operator[](int book) const;
};

inline constexpr Catalogue Livros;

/// A testament's books in order, each as "Gênesis (Gn)".
QStringList bookNames(Testament testament);

struct Chapter {
    int book = 0;
    int number = 0;

    auto operator<=>(const Chapter&) const = default;
};

inline constexpr Chapter firstChapter{1, 1};
inline constexpr Chapter lastChapter{bookCount, 22};

/// The neighbouring chapters, across books and testaments.
Chapter chapterBefore(Chapter chapter);
Chapter chapterAfter(Chapter chapter);
