#include "core/settings.h"

#include "core/apppath.h"
#include "core/private_file.h"
#include "core/profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <array>
#include <optional>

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

// A key that takes one of a few values. Anything else, an empty value included, is refused: a
// typo must not quietly stand for one of them (DBKIND=OBDC would start on a demo plant).
template <class Value>
struct Choice {
    const char* name;
    Value value;
};

constexpr std::array<Choice<PlatformSettings::DbKind>, 2> kDbKinds{{
    {"SQLITE", PlatformSettings::DbKind::Sqlite},
    {"ODBC", PlatformSettings::DbKind::Odbc},
}};
constexpr std::array<Choice<PlatformSettings::OdbcDialect>, 2> kOdbcDialects{{
    {"SQLSERVER", PlatformSettings::OdbcDialect::SqlServer},
    {"SQLITE", PlatformSettings::OdbcDialect::Sqlite},
}};

// The choice the value names, without regard to case; nothing, with *unknown naming the key and
// the value, when it names none.
template <class Value, std::size_t N>
std::optional<Value> chosen(const char* key, const QString& value, const std::array<Choice<Value>, N>& choices,
                            QString* unknown) {
    QStringList names;
    for (const Choice<Value>& choice : choices) {
        if (value.compare(QLatin1String(choice.name), Qt::CaseInsensitive) == 0) return choice.value;
        names << QLatin1String(choice.name);
    }
    *unknown = QStringLiteral("[PLATFORM] %1=%2: 알 수 없는 값입니다. 쓸 수 있는 값은 %3입니다.")
                   .arg(QLatin1String(key), value, names.join(QStringLiteral(", ")));
    return std::nullopt;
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
    const auto platform = [&f](const char* key, const QString& fallback) {
        return readKey(f, "PLATFORM", key, fallback);
    };
    // Checked before anything is taken over, so that a refused file leaves every value as it was.
    QString unknown;
    const std::optional<PlatformSettings::DbKind> dbKind =
        chosen("DBKIND", platform("DBKIND", QStringLiteral("SQLITE")), kDbKinds, &unknown);
    const std::optional<PlatformSettings::OdbcDialect> odbcDialect =
        chosen("ODBCDIALECT", platform("ODBCDIALECT", QStringLiteral("SQLSERVER")), kOdbcDialects, &unknown);
    if (!dbKind || !odbcDialect) return fail(problem, f.path(), unknown);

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
    gPlatform.dbKind = *dbKind;
    gPlatform.odbcDriver = platform("ODBCDRIVER", QStringLiteral("FreeTDS"));
    gPlatform.odbcDialect = *odbcDialect;
    gPlatform.dataDir = platform("DATADIR", defaultDataDir());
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

QString defaultDataDir() { return AppPath::file(QStringLiteral("data")); }

bool databaseSettingsAtDefaults() {
    const auto absolute = [](const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); };
    return gPlatform.dbKind == PlatformSettings::DbKind::Sqlite && absolute(gPlatform.dataDir) == absolute(defaultDataDir());
}
