#include "board/frm_S_Jakup.h"

#include "board/order_creation.h"
#include "core/clock.h"
#include "core/db/database.h"
#include "core/localip.h"
#include "dialogs/frm_MSG_001.h"
#include "dialogs/look.h"
#include "grid/clsSpread.h"
#include "platform/forms.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

using Type = clsSpread::CellType;
using HAlign = clsSpread::HAlign;

QLineEdit* box(QWidget* parent, const QString& name, const QRect& rectTwips, bool readOnly) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(look::twips(rectTwips));
    edit->setFont(look::gulim(16));
    edit->setReadOnly(readOnly);
    return edit;
}

void caption(QWidget* parent, const QString& text, const QRect& rectTwips) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(look::twips(rectTwips));
    label->setFont(look::gulim(16));
    label->setAlignment(Qt::AlignCenter);
}

}  // namespace

frm_S_Jakup::frm_S_Jakup() : QWidget(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint) {
    buildLayout();
    Form_Load();
}

void frm_S_Jakup::buildLayout() {
    setObjectName(QStringLiteral("frm_S_Jakup"));
    setWindowTitle(QStringLiteral("작업등록"));
    setFixedSize(look::twips(QRect(0, 0, 13500, 11100)).size());

    caption(this, QStringLiteral("공 정 명"), QRect(120, 120, 1800, 600));
    txtprocess_code = box(this, QStringLiteral("txtprocess_code"), QRect(1980, 120, 1500, 600), true);
    txtprocess_name = box(this, QStringLiteral("txtprocess_name"), QRect(3540, 120, 3300, 600), true);
    caption(this, QStringLiteral("설 비 명"), QRect(6960, 120, 1800, 600));
    txtequipment_code = box(this, QStringLiteral("txtequipment_code"), QRect(8820, 120, 1500, 600), true);
    txtequipment_name = box(this, QStringLiteral("txtequipment_name"), QRect(10380, 120, 3000, 600), true);
    caption(this, QStringLiteral("품 번"), QRect(120, 840, 1800, 600));
    txtPumbun = box(this, QStringLiteral("txtPumbun"), QRect(1980, 840, 8340, 600), false);

    cmd_query = look::button(this, QStringLiteral("cmd_query"), QStringLiteral("조회"), QRect(10380, 840, 3000, 600),
                             look::faces::confirm());
    ss = new QTableWidget(this);
    ss->setObjectName(QStringLiteral("ss"));
    ss->setGeometry(look::twips(QRect(120, 1560, 13260, 7680)));
    cmdSave = look::button(this, QStringLiteral("cmdSave"), QStringLiteral("등록"), QRect(8760, 9420, 2220, 1500),
                           look::faces::enter());
    Command14 = look::button(this, QStringLiteral("Command14"), QStringLiteral("닫기"), QRect(11160, 9420, 2220, 1500),
                             look::faces::cancel());

    connect(cmd_query, &QPushButton::clicked, this, &frm_S_Jakup::cmd_query_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frm_S_Jakup::cmdSave_Click);
    connect(Command14, &QPushButton::clicked, this, &frm_S_Jakup::Command14_Click);
}

void frm_S_Jakup::Form_Load() {
    clsSS = new clsSpread(this);
    clsSS->Spr(ss);
    lsGridInit();
    lsQuery();
}

void frm_S_Jakup::lsGridInit() {
    struct Column {
        const char* id;
        int width;
        Type type;
        HAlign align;
        bool hidden;
    };
    static const Column columns[] = {
        {"차종코드", 0, Type::Edit, HAlign::Left, true},      {"차종명", 20, Type::Edit, HAlign::Left, false},
        {"product_code", 0, Type::Edit, HAlign::Left, true},  {"품번", 40, Type::Edit, HAlign::Left, false},
        {"품명", 60, Type::Edit, HAlign::Left, false},        {"지시수량", 20, Type::Number, HAlign::Right, false},
    };
    clsSS->SetInit(0, int(std::size(columns)), 55, 0, 18, true, true, false, QStringLiteral("1"), true);
    for (int i = 0; i < int(std::size(columns)); ++i) {
        const Column& c = columns[i];
        const QString id = QString::fromUtf8(c.id);
        clsSS->SetColType(i + 1, id, id, c.width, QString(), c.type, 60, 0, true, c.align, clsSpread::VAlign::Center,
                          c.hidden, true, false, false, 0xFFFFFF, QStringLiteral("-1000"));
    }
}

void frm_S_Jakup::lsQuery() {
    gnSpreadRows = clsSS->SetbindRS(creation::productsStatement(Clock::today(), txtprocess_code->text(),
                                                                txtequipment_code->text(), txtPumbun->text()),
                                    kLocation);
}

void frm_S_Jakup::cmd_query_Click() { lsQuery(); }

QString frm_S_Jakup::refusal(const QString& processCode, const QString& machineCode,
                             const QString& productCode) const {
    if (processCode.isEmpty()) return QStringLiteral("공정을 먼저 선택하십시오.");
    if (machineCode.isEmpty()) return QStringLiteral("설비를 선택해주십시오.");
    if (productCode.isEmpty()) return QStringLiteral("등록할 품번을 선택하십시오.");
    // The board's choice may have gone stale since the list was read: the product must still
    // be made by this terminal's machine on this process.
    if (!gfOPEN_RS(creation::productLinkStatement(gfGET_LOCAL_IP(), processCode, machineCode, productCode), true,
                   kLocation))
        return QStringLiteral("선택한 공정과 설비에서 생산하는 품번이 아닙니다.\n다시 조회하여 주십시요.");
    return {};
}

void frm_S_Jakup::cmdSave_Click() {
    const int row = clsSS->MaxRows() > 0 ? clsSS->ActiveRow() : 0;
    creation::NewOrder order;
    order.processCode = txtprocess_code->text();
    order.machineCode = txtequipment_code->text().trimmed();
    if (row > 0) {
        order.productCode = clsSS->TextWithColID(QStringLiteral("product_code"), row).toString();
        order.pumbun = clsSS->TextWithColID(QStringLiteral("품번"), row).toString();
        order.orderQty = creation::orderQuantity(clsSS->ValueWithColID(QStringLiteral("지시수량"), row).toDouble());
    }
    const QString refused = refusal(order.processCode, order.machineCode, order.productCode);
    if (!refused.isEmpty()) {
        frm_MSG_001::showMessage(refused);
        return;
    }
    if (!gfEXECUTE_BATCH_COUNT(creation::createBatch(order, Clock::now()), kLocation, 1)) {
        frm_MSG_001::showMessage(QStringLiteral("저장 실패"));
        return;
    }
    frm_MSG_001::showMessage(QStringLiteral("저장이 완료되었습니다."));
    Forms::unload(this);
}

void frm_S_Jakup::Command14_Click() { Forms::unload(this); }
