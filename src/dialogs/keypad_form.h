#pragma once
// What the keypad windows have in common: a window without frame at its design place and size,
// the entry box `Text2` filled only through the keys, and keys that call one handler each.
#include "dialogs/look.h"

#include <QRect>
#include <QWidget>
#include <functional>

class QCloseEvent;
class QLineEdit;
class QPushButton;

class KeypadForm : public QWidget {
    Q_OBJECT
public:
    // 닫기: the keypad answers that nothing was entered and closes.
    virtual void Command14_Click() = 0;

protected:
    explicit KeypadForm(const QRect& windowTwips);

    // Closed by the window system (its close box, Alt+F4): the answer is that of 닫기, never
    // what an earlier showing left.
    void closeEvent(QCloseEvent* event) override;

    // Text2: "굴림" 36 point bold; it takes no typing of its own.
    QLineEdit* entryBox(const QRect& rectTwips);
    QPushButton* key(const QString& name, const QString& word, const QRect& rectTwips, const look::Face& face,
                     const std::function<void()>& onClick = {});
};
