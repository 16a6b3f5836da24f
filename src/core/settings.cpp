#include "core/settings.h"

#include "core/apppath.h"
#include "core/private_file.h"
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

QString readKey(const ProfileFile& file, const char* section, const char* key, const QString& fallback) {
    QString value = file.read(QLatin1String(section), QLatin1String(key), fallback);
    value.remove(QChar(0));
    return value.trimmed();
}

// Names the file and what is wrong with it.
bool fail(QString* problem, const QString& path, const QString& reason) {
    if (problem) *problem = QStringLiteral("설정 파일을 사용할 수 없습니다: ") + path + QStringLiteral("\r\n") + reason;
    return false;
}

// False, with *problem filled, when one of the files cannot serve as a profile.
bool usable(const QList<const ProfileFile*>& files, QString* problem) {
    for (const ProfileFile* file : files) {
        if (const std::optional<QString> reason = file->problem()) return fail(problem, file->path(), *reason);
    }
    return true;
}

// The settings file receives the database password: it is made private to the terminal's
// account before the password goes in. A new file is created so; an older one that others
// could read is tightened (every rewrite keeps the file's permissions).
bool makePrivate(const QString& path) {
    return QFileInfo::exists(path) ? privatefile::restrictToOwner(path) : privatefile::create(path);
}

ProfileFile defaultsFile() { return ProfileFile(AppPath::file(QStringLiteral("defaults.ini"))); }

}  // namespace

QString settingsFilePath() { return AppPath::file(QStringLiteral("conf.ini")); }

bool gfWRITE_DEFAULT_SETTINGS(QString* problem) {
    const ProfileFile defaults = defaultsFile();
    ProfileFile settings(settingsFilePath());
    if (!usable({&defaults, &settings}, problem)) return false;
    if (!QFileInfo::exists(defaults.path())) return true;
    if (!makePrivate(settings.path()))
        return fail(problem, settings.path(), QStringLiteral("파일을 소유자만 읽을 수 있게 바꿀 수 없습니다."));
    for (const BuiltInKey& k : kBuiltInKeys) {
        const QString value = defaults.read(QLatin1String(k.section), QLatin1String(k.key), QString());
        if (!settings.write(QLatin1String(k.section), QLatin1String(k.key), value))
            return fail(problem, settings.path(), QStringLiteral("파일에 쓸 수 없습니다. 파일과 폴더의 권한을 확인하여 주십시요."));
    }
    return true;
}

bool gfREAD_SETTINGS(QString* problem) {
    const ProfileFile f(settingsFilePath());
    const ProfileFile defaults = defaultsFile();
    if (!usable({&f, &defaults}, problem)) return false;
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
    gsMasterCode = readKey(f, "LOGIN", "MASTERCODE", readKey(defaults, "LOGIN", "MASTERCODE", QString()));

    const QString app = AppPath::dir();
    const auto platform = [&f](const char* key, const QString& fallback) {
        return readKey(f, "PLATFORM", key, fallback);
    };
    gPlatform.dbKind = platform("DBKIND", QStringLiteral("SQLITE")).compare(QLatin1String("ODBC"), Qt::CaseInsensitive) == 0
                           ? PlatformSettings::DbKind::Odbc
                           : PlatformSettings::DbKind::Sqlite;
    gPlatform.odbcDriver = platform("ODBCDRIVER", QStringLiteral("FreeTDS"));
    gPlatform.odbcDialect =
        platform("ODBCDIALECT", QStringLiteral("SQLSERVER")).compare(QLatin1String("SQLITE"), Qt::CaseInsensitive) == 0
            ? PlatformSettings::OdbcDialect::Sqlite
            : PlatformSettings::OdbcDialect::SqlServer;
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
    return true;
}
