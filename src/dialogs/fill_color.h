#pragma once
// The fill colour of a window, a shape or a label (a keypad, the connection lamp, the mold shot
// count), set and read as the screens give colours (0x00BBGGRR).
#include <QtGlobal>

class QWidget;

void setFillColor(QWidget* widget, quint32 bbggrr);
quint32 fillColor(const QWidget* widget);
