#include "run/run_screen.h"

#include "core/db/database.h"
#include "dialogs/fill_color.h"
#include "dialogs/frm_MSG_001.h"
#include "dialogs/look.h"
#include "dialogs/navigation_bar.h"
#include "dialogs/screen_widgets.h"
#include "grid/clsSpread.h"
#include "platform/layout_keeper.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

using screenwidgets::button;
using screenwidgets::label;

namespace {

constexpr quint32 kRed = 0xFF;
constexpr quint32 kBlue = 0xFF0000;

}  // namespace

RunScreen::RunScreen(const Differences& differences) : kLocation(differences.location), differences_(differences) {}

RunScreen::~RunScreen() = default;

void RunScreen::createSharedControls(const QString& title) {
    setObjectName(kLocation);
    setWindowTitle(title);
    setFont(look::gulim(12));

    navigationBar = new NavigationBar(navigation::Screen::Run, this);
    navigationBar->move(0, 0);
    btnJakupJisi = navigationBar->btnJakupJisi;
    btnDayReport = navigationBar->btnDayReport;
    btnExit = navigationBar->btnExit;

    lblOp_seq_sub = label<QLabel>(this, "lblOp_seq_sub");
    lblseq = label<QLabel>(this, "lblseq");
    lbl_jakupjisi_num = label<QLabel>(this, "lbl_jakupjisi_num");
    lblProcess_code = label<QLabel>(this, "lblProcess_code");
    lblWC_code = label<QLabel>(this, "lblWC_code");
    lblWC_name = label<QLabel>(this, "lblWC_name");
    lblequipment_code = label<QLabel>(this, "lblequipment_code");
    lblEnd_Yn = label<QLabel>(this, "lblEnd_Yn");
    lblMold_No = label<QLabel>(this, "lblMold_No");
    lblJakupdate = label<QLabel>(this, "lblJakupdate");
    lbl_juya = label<QLabel>(this, "lbl_juya");
    lblProduct_code = label<QLabel>(this, "lblProduct_code");
    lblPumbun = label<QLabel>(this, "lblPumbun");
    lblProduct_name = label<QLabel>(this, "lblProduct_name");
    lblCar_name = label<QLabel>(this, "lblCar_name");
    lblStandard = label<QLabel>(this, "lblStandard");
    lblProduct_Gubun = label<QLabel>(this, "lblProduct_Gubun");
    lblProduct_type_code = label<QLabel>(this, "lblProduct_type_code");
    lblBox_Ea = label<QLabel>(this, "lblBox_Ea");
    lblJisi_Cnt = label<QLabel>(this, "lblJisi_Cnt");
    lblJakup_Cnt = label<QLabel>(this, "lblJakup_Cnt");
    lblOk_Cnt = label<ClickLabel>(this, "lblOk_Cnt");
    lblOk_Cnt2 = label<QLabel>(this, "lblOk_Cnt2");
    lblBad_Cnt = label<ClickLabel>(this, "lblBad_Cnt");
    lblBad_Cnt2 = label<QLabel>(this, "lblBad_Cnt2");
    lbl_okcnt2 = label<QLabel>(this, "lbl_okcnt2");
    lbl_badcnt2 = label<QLabel>(this, "lbl_badcnt2");
    lblEmployee_name = label<ClickLabel>(this, "lblEmployee_name");
    lblemployee_no = label<QLabel>(this, "lblemployee_no");
    lblJakupsu = label<ClickLabel>(this, "lblJakupsu");
    lblStDate = label<QLabel>(this, "lblStDate");
    lblStTime = label<ClickLabel>(this, "lblStTime");
    lblEdTime = label<ClickLabel>(this, "lblEdTime");
    lblMin = label<QLabel>(this, "lblMin");
    lblDate = label<QLabel>(this, "lblDate");
    lblTime = label<QLabel>(this, "lblTime");
    lblProgress = label<QLabel>(this, "lblProgress");
    lblLotno = label<QLabel>(this, "lblLotno");
    lblCar_code = label<QLabel>(this, "lblCar_code");

    labels_.runKey = lblOp_seq_sub;
    labels_.orderSeq = lblseq;
    labels_.orderNumber = lbl_jakupjisi_num;
    labels_.boardProcessCode = lblProcess_code;
    labels_.processCode = lblWC_code;
    labels_.processMachine = lblWC_name;
    labels_.machineCode = lblequipment_code;
    labels_.boardStatus = lblEnd_Yn;
    labels_.moldNo = lblMold_No;
    labels_.workOrderDate = lblJakupdate;
    labels_.shift = lbl_juya;
    labels_.productCode = lblProduct_code;
    labels_.partNumber = lblPumbun;
    labels_.productName = lblProduct_name;
    labels_.carName = lblCar_name;
    labels_.carCode = lblCar_code;
    labels_.standard = lblStandard;
    labels_.productType = lblProduct_Gubun;
    labels_.productTypeCode = lblProduct_type_code;
    labels_.boxQuantity = lblBox_Ea;
    labels_.remaining = lblJisi_Cnt;
    labels_.production = lblJakup_Cnt;
    labels_.good = lblOk_Cnt;
    labels_.goodAtLoad = lblOk_Cnt2;
    labels_.defects = lblBad_Cnt;
    labels_.defectsAtLoad = lblBad_Cnt2;
    labels_.orderGood = lbl_okcnt2;
    labels_.orderDefects = lbl_badcnt2;
    labels_.headcount = lblJakupsu;
    labels_.progress = lblProgress;
    labels_.workerName = lblEmployee_name;
    labels_.workerNo = lblemployee_no;
    labels_.startDate = lblStDate;
    labels_.startTime = lblStTime;
    labels_.endTime = lblEdTime;
    labels_.elapsed = lblMin;
    labels_.clockDate = lblDate;
    labels_.lot = lblLotno;

    ss = new QTableWidget(this);
    ss->setObjectName(QStringLiteral("ss"));
    clsSS = new clsSpread(this);

    btnProcess_test = button(this, "btnProcess_test", QStringLiteral("초중종검사 등록"));
    btnBigadong = button(this, "btnBigadong", QStringLiteral("비가동 등록"));
    CmdChange = button(this, "CmdChange", QStringLiteral("작업전환"));
    CmdCN = button(this, "CmdCN", QStringLiteral("연결하기"));
    CmdST = button(this, "CmdST", QStringLiteral("연결끊기"));
    btnEnd = button(this, "btnEnd", QStringLiteral("작업종료"));
    btnGongJung = button(this, "btnGongJung", QStringLiteral("공정이동표 출력"));

    Shape4 = new QFrame(this);
    Shape4->setObjectName(QStringLiteral("Shape4"));
    Shape4->setFrameShape(QFrame::Box);
    setFillColor(Shape4, kRed);  // red at design

    Timer1 = new QTimer(this);
    Timer2 = new QTimer(this);
}

void RunScreen::connectSharedHandlers() {
    const auto onClick = [this](QPushButton* button, void (RunScreen::*handler)()) {
        connect(button, &QPushButton::clicked, this, handler);
    };
    onClick(btnProcess_test, &RunScreen::btnProcess_test_Click);
    onClick(btnBigadong, &RunScreen::btnBigadong_Click);
    onClick(CmdChange, &RunScreen::CmdChange_Click);
    onClick(CmdCN, &RunScreen::CmdCN_Click);
    onClick(CmdST, &RunScreen::CmdST_Click);
    // The navigation bar runs its own buttons' clicks (board, exit).

    const auto onLabel = [this](ClickLabel* label, void (RunScreen::*handler)()) {
        connect(label, &ClickLabel::clicked, this, handler);
    };
    onLabel(lblOk_Cnt, &RunScreen::lblOk_Cnt_Click);
    onLabel(lblBad_Cnt, &RunScreen::lblBad_Cnt_Click);
    onLabel(lblJakupsu, &RunScreen::lblJakupsu_Click);
    onLabel(lblStTime, &RunScreen::lblStTime_Click);
    onLabel(lblEdTime, &RunScreen::lblEdTime_Click);
    onLabel(lblEmployee_name, &RunScreen::lblEmployee_name_Click);

    connect(clsSS, &clsSpread::clicked, this, &RunScreen::ss_Click);
    connect(Timer1, &QTimer::timeout, this, &RunScreen::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &RunScreen::onPollTick);
}

void RunScreen::loadForm() {
    move(0, 0);
    clsSS->Spr(ss);
    bindOwnGrids();
    lsGridInit();
    Timer1->setInterval(1000);
    Timer1->start();
    // Polling runs from the load; lsQuery and the connect buttons switch it later.
    Timer2->setInterval(5000);
    Timer2->start();
    layoutkeeper::fillDisplay(this);
}

void RunScreen::setPolling(bool on) {
    if (!on)
        Timer2->stop();
    else if (!Timer2->isActive())
        Timer2->start();
}

void RunScreen::setConnected(bool on) {
    setPolling(on);
    VIGLO_Chk();
}

void RunScreen::VIGLO_Chk() {
    const bool on = Timer2->isActive();
    setFillColor(Shape4, on ? kBlue : kRed);
    CmdCN->setEnabled(!on);
    CmdST->setEnabled(on);
}

void RunScreen::CmdCN_Click() { setConnected(true); }

void RunScreen::CmdST_Click() { setConnected(false); }

void RunScreen::CmdChange_Click() {
    if (run_.processCode != QLatin1String("1000"))
        frm_MSG_001::showMessage(QStringLiteral("작업전환은\n프레스작업만 가능합니다."));
}

void RunScreen::btnJakupJisi_Click() { navigationBar->btnJakupJisi_Click(); }

void RunScreen::btnExit_Click() { navigationBar->btnExit_Click(); }

void RunScreen::setRun(const RunContext& run) {
    run_ = run;
    showRun();
}

void RunScreen::showRun() const { ::showRun(run_, labels_); }

bool RunScreen::openRun(const Statement& run) {
    if (gRs.isOpen()) gRs.close();
    return gfOPEN_RS(run, false, kLocation);
}

void RunScreen::fillRunContext() {
    runcontext::load(run_, [](const QString& alias) { return gRs[alias]; });
}

void RunScreen::finishRunQuery(bool found) {
    if (found) {
        gRs.close();
        showRun();
        Timer2_Timer();
        setPolling(true);
        return;
    }
    runcontext::clearNoRun(run_);
    showRun();
    if (gRs.isOpen()) gRs.close();
    setPolling(false);
}
