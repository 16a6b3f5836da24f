#pragma once
// The ticket dialog: "공정이동표를 출력하시겠습니까?" with the number of copies to print.
//
//   if (const std::optional<qint32> copies = frm_MSG_GongJung_JunPyo::ask(runScreen)) ... print
//
// It places itself at the middle of the run screen it is shown over and stays above every
// other window. It prints nothing and touches no data.
#include <QString>
#include <QWidget>
#include <QtGlobal>
#include <optional>

class ClickLabel;
class QCloseEvent;
class QLabel;
class QPushButton;

class frm_MSG_GongJung_JunPyo : public QWidget {
    Q_OBJECT
public:
    explicit frm_MSG_GongJung_JunPyo(const QWidget& over);

    // Shows the dialog modally over the run screen: the copies to print after "확인" (lsAnswer "GO"; the
    // keypad's "0" is refused, "00" is a count of 0), nothing after "취소".
    static std::optional<qint32> ask(const QWidget& over);

    // "GO" after 확인, "Cancel" after 취소 or a close by the window system. Both keep their
    // values from one showing to the next; only answering sets them (llCopies only 확인).
    static inline QString lsAnswer;
    static inline qint32 llCopies = 0;

    QLabel* Lb_msg;
    QLabel* Label32;    // the navy box behind the count's caption
    QLabel* Label30;    // "출력 수량"
    QLabel* Shape;      // the light yellow rectangle behind the count
    ClickLabel* lblCnt;  // the copy count; a click opens the numeric keypad
    QPushButton* Command14;  // 확인
    QPushButton* Command1;   // 취소

    void lblCnt_Click();
    void Command14_Click();
    void Command1_Click();

protected:
    // Closed by the window system (its close box, Alt+F4): the answer is that of 취소, never
    // what an earlier showing left.
    void closeEvent(QCloseEvent* event) override;
};
