#pragma once

#include <QMessageBox>

/// Shows a plain text over the active window, and returns the button chosen. The default is Yes or OK.
QMessageBox::StandardButton messageBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
                                       QMessageBox::StandardButtons buttons = QMessageBox::Ok);

/// A plain message under the application's title.
void showMessage(const QString& text);

/// The application's error box.
void showError(const std::exception& error);
