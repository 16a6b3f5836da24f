/*
 * A topmost message with a five-second countdown. A one-second timer counts Lb_Sec down and
 * answers true when it runs out, while the cancel key answers false. The timeout, the cancel key
 * and a window close all end in stop, which halts the timer and unloads the dialog.
 */
#include "offpath/countdown_dialog.h"

#include "dialogs/look.h"
#include "platform/forms.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

CountdownDialog::CountdownDialog(const QString& message, int secondsHeightTwips)
    : TopmostDialog(QSize(10950, 2220), 0xE39613, 0.25), message_(message) {
    setWindowTitle(QStringLiteral("Form1"));
    Lb_msg = messageLabel(QRect(600, 500, 8055, 1935), message_);
    // Lb_Sec shows 5 until the first tick, one second after the timer starts.
    Lb_Sec = new QLabel(QStringLiteral("5"), this);
    Lb_Sec->setObjectName(QStringLiteral("Lb_Sec"));
    Lb_Sec->setGeometry(look::twips(QRect(3120, 525, 375, secondsHeightTwips)));
    Lb_Sec->setFont(look::gulim(18));
    Lb_Sec->setStyleSheet(QStringLiteral("color: red;"));
    Command14 = look::button(this, QStringLiteral("Command14"), QStringLiteral("취소"), QRect(8400, 360, 2220, 1500),
                             look::faces::cancel());
    connect(Command14, &QPushButton::clicked, this, [this] { Command14_Click(); });

    Timer2 = new QTimer(this);
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
    Timer2->start();
}

// The ticks after 1 to 4 seconds show 4 to 1; the tick after 5 seconds shows 0 and answers.
void CountdownDialog::Timer2_Timer() {
    Lb_msg->setText(message_);
    Lb_Sec->setText(QString::number(countdown_));
    --countdown_;
    // The answer comes only once countdown_ passes below zero, so the tick that shows 0 is the
    // last.
    if (countdown_ < 0) {
        answer(true);
        stop();
    }
}

void CountdownDialog::Command14_Click() {
    answer(false);
    stop();
}

void CountdownDialog::closeEvent(QCloseEvent* event) {
    // A window close gives no answer; it only stops the timer and unloads the dialog.
    event->accept();
    stop();
}

void CountdownDialog::stop() {
    Timer2->stop();
    Forms::unload(this);
}
