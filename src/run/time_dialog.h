#pragma once
// What the start and end time dialogs share: a digit pad that builds an "HH:MM" entry, the
// check of the entry on saving, and a valid entry as the dialog's answer, which the run takes.
// Each dialog names its entry label, its caption and its refusal message. Nothing is written to
// the database: the times reach it when the run ends.
#include "dialogs/keypad_form.h"

#include <QList>
#include <QString>
#include <optional>

class QLabel;
class QPushButton;

class TimeDialog : public KeypadForm {
    Q_OBJECT
public:
    QList<QPushButton*> cmdNum;  // index = digit
    QPushButton* cmdBackSpace;
    QPushButton* cmdSave;    // 등록
    QPushButton* Command14;  // 닫기

    void cmdNum_Click(int index);
    void cmdBackSpace_Click();
    // A valid entry becomes the answer, a wrong one is refused with the message; the dialog
    // closes either way.
    void cmdSave_Click();
    void Command14_Click() override;

protected:
    TimeDialog(const char* entryName, const QString& caption, const QString& refusal);

    QLabel* entry() const { return entry_; }
    // Shows the loaded dialog modally: the valid entry, or nothing after 닫기 or a refusal.
    static std::optional<QString> answerOf(TimeDialog& dialog);

private:
    bool lsTimeCheck();

    QLabel* entry_;
    const QString refusal_;
    // Set by a valid entry only.
    static inline std::optional<QString> answer_;
};
