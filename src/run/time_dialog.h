#pragma once
// What the start and end time dialogs share: a digit pad that builds an "HH:MM" entry, the
// check of the entry on saving, and the copy of a valid entry into the run screen that opened
// the dialog. Each dialog names its entry label, its caption, its refusal message and the run
// screen's label it sets. Nothing is written to the database: the times reach it when the run
// ends.
#include "dialogs/keypad_form.h"

#include <QList>
#include <QString>

class ClickLabel;
class QLabel;
class RunScreen;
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
    // A valid entry goes to the run screen, a wrong one is refused with the message; the
    // dialog closes either way.
    void cmdSave_Click();
    void Command14_Click() override;

protected:
    TimeDialog(const char* entryName, const QString& caption, const QString& refusal);

    QLabel* entry() const { return entry_; }
    // The label of the run screen that opened the dialog that a valid entry goes to.
    virtual ClickLabel* target() const = 0;

    RunScreen& run_;

private:
    bool lsTimeCheck();

    QLabel* entry_;
    const QString refusal_;
};
