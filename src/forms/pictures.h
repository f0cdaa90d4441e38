#pragma once

#include <QLabel>

/// Makes the forms' pictures available and gives the application its icon. Call it before the first form is built.
void loadPictures();

/// Fills a label with one of the pictures, in the resolution that suits the screen.
void showPicture(QLabel& label, const QString& fileName);
