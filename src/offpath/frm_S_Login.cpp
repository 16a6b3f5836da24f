#include "offpath/frm_S_Login.h"

#include "core/db/database.h"
#include "core/settings.h"
#include "dialogs/click_label.h"
#include "dialogs/fill_color.h"
#include "dialogs/look.h"
#include "platform/forms.h"
#include "platform/navigator.h"
#include "platform/vbcolor.h"

#include <QPalette>

namespace {
ClickLabel* choice(QWidget* parent, const QString& name, const QString& caption, const QRect& rectTwips,
                   quint32 inkBbggrr) {
    auto* label = new ClickLabel(parent);
    label->setObjectName(name);
    label->setText(caption);
    label->setGeometry(look::twips(rectTwips));
    label->setFont(look::gulim(80.25));
    label->setAlignment(Qt::AlignCenter);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, vb::color(inkBbggrr));
    label->setPalette(pal);
    return label;
}
}  // namespace

frm_S_Login::frm_S_Login() : QWidget(nullptr) {
    setWindowTitle(QStringLiteral("Form1"));
    setFixedSize(look::twips(QRect(0, 0, 12045, 2730)).size());
    setFillColor(this, look::kBlue);

    lbl_huv = choice(this, QStringLiteral("lbl_huv"), QStringLiteral("본 사"), QRect(120, 480, 5775, 2055), 0x008000);
    lbl_halmor =
        choice(this, QStringLiteral("lbl_halmor"), QStringLiteral("할 모"), QRect(6120, 480, 5775, 2055), 0xC000C0);
    connect(lbl_huv, &ClickLabel::clicked, this, [this] { lbl_huv_Click(); });
    connect(lbl_halmor, &ClickLabel::clicked, this, [this] { lbl_halmor_Click(); });
}

void frm_S_Login::lbl_huv_Click() { choose(kHeadOffice); }

void frm_S_Login::lbl_halmor_Click() { choose(kPlant); }

// The connection is opened anew on the chosen database, so that every statement from here on,
// whichever database function sends it, reads and writes that one database.
void frm_S_Login::choose(const QString& databaseName) {
    gsDBName = databaseName;
    gRs.close();
    // The cause has been shown; the chooser stays for another choice.
    if (!gfDB_CONNECT()) return;
    Forms::unload(this);
    navigation::show(navigation::Screen::Board);
}
