#include "dialogs/question_dialog.h"

#include "dialogs/look.h"

#include <QCloseEvent>
#include <QPushButton>

QuestionDialog::QuestionDialog(const QRect& questionTwips, const QString& question)
    : TopmostDialog(QSize(5955, 2820), 0xE39613 /* RGB 19, 150, 227 */, 0.35) {
    Lb_msg = messageLabel(questionTwips, question);
    Command14 = look::button(this, QStringLiteral("Command14"), QStringLiteral("확인"), QRect(600, 1320, 2100, 1000),
                             look::faces::confirm());
    Command1 = look::button(this, QStringLiteral("Command1"), QStringLiteral("취소"), QRect(3240, 1320, 2100, 1000),
                            look::faces::cancel());
    connect(Command14, &QPushButton::clicked, this, [this] { Command14_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void QuestionDialog::closeEvent(QCloseEvent* event) {
    event->accept();
    Command1_Click();
}
