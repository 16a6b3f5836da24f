#pragma once
// The database chooser: the head office's database "MES_HUV" or the plant's "MES_HALMOR", then
// the work-order board. No path of the running terminal opens it.
//
//   Forms::get<frm_S_Login>().show();
#include <QString>
#include <QWidget>

class ClickLabel;

class frm_S_Login : public QWidget {
    Q_OBJECT
public:
    frm_S_Login();

    static inline const QString kHeadOffice = QStringLiteral("MES_HUV");
    static inline const QString kPlant = QStringLiteral("MES_HALMOR");

    ClickLabel* lbl_huv;     // 본 사
    ClickLabel* lbl_halmor;  // 할 모

    void lbl_huv_Click();
    void lbl_halmor_Click();

private:
    void choose(const QString& databaseName);
};
