#pragma once
// What the keypad windows have in common: a window without a frame at its design size in the
// keypads' blue, the entry box `Text2` filled only through the keys, keys that call one handler
// each or a family of keys that differ only in the character they stand for, and the ways out:
// 닫기, Escape and the window closed by the window system, which answer alike.
#include "dialogs/look.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <functional>
#include <optional>

class QCloseEvent;
class QKeyEvent;
class QLineEdit;
class QPushButton;

class KeypadForm : public QWidget {
    Q_OBJECT
public:
    // 닫기: the keypad answers that nothing was entered and closes.
    virtual void Command14_Click() = 0;

protected:
    struct Window {
        QSize sizeTwips;
        // Where the window lies; none: over the middle of the screen.
        std::optional<QPoint> placeTwips = std::nullopt;
    };
    explicit KeypadForm(const Window& window);

    // Closed by the window system (Alt+F4) or Escape: the answer is that of 닫기, never what an
    // earlier showing left.
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // Text2: "굴림" 36 point bold; it takes no typing of its own.
    QLineEdit* entryBox(const QRect& rectTwips);
    QPushButton* key(const QString& name, const QString& word, const QRect& rectTwips, const look::Face& face,
                     const std::function<void()>& onClick = {});
    // One key per character, named namePrefix + the character in lower case ("cmd7", "cmda"),
    // all routed to one handler that receives the key's character; the keys in the order of chars.
    QList<QPushButton*> keyFamily(const QString& chars, const std::function<QRect(qsizetype index)>& rectTwips,
                                  const look::Face& face, const std::function<void(QChar)>& onKey,
                                  const QString& namePrefix = QStringLiteral("cmd"));

    // The answer of a keypad whose caller reads a text (its class's lsValue) once it closed.
    // 등록: the entry's value becomes the answer and the keypad closes; without a value (an
    // empty entry) the keypad stays open.
    void answerEntry(QString& answer, const std::optional<QString>& value);
    // 닫기: the answer is the empty text and the keypad closes.
    void answerNothing(QString& answer);
};
