#pragma once
// What the message, exit and confirmation dialogs have in common: a fixed client area on a
// plain background, no window buttons, a place taken from the work-order board's size, a place
// above every other window until the dialog closes, and the message label `Lb_msg`.
#include <QRect>
#include <QSize>
#include <QWidget>

class QLabel;

class TopmostDialog : public QWidget {
    Q_OBJECT
protected:
    // boardFraction: the dialog's left and top are this fraction of the board's width and
    // height. Reading the board's size loads the board (as the navigator knows it) when it is
    // not loaded.
    TopmostDialog(QSize clientTwips, quint32 backgroundBbggrr, double boardFraction);

    // The message label: "굴림" 18 point bold on blue, at rectTwips.
    QLabel* messageLabel(const QRect& rectTwips, const QString& text);
};
