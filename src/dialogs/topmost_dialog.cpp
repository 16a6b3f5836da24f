#include "dialogs/topmost_dialog.h"

#include "dialogs/fill_color.h"
#include "dialogs/look.h"
#include "platform/navigator.h"
#include "platform/text_fit.h"
#include "platform/vbcolor.h"

#include <QLabel>
#include <QScreen>
#include <QtMath>

#include <algorithm>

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
    messageFont_ = look::gulim(18);
    label->setFont(messageFont_);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFillColor(label, look::kBlue);
    message_ = label;
    return label;
}

void TopmostDialog::showEvent(QShowEvent* event) {
    growToMessage();
    QWidget::showEvent(event);
}

void TopmostDialog::growToMessage() {
    if (!message_) return;
    // The label shrinks its text down to the readable size (text_fit.h); what the text needs
    // beyond the label's designed height at that size is added below it.
    const QFont smallest = textfit::readable(messageFont_);
    const textfit::Room room = textfit::roomOf(message_, smallest);
    if (room.rect.isEmpty()) return;
    const int designedRoom = room.rect.height() - grown_;
    const int designedBottom = message_->geometry().bottom() - grown_;
    int growth = std::max(0, textfit::needed(message_->text(), smallest, room).height() - designedRoom);
    const QScreen* screen = this->screen();
    // No taller than the screen, so that its buttons stay within reach: a message longer than
    // that shrinks below the readable size instead.
    if (screen) growth = std::min(growth, std::max(0, screen->availableGeometry().height() - (height() - grown_)));
    const int change = growth - grown_;
    if (change == 0) return;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != message_ && child->y() > designedBottom) child->move(child->x(), child->y() + change);
    message_->resize(message_->width(), message_->height() + change);
    setFixedHeight(height() + change);
    grown_ = growth;
    // A taller dialog stays whole on the screen.
    if (screen) move(look::wholeWithin(QRect(pos(), size()), screen->availableGeometry()));
}
