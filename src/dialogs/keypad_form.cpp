#include "dialogs/keypad_form.h"

#include "platform/vbcolor.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>

KeypadForm::KeypadForm(const QRect& windowTwips) : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint) {
    setFixedSize(vb::px(windowTwips.width()), vb::px(windowTwips.height()));
    move(vb::px(windowTwips.x()), vb::px(windowTwips.y()));
}

void KeypadForm::closeEvent(QCloseEvent* event) {
    event->accept();
    Command14_Click();
}

QLineEdit* KeypadForm::entryBox(const QRect& rectTwips) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("Text2"));
    box->setGeometry(look::twips(rectTwips));
    box->setFont(look::gulim(36));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

QPushButton* KeypadForm::key(const QString& name, const QString& word, const QRect& rectTwips, const look::Face& face,
                             const std::function<void()>& onClick) {
    QPushButton* b = look::button(this, name, word, rectTwips, face);
    if (onClick) connect(b, &QPushButton::clicked, this, onClick);
    return b;
}
