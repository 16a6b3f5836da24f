#include "inspection/frmKey2_jaju.h"

#include "core/db/column_sizes.h"
#include "dialogs/entry_refusal.h"
#include "dialogs/key_family.h"
#include "dialogs/look.h"
#include "platform/forms.h"
#include "platform/modal.h"
#include "platform/vbcolor.h"

#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace {
constexpr int kRowTops[] = {1740, 3300, 4860, 6420};
constexpr int kColumnLefts[] = {240, 2520, 4800, 7080};

QRect keyRect(int row, int column) { return QRect(kColumnLefts[column], kRowTops[row], 2100, 1440); }

// A reading is kept in one of the inspection item table's x1 … x9, all of one size.
TextColumn readingColumn() {
    return textColumn(QStringLiteral("Q_CHOJUNGJONGTEST_RESULT_SUB"), QStringLiteral("x1"));
}
}  // namespace

frmKey2_jaju::frmKey2_jaju() : entry_(readingColumn().size) {
    setWindowTitle(QStringLiteral("검사값 입력"));
    setFixedSize(vb::px(9615), vb::px(8100));
    move(vb::px(795), vb::px(3000));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, vb::color(0xE39613));
    setPalette(pal);
    setAutoFillBackground(true);

    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(look::twips(QRect(240, 360, 9015, 975)));
    Text2->setFont(look::gulim(36));
    Text2->setReadOnly(true);
    Text2->setFocusPolicy(Qt::NoFocus);

    const auto key = [this](const char* name, const QString& word, const QRect& rect, const look::Face& face,
                            void (frmKey2_jaju::*handler)()) {
        QPushButton* b = look::button(this, QLatin1String(name), word, rect, face);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    // 7 8 9 / 4 5 6 / 1 2 3 in the first three columns, then 0, the point, 등록 and 닫기 below;
    // back space, OK and NG down the last column.
    addKeyFamily(
        this, QStringLiteral("7894561230"),
        [](qsizetype i) { return i < 9 ? keyRect(int(i / 3), int(i % 3)) : keyRect(3, 0); }, look::faces::key(),
        [this](QChar d) { cmdDigit_Click(d); });
    Command3 = key("Command3", QStringLiteral("."), keyRect(3, 1), look::faces::key(), &frmKey2_jaju::Command3_Click);
    cmdBackSpace = key("cmdBackSpace", QStringLiteral("←"), keyRect(0, 3), look::faces::back(),
                       &frmKey2_jaju::cmdBackSpace_Click);
    cmdOK = key("cmdOK", QStringLiteral("OK"), keyRect(1, 3), look::faces::back(), &frmKey2_jaju::cmdOK_Click);
    cmd_NG = key("cmd_NG", QStringLiteral("NG"), keyRect(2, 3), look::faces::clear(), &frmKey2_jaju::cmd_NG_Click);
    Command13 = key("Command13", QStringLiteral("등록"), keyRect(3, 2), look::faces::enter(),
                    &frmKey2_jaju::Command13_Click);
    Command14 = key("Command14", QStringLiteral("닫기"), keyRect(3, 3), look::faces::cancel(),
                    &frmKey2_jaju::Command14_Click);
}

QString frmKey2_jaju::ask() {
    modal::show(Forms::get<frmKey2_jaju>());
    return lsValue;
}

void frmKey2_jaju::cmdDigit_Click(QChar digit) {
    if (!entry_.digit(digit)) return refuseLonger();
    showEntry();
}

void frmKey2_jaju::Command3_Click() {
    if (!entry_.point()) return refuseLonger();
    showEntry();
}

void frmKey2_jaju::cmdBackSpace_Click() {
    entry_.backspace();
    showEntry();
}

void frmKey2_jaju::cmdOK_Click() {
    entry_.verdict(QStringLiteral("OK"));
    showEntry();
}

void frmKey2_jaju::cmd_NG_Click() {
    entry_.verdict(QStringLiteral("NG"));
    showEntry();
}

void frmKey2_jaju::Command13_Click() {
    const std::optional<QString> value = entry_.confirm();
    if (!value) return;
    lsValue = *value;
    Forms::unload(this);
}

void frmKey2_jaju::Command14_Click() {
    lsValue.clear();
    Forms::unload(this);
}

void frmKey2_jaju::reject() { Command14_Click(); }

void frmKey2_jaju::showEvent(QShowEvent* event) {
    lsClearText();
    QDialog::showEvent(event);
}

void frmKey2_jaju::lsClearText() {
    if (entry_.isEmpty()) return;
    entry_.clear();
    showEntry();
}

void frmKey2_jaju::refuseLonger() { entered::showRefusal(entered::tooLong(readingColumn())); }

void frmKey2_jaju::showEntry() { Text2->setText(entry_.text()); }
