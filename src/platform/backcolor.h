#pragma once
// The background colour of a screen button, set and read as the screens give it (0x00BBGGRR).
// Screens decide what is selected by reading these colours back, so the value set is kept on
// the button as well as painted.
#include <QtGlobal>

class QAbstractButton;

void setBackColor(QAbstractButton* button, quint32 bbggrr);
// The colour last set; 0 for a button never painted.
quint32 backColor(const QAbstractButton* button);
