#include "dialogs/keypad_form.h"

#include "platform/forms.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

KeypadForm::KeypadForm(const Window& window) : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint) {
    look::shapeWindow(*this, window.sizeTwips, window.placeTwips);
}

void KeypadForm::closeEvent(QCloseEvent* event) {
    event->accept();
    Command14_Click();
}

void KeypadForm::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        Command14_Click();
        return;
    }
    QWidget::keyPressEvent(event);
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

QList<QPushButton*> KeypadForm::keyFamily(const QString& chars, const std::function<QRect(qsizetype index)>& rectTwips,
                                          const look::Face& face, const std::function<void(QChar)>& onKey,
                                          const QString& namePrefix) {
    QList<QPushButton*> keys;
    for (qsizetype i = 0; i < chars.size(); ++i) {
        const QChar c = chars[i];
        keys << key(namePrefix + c.toLower(), QString(c), rectTwips(i), face, [onKey, c] { onKey(c); });
    }
    return keys;
}

void KeypadForm::answerEntry(QString& answer, const std::optional<QString>& value) {
    if (!value) return;
    answer = *value;
    Forms::unload(this);
}

void KeypadForm::answerNothing(QString& answer) {
    answer.clear();
    Forms::unload(this);
}
