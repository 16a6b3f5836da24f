#include "history/history_screen.h"

#include "core/clock.h"
#include "core/db/database.h"
#include "core/localip.h"
#include "dialogs/look.h"
#include "platform/backcolor.h"
#include "platform/vbcolor.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace {
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kFindWidth = 170;
constexpr int kButtonWidth = 116;
constexpr int kButtonPitch = 120;
constexpr int kButtonTop = 130;
constexpr int kButtonHeight = 60;

QString processButtonSql() {
    return QStringLiteral(
        "select distinct B_JAK.process_code as PROCESS_CODE, B_PR.process_name as PROCESS_NAME\n"
        "from B_JAKUPJISI_MASTER B_JAK\n"
        "JOiN B_PROCESS B_PR ON B_PR.process_code = B_JAK.process_code \n"
        "left join b_equipment b_eq on b_eq.equipment_code = b_jak.equipment_code\n"
        "where B_EQ.ipaddress = ?\n"
        "and ((B_JAK.jisi_date <> ? AND B_JAK.end_yn = '2') OR B_JAK.jisi_date = ?)\n"
        "Order by B_PR.process_name");
}
}  // namespace

HistoryScreen::HistoryScreen(navigation::Screen screen, const QString& title, const QString& findCaption,
                             QString location)
    : location_(std::move(location)) {
    setWindowTitle(title);
    setFixedSize(kWidth, kHeight);
    move(0, 0);
    setFont(look::gulim(12));

    navigationBar = new NavigationBar(screen, this);
    navigationBar->move(0, 0);

    lblWC_name = new QLabel(this);
    lblWC_name->setObjectName(QStringLiteral("lblWC_name"));
    lblWC_name->setGeometry(4, 70, 300, 50);
    lblWC_name->setFont(look::gulim(16));
    lblDate = new QLabel(this);
    lblDate->setObjectName(QStringLiteral("lblDate"));
    lblDate->setGeometry(kWidth - 200, 70, 196, 25);
    lblDate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTime = new QLabel(this);
    lblTime->setObjectName(QStringLiteral("lblTime"));
    lblTime->setGeometry(kWidth - 200, 95, 196, 25);
    lblTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    btnFind = new QPushButton(findCaption, this);
    btnFind->setObjectName(QStringLiteral("btnFind"));
    btnFind->setGeometry(4, kButtonTop, kFindWidth, kButtonHeight);
    btnFind->setFont(look::gulim(11));
    setBackColor(btnFind, vb::kUnselected);
    connect(btnFind, &QPushButton::clicked, this, &HistoryScreen::btnFind_Click);
    for (int i = 0; i < kProcessButtons; ++i) {
        auto* b = new QPushButton(QStringLiteral("설비명"), this);
        b->setObjectName(QStringLiteral("btnEquipment_%1").arg(i));
        b->setGeometry(kFindWidth + 8 + i * kButtonPitch, kButtonTop, kButtonWidth, kButtonHeight);
        b->setFont(look::gulim(11));
        b->setVisible(false);
        setBackColor(b, vb::kUnselected);
        connect(b, &QPushButton::clicked, this, [this, i] { btnEquipment_Click(i); });
        btnEquipment << b;
    }

    ss = new QTableWidget(this);
    ss->setObjectName(QStringLiteral("ss"));
    ss->setGeometry(4, kGridTop + 60, kWidth - 8, kHeight - kGridTop - 64);
    spread.Spr(ss);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &HistoryScreen::Timer1_Timer);
    Timer1->start();
}

void HistoryScreen::setUpGrid(int operationMode, const QList<Column>& columns) {
    spread.SetInit(0, int(columns.size()), 35, operationMode, 13, true, true, false, QStringLiteral("1"), true);
    int col = 0;
    for (const Column& c : columns) {
        const bool number = c.type == clsSpread::CellType::Number;
        spread.SetColType(++col, c.caption, c.id, c.width, QString(), c.type, 60, 0, number, c.align,
                          clsSpread::VAlign::Center, c.hidden, c.locked, false, false, 0, QStringLiteral("-1000"));
    }
}

QDate HistoryScreen::listDate() const { return Clock::today(); }

QString HistoryScreen::listDay() const { return listDate().toString(QStringLiteral("yyyy-MM-dd")); }

void HistoryScreen::lsProcessButtons() {
    const QString day = listDay();
    int count = 0;
    if (gfOPEN_RS(Statement{processButtonSql(), {gfGET_LOCAL_IP(), day, day}}, false, location_)) {
        // Seven buttons exist; further processes get none.
        for (; !gRs.eof() && count < kProcessButtons; gRs.moveNext(), ++count) {
            QPushButton* b = btnEquipment.at(count);
            b->setText(gRs.field(QStringLiteral("PROCESS_NAME")).toString());
            b->setProperty("Tag", gRs.field(QStringLiteral("PROCESS_CODE")).toString());
            b->setVisible(true);
        }
    }
    gRs.close();
    for (int i = count; i < kProcessButtons; ++i) btnEquipment.at(i)->setVisible(false);
}

void HistoryScreen::lsQuery() {
    lsProcessButtons();
    Statement list = listStatement();
    list.text += QLatin1Char('\n') + ProcessFilter.text;
    list.params += ProcessFilter.params;
    gnSpreadRows = spread.SetbindRS(list, location_);
}

void HistoryScreen::lsClearProcess() { ProcessFilter = {}; }

void HistoryScreen::btnEquipment_Click(int index) {
    for (QPushButton* b : btnEquipment) setBackColor(b, vb::kUnselected);
    setBackColor(btnFind, vb::kUnselected);
    QPushButton* clicked = btnEquipment.at(index);
    setBackColor(clicked, vb::kSelected);
    lblWC_name->setText(clicked->text());
    ProcessFilter = {QStringLiteral("AND %1 = ?").arg(filteredColumn()), {clicked->property("Tag").toString()}};
    lsQuery();
    afterSearch();
}

void HistoryScreen::btnFind_Click() {
    lsClearProcess();
    lsQuery();
    markAllProcesses();
}

void HistoryScreen::markAllProcesses() {
    setBackColor(btnFind, vb::kSelected);
    for (QPushButton* b : btnEquipment) setBackColor(b, vb::kUnselected);
    lblWC_name->setText(btnFind->text());
    afterSearch();
}

void HistoryScreen::Timer1_Timer() {
    const QDateTime now = Clock::now();
    lblDate->setText(now.toString(QStringLiteral("yyyy-MM-dd")));
    lblTime->setText(now.toString(QStringLiteral("HH:mm:ss")));
}
