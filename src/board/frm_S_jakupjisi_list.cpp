#include "board/frm_S_jakupjisi_list.h"

#include "board/board_queries.h"
#include "board/frm_S_Jakup.h"
#include "core/clock.h"
#include "core/db/database.h"
#include "core/localip.h"
#include "dialogs/frm_MSG_001.h"
#include "dialogs/look.h"
#include "dialogs/navigation_bar.h"
#include "grid/clsSpread.h"
#include "platform/backcolor.h"
#include "platform/forms.h"
#include "platform/layout_keeper.h"
#include "platform/messagebox.h"
#include "platform/navigator.h"
#include "platform/vbcolor.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

namespace {

// Layout in twips, for the terminal's 1280 by 1024 touch screen.
constexpr int kWidth = 19200;
constexpr int kHeight = 15360;
constexpr int kButtonColumns = 7;
constexpr int kButtonWidth = 1950;
constexpr int kButtonHeight = 600;
constexpr int kButtonPitchX = 2010;
constexpr int kButtonPitchY = 660;
constexpr int kProcessTop = 1860;
constexpr int kMachineTop = 5280;
constexpr int kSideLeft = 14400;
constexpr int kSideWidth = 4680;

using Type = clsSpread::CellType;
using HAlign = clsSpread::HAlign;

struct Column {
    const char* caption;
    const char* id;
    int width;
    Type type;
    HAlign align;
    bool shown;
};

// The list's columns; the query fills them by position.
const Column kColumns[] = {
    {"완료날짜", "완료날짜", 10, Type::Edit, HAlign::Center, true},
    {"작업지시번호", "작업지시번호", 13, Type::Edit, HAlign::Center, false},
    {"작업번호", "지시순번", 12, Type::Edit, HAlign::Left, false},
    {"구분", "구분", 8, Type::Edit, HAlign::Center, true},
    {"공정코드", "공정코드", 6, Type::Edit, HAlign::Left, false},
    {"공정명", "공정명", 12, Type::Edit, HAlign::Center, true},
    {"제품코드", "제품코드", 6, Type::Edit, HAlign::Left, false},
    {"설비명", "설비명", 20, Type::Edit, HAlign::Left, true},
    {"차종코드", "차종코드", 8, Type::Edit, HAlign::Left, false},
    {"차종명", "차종명", 15, Type::Edit, HAlign::Left, true},
    {"품번", "품번", 30, Type::Edit, HAlign::Left, true},
    {"Rev.No", "Rev.No", 8, Type::Edit, HAlign::Left, false},
    {"품명", "품명", 40, Type::Edit, HAlign::Left, true},
    {"규격", "규격", 14, Type::Edit, HAlign::Left, false},
    {"지시\n수량", "작업지시수량", 8, Type::Number, HAlign::Right, true},
    {"생산\n수량", "생산수량", 8, Type::Number, HAlign::Right, true},
    {"작업인원", "작업인원", 5, Type::Number, HAlign::Center, true},
    {"작업자", "작업자", 10, Type::Edit, HAlign::Left, true},
    {"작업자코드", "작업자코드", 10, Type::Edit, HAlign::Left, false},
    {"완료\n여부", "완료여부", 7, Type::Edit, HAlign::Center, true},
    {"지시일자", "지시일자", 10, Type::Edit, HAlign::Left, false},
    {"설비코드", "설비코드", 10, Type::Edit, HAlign::Left, false},
    {"금형번호", "금형번호", 8, Type::Edit, HAlign::Center, false},
};

QPushButton* sideButton(QWidget* parent, const QString& name, const QString& caption, int top) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(look::twips(QRect(kSideLeft, top, kSideWidth, 900)));
    b->setFont(look::gulim(14));
    b->setFocusPolicy(Qt::NoFocus);
    setBackColor(b, vb::kUnselected);
    return b;
}

QLabel* label(QWidget* parent, const QString& name, const QRect& rectTwips, qreal points) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(look::twips(rectTwips));
    l->setFont(look::gulim(points));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

bool isSelected(const QPushButton* b) { return backColor(b) == vb::kSelected; }

}  // namespace

frm_S_jakupjisi_list::frm_S_jakupjisi_list() {
    buildLayout();
    Form_Load();
}

QString frm_S_jakupjisi_list::tag(const QPushButton* button) { return button->property("Tag").toString(); }

void frm_S_jakupjisi_list::buildLayout() {
    setObjectName(QStringLiteral("frm_S_jakupjisi_list"));
    setWindowTitle(QStringLiteral("작업지시목록"));
    resize(look::twips(QRect(0, 0, kWidth, kHeight)).size());

    navigationBar = new NavigationBar(navigation::Screen::Board, this);
    navigationBar->move(look::twips(QRect(120, 120, 0, 0)).topLeft());
    navigationBar->setDayReportAction([this] { btnDayReport_Click(); });
    btnJakupJisi = navigationBar->btnJakupJisi;
    btnDayReport = navigationBar->btnDayReport;
    btnExit = navigationBar->btnExit;

    lblDate = label(this, QStringLiteral("lblDate"), QRect(14760, 120, 2160, 900), 14);
    lblTime = label(this, QStringLiteral("lblTime"), QRect(16980, 120, 2100, 900), 14);
    lblWC_name = label(this, QStringLiteral("lblWC_name"), QRect(120, 1140, 14070, 600), 16);
    lblWC_name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto arrayButton = [this](const QString& name, int index, int top) {
        auto* b = new QPushButton(this);
        b->setObjectName(name + QString::number(index));
        b->setGeometry(look::twips(QRect(120 + (index % kButtonColumns) * kButtonPitchX,
                                         top + (index / kButtonColumns) * kButtonPitchY, kButtonWidth,
                                         kButtonHeight)));
        b->setFont(look::gulim(12));
        b->setFocusPolicy(Qt::NoFocus);
        setBackColor(b, vb::kUnselected);
        b->setVisible(false);
        return b;
    };
    for (int i = 0; i < kProcessButtons; ++i) {
        QPushButton* b = arrayButton(QStringLiteral("btnEquipment"), i, kProcessTop);
        connect(b, &QPushButton::clicked, this, [this, i] { btnEquipment_Click(i); });
        btnEquipment << b;
    }
    for (int i = 0; i < kMachineButtons; ++i) {
        QPushButton* b = arrayButton(QStringLiteral("btnEquipment2"), i, kMachineTop);
        connect(b, &QPushButton::clicked, this, [this, i] { btnEquipment2_Click(i); });
        btnEquipment2 << b;
    }

    btnFind = sideButton(this, QStringLiteral("btnFind"), QStringLiteral("작업 전체조회(WORK FIND)"), 1860);
    btnJakup = sideButton(this, QStringLiteral("btnJakup"), QStringLiteral("작업등록(WORK ADD)"), 3360);
    btnStart = sideButton(this, QStringLiteral("btnStart"), QStringLiteral("작업시작(WORK START)"), 4860);
    btnCancel = sideButton(this, QStringLiteral("btnCancel"), QStringLiteral("작업취소(WORK CANCEL)"), 6360);
    connect(btnFind, &QPushButton::clicked, this, &frm_S_jakupjisi_list::btnFind_Click);
    connect(btnJakup, &QPushButton::clicked, this, &frm_S_jakupjisi_list::btnJakup_Click);
    connect(btnStart, &QPushButton::clicked, this, &frm_S_jakupjisi_list::btnStart_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frm_S_jakupjisi_list::btnCancel_Click);

    ss = new QTableWidget(this);
    ss->setObjectName(QStringLiteral("ss"));
    ss->setGeometry(look::twips(QRect(120, 8040, kWidth - 240, kHeight - 8160)));

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &frm_S_jakupjisi_list::Timer1_Timer);
    Timer1->start();
    layoutkeeper::fillDisplay(this);
}

void frm_S_jakupjisi_list::Form_Load() {
    move(0, 0);
    clsSS = new clsSpread(this);
    clsSS->Spr(ss);
    connect(clsSS, &clsSpread::clicked, this, &frm_S_jakupjisi_list::ss_Click);
    lsGridInit();
    lsProcessButtons();
    btnFind_Click();
    setBackColor(btnJakupJisi, vb::kSelected);
}

void frm_S_jakupjisi_list::lsGridInit() {
    const int columns = int(std::size(kColumns));
    clsSS->SetInit(0, columns, 35, 0, 12, true, true, false, QStringLiteral("1"), true);
    for (int i = 0; i < columns; ++i) {
        const Column& c = kColumns[i];
        clsSS->SetColType(i + 1, QString::fromUtf8(c.caption), QString::fromUtf8(c.id), c.width, QString(), c.type, 60, 0,
                          true, c.align, clsSpread::VAlign::Center, !c.shown, true, false, false, 0xFFFFFF,
                          QStringLiteral("-1000"));
    }
}

void frm_S_jakupjisi_list::lsQuery() {
    // Reading the list again empties its active row: the order the operator chose stays chosen
    // while the list still shows it.
    const std::optional<ListedOrder> chosen = chosenOrder();
    const int column = clsSS->ActiveCol();
    const Statement st =
        board::listStatement(Clock::today().toString(QStringLiteral("yyyy-MM-dd")), gfGET_LOCAL_IP(), filter_);
    gnSpreadRows = clsSS->SetbindRS(st, kLocation);
    if (chosen) chooseAgain(*chosen, column);
    const int lastCol = clsSS->MaxCols();
    for (int row = 1; row <= clsSS->MaxRows(); ++row) {
        const auto colour = board::statusRowColor(clsSS->TextWithColID(QStringLiteral("완료여부"), row).toString());
        if (colour) clsSS->SetColor(1, lastCol, row, row, *colour);
    }
}

void frm_S_jakupjisi_list::lsProcessButtons() {
    int filled = 0;
    if (gfOPEN_RS(board::processesStatement(gfGET_LOCAL_IP()), false, kLocation)) {
        for (; !gRs.eof() && filled < kProcessButtons; gRs.moveNext(), ++filled) {
            QPushButton* b = btnEquipment[filled];
            b->setText(gRs[QStringLiteral("PROCESS_NAME")].toString());
            b->setProperty("Tag", gRs[QStringLiteral("PROCESS_CODE")].toString());
            b->setVisible(true);
        }
    }
    if (gRs.isOpen()) gRs.close();
    for (int i = filled; i < kProcessButtons; ++i) {
        btnEquipment[i]->setVisible(false);
        btnEquipment[i]->setProperty("Tag", QString());
    }
}

void frm_S_jakupjisi_list::fillMachineButtons(bool found) {
    int filled = 0;
    if (found && !gRs[QStringLiteral("설비코드")].toString().isEmpty()) {
        for (; !gRs.eof() && filled < kMachineButtons; gRs.moveNext(), ++filled) {
            QPushButton* b = btnEquipment2[filled];
            b->setText(gRs[QStringLiteral("설비명")].toString());
            b->setProperty("Tag", gRs[QStringLiteral("설비코드")].toString());
            b->setVisible(true);
            setBackColor(b, vb::kUnselected);
        }
    }
    if (gRs.isOpen()) gRs.close();
    for (int i = filled; i < kMachineButtons; ++i) {
        btnEquipment2[i]->setVisible(false);
        btnEquipment2[i]->setProperty("Tag", QString());
    }
}

int frm_S_jakupjisi_list::selectedProcessButton() const {
    for (int i = kProcessButtons - 1; i >= 0; --i) {
        if (isSelected(btnEquipment[i])) return i;
    }
    return -1;
}

int frm_S_jakupjisi_list::selectedMachineButton() const {
    const auto orange = std::find_if(btnEquipment2.begin(), btnEquipment2.end(), isSelected);
    return orange == btnEquipment2.end() ? -1 : int(orange - btnEquipment2.begin());
}

ListedOrder frm_S_jakupjisi_list::orderOfRow(int row) const {
    return {clsSS->TextWithColID(QStringLiteral("지시순번"), row).toString(),
            clsSS->TextWithColID(QStringLiteral("금형번호"), row).toString()};
}

std::optional<ListedOrder> frm_S_jakupjisi_list::chosenOrder() const {
    const int row = clsSS->ActiveRow();
    if (row < 1 || row > clsSS->MaxRows()) return std::nullopt;
    return orderOfRow(row);
}

void frm_S_jakupjisi_list::chooseAgain(const ListedOrder& order, int column) {
    for (int row = 1; row <= clsSS->MaxRows(); ++row) {
        if (orderOfRow(row) == order) {
            clsSS->SetActiveCell(std::max(column, 1), row);
            return;
        }
    }
}

void frm_S_jakupjisi_list::btnFind_Click() {
    filter_ = ListFilter::all();
    lsQuery();
    setBackColor(btnFind, vb::kSelected);
    lsProcessButtons();
    for (QPushButton* b : btnEquipment) setBackColor(b, vb::kUnselected);
    for (QPushButton* b : btnEquipment2) {
        setBackColor(b, vb::kUnselected);
        b->setVisible(false);
    }
    lblWC_name->setText(btnFind->text());
}

void frm_S_jakupjisi_list::btnEquipment_Click(int index) {
    QPushButton* clicked = btnEquipment[index];
    for (QPushButton* b : btnEquipment) setBackColor(b, vb::kUnselected);
    setBackColor(btnFind, vb::kUnselected);
    setBackColor(clicked, vb::kSelected);
    lblWC_name->setText(clicked->text());

    filter_ = ListFilter::process(tag(clicked));

    fillMachineButtons(gfOPEN_RS(board::machinesStatement(gfGET_LOCAL_IP(), tag(clicked)), false, kLocation));
    lsQuery();
}

void frm_S_jakupjisi_list::btnEquipment2_Click(int index) {
    QPushButton* clicked = btnEquipment2[index];
    for (QPushButton* b : btnEquipment2) setBackColor(b, vb::kUnselected);
    setBackColor(btnFind, vb::kUnselected);
    setBackColor(clicked, vb::kSelected);

    // With no process orange (a row click on a process without a button) the first one counts.
    const QPushButton* process = btnEquipment[std::max(selectedProcessButton(), 0)];
    filter_ = ListFilter::machine(tag(clicked), tag(process));
    lblWC_name->setText(process->text() + QStringLiteral(" (") + clicked->text() + QStringLiteral(")"));
    lsQuery();
}

void frm_S_jakupjisi_list::ss_Click(int col, int row) {
    Q_UNUSED(col);
    Q_UNUSED(row);
    // The active row is the one just clicked.
    if (!showRowChoice()) msgbox::show(QStringLiteral("다시확인해주세요"));
}

bool frm_S_jakupjisi_list::showRowChoice() {
    const QString processCode = rowText(QStringLiteral("공정코드"));
    const QString machineCode = rowText(QStringLiteral("설비코드"));
    QString processName;
    for (QPushButton* b : btnEquipment) {
        // A row without a process (its code missing from the masters) matches no button.
        const bool match = !processCode.isEmpty() && tag(b) == processCode;
        setBackColor(b, match ? vb::kSelected : vb::kUnselected);
        if (match) processName = b->text();
    }

    const bool found = gfOPEN_RS(
        board::rowMachineStatement(gfGET_LOCAL_IP(), processCode, machineCode, rowText(QStringLiteral("지시일자"))),
        false, kLocation);
    if (!found) {
        if (gRs.isOpen()) gRs.close();
        return false;
    }
    fillMachineButtons(found);

    QString machineName;
    for (QPushButton* b : btnEquipment2) {
        const bool match = tag(b) == machineCode && !machineCode.isEmpty();
        setBackColor(b, match ? vb::kSelected : vb::kUnselected);
        if (match) machineName = b->text();
    }
    lblWC_name->setText(processName + QStringLiteral(" (") + machineName + QStringLiteral(")"));
    setBackColor(btnFind, vb::kUnselected);
    return true;
}

void frm_S_jakupjisi_list::btnJakup_Click() {
    const int process = selectedProcessButton();
    if (process < 0) {
        frm_MSG_001::showMessage(QStringLiteral("공정을 먼저 선택하십시오."));
        return;
    }
    const int machine = selectedMachineButton();
    if (machine < 0) {
        frm_MSG_001::showMessage(QStringLiteral("설비를 선택해주십시오."));
        return;
    }
    // The order is created for the process and machine the board shows orange, whether a row
    // or the buttons chose them.
    auto& creation = Forms::get<frm_S_Jakup>();
    navigation::bringToFront(creation);
    creation.txtprocess_code->setText(tag(btnEquipment[process]));
    creation.txtprocess_name->setText(btnEquipment[process]->text());
    creation.txtequipment_code->setText(tag(btnEquipment2[machine]));
    creation.txtequipment_name->setText(btnEquipment2[machine]->text());
    creation.lsQuery();
}

void frm_S_jakupjisi_list::closeEvent(QCloseEvent* event) {
    // The board stays loaded until the program ends, and the program ends only through the exit
    // dialog: the window's close box asks as 종료 does.
    event->ignore();
    navigationBar->btnExit_Click();
}

void frm_S_jakupjisi_list::Timer1_Timer() {
    const QDateTime now = Clock::now();
    lblDate->setText(now.date().toString(QStringLiteral("yyyy-MM-dd")));
    lblTime->setText(now.time().toString(QStringLiteral("HH:mm:ss")));
}
