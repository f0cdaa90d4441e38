#pragma once

#include "catalogue.h"

#include <QTemporaryDir>

/// A small Bible as mkverses reads it: every chapter with three verses, each of which reads plainVerse() unless it
/// is one of the few odd ones listed in fixture.cpp. The tests therefore do not depend on the text that was built in.
QStringList fixtureLines();

/// "Texto de 1/2/3.": a text that tells where it belongs.
QString plainVerse(int book, int chapter, int verse);
/// The fixture's text for a reference such as "Gn 1,1".
QString fixtureVerse(const QString& reference);

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);

/// The text of what `action` throws; empty when it throws nothing.
template <class Action>
QString failureOf(Action action)
{
    try {
        action();
        return {};
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
}

/// A program folder with the real engine and the fixture's table, under a name with a blank and accents.
class Installation {
public:
    Installation();

    QString folder() const { return folder_.path() + '/'; }
    QString file(const QString& name) const { return folder_.filePath(name); }

    /// Runs mkverses. Returns its complaint, or an empty text when it succeeded.
    QString makeTable(const QStringList& lines) const;

private:
    QTemporaryDir folder_;
};

/// Replaces a file's contents while it lives.
class Tampering {
public:
    Tampering(QString path, const QByteArray& bytes) : path_(std::move(path)), sound_(readFile(path_))
    {
        writeFile(path_, bytes);
    }
    ~Tampering() { writeFile(path_, sound_); }
    Q_DISABLE_COPY_MOVE(Tampering)

private:
    QString path_;
    QByteArray sound_;
};
