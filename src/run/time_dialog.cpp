#include "run/time_dialog.h"

#include "dialogs/click_label.h"
#include "dialogs/look.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/vbcolor.h"
#include "run/run_screen.h"
#include "run/time_entry.h"

#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QPushButton>

namespace {

constexpr quint32 kBlue = 0xE39613;
constexpr int kKeyWidth = 1440;
constexpr int kKeyHeight = 1100;
constexpr int kLefts[] = {240, 1860, 3480};
constexpr int kTops[] = {1920, 3120, 4320, 5520};

// 1 2 3 / 4 5 6 / 7 8 9 in three rows, 0 below 7.
QRect digitRect(int digit) {
    if (digit == 0) return QRect(kLefts[0], kTops[3], kKeyWidth, kKeyHeight);
    const int i = digit - 1;
    return QRect(kLefts[i % 3], kTops[i / 3], kKeyWidth, kKeyHeight);
}

}  // namespace

TimeDialog::TimeDialog(const char* entryName, const QString& caption, const QString& refusal)
    : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint), run_(RunScreen::dialogOpener()), refusal_(refusal) {
    setFixedSize(vb::px(5160), vb::px(8280));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, vb::color(kBlue));
    setPalette(pal);
    setAutoFillBackground(true);
    // Over the middle of the screen, in front of the run screen.
    move(screen()->availableGeometry().center() - rect().center());

    auto* title = new QLabel(caption, this);
    title->setGeometry(look::twips(QRect(240, 240, 4680, 500)));
    title->setFont(look::gulim(16));
    title->setStyleSheet(QStringLiteral("QLabel { color: white; }"));

    entry_ = new QLabel(this);
    entry_->setObjectName(QLatin1String(entryName));
    entry_->setGeometry(look::twips(QRect(240, 780, 4680, 900)));
    entry_->setFont(look::gulim(36));
    entry_->setAlignment(Qt::AlignCenter);
    entry_->setStyleSheet(QStringLiteral("QLabel { background-color: white; }"));

    for (int digit = 0; digit <= 9; ++digit) {
        QPushButton* key = look::button(this, QStringLiteral("cmdNum%1").arg(digit), QString::number(digit),
                                        digitRect(digit), look::faces::key());
        connect(key, &QPushButton::clicked, this, [this, digit] { cmdNum_Click(digit); });
        cmdNum << key;
    }
    cmdBackSpace = look::button(this, QStringLiteral("cmdBackSpace"), QStringLiteral("←"),
                                QRect(kLefts[1], kTops[3], kKeyWidth * 2 + 180, kKeyHeight), look::faces::back());
    cmdSave = look::button(this, QStringLiteral("cmdSave"), QStringLiteral("등록"), QRect(240, 6840, 2220, 1200),
                           look::faces::enter());
    Command14 = look::button(this, QStringLiteral("Command14"), QStringLiteral("닫기"), QRect(2700, 6840, 2220, 1200),
                             look::faces::cancel());
    connect(cmdBackSpace, &QPushButton::clicked, this, &TimeDialog::cmdBackSpace_Click);
    connect(cmdSave, &QPushButton::clicked, this, &TimeDialog::cmdSave_Click);
    connect(Command14, &QPushButton::clicked, this, &TimeDialog::Command14_Click);
}

void TimeDialog::cmdNum_Click(int index) { entry_->setText(timeentry::withDigit(entry_->text(), index)); }

void TimeDialog::cmdBackSpace_Click() { entry_->setText(timeentry::withoutLast(entry_->text())); }

bool TimeDialog::lsTimeCheck() {
    if (timeentry::isValid(entry_->text())) return true;
    msgbox::show(refusal_, msgbox::Buttons::Ok, msgbox::Icon::Critical, QStringLiteral("입력오류"));
    return false;
}

void TimeDialog::cmdSave_Click() {
    if (lsTimeCheck()) target()->setText(entry_->text());
    Forms::unload(this);
}

void TimeDialog::Command14_Click() { Forms::unload(this); }
