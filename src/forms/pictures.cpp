/*
 * Registers the compiled-in pictures and renders them at a label's size and pixel ratio;
 * loadPictures must run first.
 */
#include "pictures.h"

#include <QApplication>
#include <QIcon>

void loadPictures()
{
    Q_INIT_RESOURCE(pictures);
    QApplication::setWindowIcon(QIcon(":/pictures/icon.png"));
}

void showPicture(QLabel& label, const QString& fileName)
{
    label.setPixmap(QIcon(":/pictures/" + fileName).pixmap(label.size(), label.devicePixelRatio()));
}
