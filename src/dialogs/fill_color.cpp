#include "dialogs/fill_color.h"

#include "platform/vbcolor.h"

#include <QPalette>
#include <QWidget>

void setFillColor(QWidget* widget, quint32 bbggrr) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, vb::color(bbggrr));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

quint32 fillColor(const QWidget* widget) { return vb::fromColor(widget->palette().color(QPalette::Window)); }
