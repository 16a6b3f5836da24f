#include "dialogs/topmost_dialog.h"

#include "dialogs/look.h"
#include "platform/navigator.h"
#include "platform/vbcolor.h"

#include <QLabel>
#include <QPalette>
#include <QtMath>

namespace {
constexpr quint32 kLabelBlue = 0xE39613;  // RGB 19, 150, 227

void paint(QWidget* widget, quint32 bbggrr) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, vb::color(bbggrr));
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}
}  // namespace

TopmostDialog::TopmostDialog(QSize clientTwips, quint32 backgroundBbggrr, double boardFraction)
    : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setFixedSize(vb::px(clientTwips.width()), vb::px(clientTwips.height()));
    paint(this, backgroundBbggrr);

    // The work-order board is the reference, loaded when it is not; a program without a board
    // leaves the place to the window system.
    if (const QWidget* board = navigation::screen(navigation::Screen::Board))
        move(qRound(board->width() * boardFraction), qRound(board->height() * boardFraction));
}

QLabel* TopmostDialog::messageLabel(const QRect& rectTwips, const QString& text) {
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("Lb_msg"));
    label->setGeometry(look::twips(rectTwips));
    label->setFont(look::gulim(18));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    paint(label, kLabelBlue);
    return label;
}
