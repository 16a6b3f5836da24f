#include "core/settings.h"

#include "core/apppath.h"
#include "core/profile.h"

#include <QFile>
#include <QFileInfo>
#include <array>

QString gsDBName;
QString gsDBUser;
QString gsDBPwd;
QString gsComGb;
QString gsWorkCd;
QString gsServer;
QString gsFTPServer;
int gnFTPPort = 0;
QString gsFTPUser;
QString gsFTPPass;
QString gsUserID;
QString gsMasterCode;
PlatformSettings gPlatform;

namespace {

struct BuiltInKey {
    const char* section;
    const char* key;
};

// The keys written at every start, in the order they are written.
constexpr std::array<BuiltInKey, 8> kBuiltInKeys{{
    {"DB_SETTING", "DBNAME"},
    {"DB_SETTING", "DBUSER"},
    {"DB_SETTING", "DBPWD"},
    {"DB_SETTING", "IMIP"},
    {"FTP_SETTING", "FTPServer"},
    {"FTP_SETTING", "FTPPort"},
    {"FTP_SETTING", "FTPUser"},
    {"FTP_SETTING", "FTPPass"},
}};

const QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

QString readKey(const ProfileFile& file, const char* section, const char* key, const QString& fallback) {
    QString value = file.read(QLatin1String(section), QLatin1String(key), fallback);
    value.remove(QChar(0));
    return value.trimmed();
}

}  // namespace

QString settingsFilePath() { return AppPath::file(QStringLiteral("conf.ini")); }

void gfWRITE_DEFAULT_SETTINGS() {
    const QString defaultsPath = AppPath::file(QStringLiteral("defaults.ini"));
    if (!QFileInfo::exists(defaultsPath)) return;
    const ProfileFile defaults(defaultsPath);
    ProfileFile settings(settingsFilePath());
    // The file holds the database password: a new file is made private to the terminal's
    // account before the password goes in (every rewrite keeps the file's permissions).
    if (!QFileInfo::exists(settings.path())) {
        QFile created(settings.path());
        if (!created.open(QIODevice::WriteOnly | QIODevice::NewOnly) || !created.setPermissions(kOwnerOnly)) return;
    }
    for (const BuiltInKey& k : kBuiltInKeys) {
        const QString value = defaults.read(QLatin1String(k.section), QLatin1String(k.key), QString());
        if (!settings.write(QLatin1String(k.section), QLatin1String(k.key), value)) return;
    }
}

void gfREAD_SETTINGS() {
    const ProfileFile f(settingsFilePath());
    const QString none = QStringLiteral("None");
    gsDBName = readKey(f, "DB_SETTING", "DBNAME", none);
    gsDBUser = readKey(f, "DB_SETTING", "DBUSER", none);
    gsDBPwd = readKey(f, "DB_SETTING", "DBPWD", QString());
    gsComGb = readKey(f, "DB_SETTING", "COMGB", QString());
    gsWorkCd = readKey(f, "WORK_INFO", "WorkCd", QString());
    gsServer = readKey(f, "DB_SETTING", "IMIP", QString());
    gsFTPServer = readKey(f, "FTP_SETTING", "FTPServer", QString());
    gnFTPPort = readKey(f, "FTP_SETTING", "FTPPort", QString()).toInt();
    gsFTPUser = readKey(f, "FTP_SETTING", "FTPUser", QString());
    gsFTPPass = readKey(f, "FTP_SETTING", "FTPPass", QString());
    const ProfileFile defaults(AppPath::file(QStringLiteral("defaults.ini")));
    gsMasterCode = readKey(f, "LOGIN", "MASTERCODE", readKey(defaults, "LOGIN", "MASTERCODE", QString()));

    const QString app = AppPath::dir();
    const auto platform = [&f](const char* key, const QString& fallback) {
        return readKey(f, "PLATFORM", key, fallback);
    };
    gPlatform.dbKind = platform("DBKIND", QStringLiteral("SQLITE")).compare(QLatin1String("ODBC"), Qt::CaseInsensitive) == 0
                           ? PlatformSettings::DbKind::Odbc
                           : PlatformSettings::DbKind::Sqlite;
    gPlatform.odbcDriver = platform("ODBCDRIVER", QStringLiteral("FreeTDS"));
    gPlatform.dataDir = platform("DATADIR", app + QStringLiteral("/data"));
    gPlatform.updateUrl = platform("UPDATEURL", QStringLiteral("file://") + app + QStringLiteral("/update-source"));
#ifdef Q_OS_WIN
    gPlatform.updater = platform("UPDATER", app + QStringLiteral("/update.exe"));
    gPlatform.labelPort = platform("LABELPORT", QStringLiteral("COM9"));
#else
    gPlatform.updater = platform("UPDATER", app + QStringLiteral("/update"));
    gPlatform.labelPort = platform("LABELPORT", QStringLiteral("/dev/ttyS8"));
#endif
    gPlatform.terminalIp = platform("TERMINALIP", QString());
    gPlatform.ticketPrinter = platform("TICKETPRINTER", app + QStringLiteral("/print/ticket.pdf"));
    gPlatform.tagPrinter = platform("TAGPRINTER", app + QStringLiteral("/print/parttag.pdf"));
    gPlatform.pictureRoot = platform("PICTUREROOT", app + QStringLiteral("/pictures"));
}
