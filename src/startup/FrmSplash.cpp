#include "startup/FrmSplash.h"

#include "core/apppath.h"
#include "core/db/database.h"
#include "core/db/opening_notice.h"
#include "core/errorlog.h"
#include "core/settings.h"
#include "dialogs/look.h"
#include "platform/forms.h"
#include "platform/http_transfer.h"
#include "platform/messagebox.h"
#include "platform/navigator.h"
#include "platform/program.h"
#include "platform/vbcolor.h"
#include "startup/download.h"
#include "startup/version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QUrl>

namespace {

constexpr int kEndedNormally = 0;
constexpr int kEndedOnError = 1;

const QString kServerError = QStringLiteral("서버에 접속할 수 없습니다. 확인하여 주시기 바랍니다.");

// The start ends: the box says why, and the month's error log keeps the same, after what the
// operator was told before (a failed connect's box) and with the database's error where one
// ended it. A log that cannot be written loses only the record.
void endOnError(const QString& cause, const ConnectFailure& before = {}) {
    const QString text = cause + QStringLiteral("\r\n") + QStringLiteral("시스템을 종료합니다.");
    errorlog::append(before.error.number, before.error.description, QStringLiteral("FrmSplash"),
                     before.told.isEmpty() ? text : before.told + QStringLiteral("\r\n") + text);
    msgbox::show(text, msgbox::Buttons::Ok, msgbox::Icon::Critical, QStringLiteral("에러"));
    program::end(kEndedOnError);
}

// The update check cannot go on: the box names the file or address it could not use and why.
void endOnServerError(const QString& where, const QString& reason) {
    endOnError(kServerError + QStringLiteral("\r\n") + where + QStringLiteral("\r\n") + reason);
}

// What each file of the update source may weigh: a version text is a few bytes, the picture and
// the template a few hundred kB. Anything far beyond is no such file, and is not taken.
constexpr qint64 kVersionTextLimit = 64 * 1024;
constexpr qint64 kPictureLimit = 4 * 1024 * 1024;
constexpr qint64 kTemplateLimit = 16 * 1024 * 1024;

}  // namespace

FrmSplash::FrmSplash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setWindowTitle(QStringLiteral("VORTA_QRM"));
    setFixedSize(480, 300);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 480, 200);
    Image1->setAutoFillBackground(true);
    QPalette picture = Image1->palette();
    picture.setColor(QPalette::Window, vb::color(0x804000));
    Image1->setPalette(picture);

    lbl_msg_1 = new QLabel(QStringLiteral("ORVA 생산정보화 시스템"), this);
    lbl_msg_1->setObjectName(QStringLiteral("lbl_msg_1"));
    lbl_msg_1->setGeometry(0, 70, 480, 60);
    lbl_msg_1->setAlignment(Qt::AlignCenter);
    lbl_msg_1->setFont(look::gulim(20));
    QPalette caption = lbl_msg_1->palette();
    caption.setColor(QPalette::WindowText, Qt::white);
    lbl_msg_1->setPalette(caption);

    Label1 = new QLabel(QStringLiteral("시스템을 시작합니다. 잠시 기다려 주십시요."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(10, 220, 460, 60);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setFont(look::gulim(11));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &FrmSplash::Timer1_Timer);

    Inet1 = new HttpTransfer(this);
    DN = new DownLoad(this);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Form_Load();
}

void FrmSplash::Form_Load() {
    QString lockFailure;
    switch (program::claimSingleCopy(AppPath::dir(), &lockFailure)) {
    case program::CopyCheck::Only:
        break;
    case program::CopyCheck::AnotherRunning:
        msgbox::show(QStringLiteral("이미 실행중입니다."), msgbox::Buttons::Ok, msgbox::Icon::Information,
                     QStringLiteral("알림"));
        program::end(kEndedNormally);
        return;
    case program::CopyCheck::LockUnavailable:
        endOnError(QStringLiteral("잠금 파일을 열 수 없어 이미 실행 중인지 확인할 수 없습니다: ") + lockFailure);
        return;
    }
    // A settings file that cannot be read must not let the terminal start on the readers'
    // defaults (another database than the installation names).
    QString problem;
    if (!gfWRITE_DEFAULT_SETTINGS(&problem) || !gfREAD_SETTINGS(&problem)) {
        endOnError(problem);
        return;
    }
    if (!lsCheckUpdate()) return;
    Timer1->start();
}

bool FrmSplash::lsCheckUpdate() {
    QString localVersion;
    const QString localVersionFile = AppPath::file(QStringLiteral("QRM_pnversion.txt"));
    if (QFileInfo::exists(localVersionFile)) {
        QFile file(localVersionFile);
        if (!file.open(QIODevice::ReadOnly)) {
            endOnServerError(localVersionFile, file.errorString());
            return false;
        }
        const std::optional<QString> item = firstItem(file.readAll());
        if (!item) {
            endOnServerError(localVersionFile, QStringLiteral("버전이 없는 파일입니다."));
            return false;
        }
        localVersion = *item;
    }

    fetch(gPlatform.updateUrl + QStringLiteral("/QRM/no_photo.gif"), AppPath::file(QStringLiteral("img/no_photo.gif")),
          kPictureLimit);
    fetch(gPlatform.updateUrl + QStringLiteral("/EXCEL/QRM_GongJung_JunPyo(Barcode).xls"),
          AppPath::file(QStringLiteral("Excel/공정이동전표(바코드).xls")), kTemplateLimit);

    // A server that cannot be reached (for a file address: its folder is missing) or a text that
    // cannot be read whole ends the start; an answer without the version text (a 404 after the
    // file was removed) reads as version 0.
    const QString versionUrl = gPlatform.updateUrl + QStringLiteral("/QRM/QRM_pnversion.txt");
    const std::optional<QByteArray> serverVersion = Inet1->openUrl(versionUrl, kVersionTextLimit);
    if (!serverVersion) {
        // A name and password in the address are not shown.
        endOnServerError(QUrl(versionUrl).toDisplayString(QUrl::RemoveUserInfo), Inet1->failure());
        return false;
    }
    if (!updateNeeded(localVersion, QString::fromUtf8(*serverVersion))) return true;
    QString startFailure;
    if (!program::startDetached(gPlatform.updater, &startFailure)) {
        endOnServerError(gPlatform.updater, startFailure);
        return false;
    }
    program::end(kEndedNormally);
    return false;
}

void FrmSplash::fetch(const QString& address, const QString& localPath, qint64 sizeLimit) {
    DN->setUrl(address);
    DN->setSizeLimit(sizeLimit);
    DN->GetFileInformation();
    if (DN->FileSize() >= 1) {
        // A fresh installation has no folders for the downloaded files yet.
        QDir().mkpath(QFileInfo(localPath).absolutePath());
        DN->setSaveLocation(localPath);
        DN->DownLoadFile();
    }
    QCoreApplication::processEvents();
}

void FrmSplash::Timer1_Timer() {
    Timer1->stop();
    // The connection may take a while: let the operator read what it does meanwhile, and what
    // makes it take long when it tells (the first opening of a database prepares it).
    const auto say = [this](const QString& text) {
        Label1->setText(text);
        Label1->repaint();
    };
    say(QStringLiteral("DataBase에 연결중입니다. 잠시 기다려 주십시요."));
    ConnectFailure failure;
    bool connected = false;
    {
        const opening_notice::Listening listening(say);
        connected = gfDB_CONNECT(&failure);
    }
    if (!connected) {
        endOnError(kServerError, failure);
        return;
    }
    // Proves the connection answers; the server's date and time are not used.
    gfOPEN_RECORDSET(Statement{QStringLiteral("\nselect convert(char(10),getdate(),120) As SDATE,"
                                              "\nconvert(char(8),getdate(),114) as STIME"),
                               {}},
                     false);
    if (gRs.isOpen()) gRs.close();

    Forms::unload<FrmSplash>();
    navigation::show(navigation::Screen::Board);
}
