#include "platform/backcolor.h"

#include "platform/vbcolor.h"

#include <QAbstractButton>
#include <QVariant>

namespace {
const char* const kProperty = "BackColor";
}

void setBackColor(QAbstractButton* button, quint32 bbggrr) {
    button->setProperty(kProperty, bbggrr);
    button->setStyleSheet(QStringLiteral("QAbstractButton { background-color: %1; color: black; border: 2px outset "
                                         "#a0a0a0; border-radius: 6px; }"
                                         "QAbstractButton:pressed { border-style: inset; }")
                              .arg(vb::color(bbggrr).name()));
}

quint32 backColor(const QAbstractButton* button) { return button->property(kProperty).value<quint32>(); }
