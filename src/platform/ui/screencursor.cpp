/*
 * Keeps an override cursor on Qt's stack for the object's lifetime, and a table of numbered
 * cursors to choose from.
 */
#include "screencursor.h"

#include <QCursor>
#include <QGuiApplication>

#include <map>

namespace {

std::map<int, std::unique_ptr<os::Cursor>> installed;

} // namespace

ScreenCursor::ScreenCursor(Qt::CursorShape shape)
{
    QGuiApplication::setOverrideCursor(shape);
}

// A Qt shape is pushed first in either case, so the destructor has its own entry to pop.
ScreenCursor::ScreenCursor(int number) : ScreenCursor(installed[number] ? Qt::WaitCursor : Qt::ArrowCursor)
{
    if (installed[number])
        installed[number]->replaceOverrideCursor();
}

ScreenCursor::~ScreenCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

void ScreenCursor::install(int number, std::unique_ptr<os::Cursor> cursor)
{
    installed[number] = std::move(cursor);
}
