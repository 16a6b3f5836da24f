#pragma once
// What the message, exit and confirmation dialogs have in common: a client area of a fixed
// width on a plain background, no window buttons, a place taken from the work-order board's
// size, a place above every other window until the dialog closes, and the message label
// `Lb_msg`, whose text stays readable: a message too long for the label at a readable size
// makes the label, and the dialog with it, taller, up to the screen's height.
#include <QFont>
#include <QRect>
#include <QSize>
#include <QWidget>

class QLabel;
class QShowEvent;

class TopmostDialog : public QWidget {
    Q_OBJECT
protected:
    // boardFraction: the dialog's left and top are this fraction of the board's width and
    // height. Reading the board's size loads the board (as the navigator knows it) when it is
    // not loaded.
    TopmostDialog(QSize clientTwips, quint32 backgroundBbggrr, double boardFraction);

    // The message label: "굴림" 18 point bold on blue, at rectTwips.
    QLabel* messageLabel(const QRect& rectTwips, const QString& text);

    // Shown with its message as it is then: the dialog takes the height the message needs.
    void showEvent(QShowEvent* event) override;

private:
    void growToMessage();

    QLabel* message_ = nullptr;
    QFont messageFont_;
    int grown_ = 0;  // pixels added below the label's designed bottom
};
