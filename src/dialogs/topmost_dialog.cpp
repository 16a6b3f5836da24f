#include "dialogs/topmost_dialog.h"

#include "dialogs/fill_color.h"
#include "dialogs/look.h"
#include "platform/navigator.h"
#include "platform/vbcolor.h"

#include <QLabel>
#include <QtMath>

TopmostDialog::TopmostDialog(QSize clientTwips, quint32 backgroundBbggrr, double boardFraction)
    : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setFixedSize(vb::px(clientTwips.width()), vb::px(clientTwips.height()));
    setFillColor(this, backgroundBbggrr);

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
    setFillColor(label, look::kBlue);
    return label;
}
