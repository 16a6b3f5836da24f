#pragma once
// The settings file conf.ini beside the program, and the values read from it at start.
#include <QString>

// Section DB_SETTING / FTP_SETTING / WORK_INFO values, loaded once at start.
extern QString gsDBName;
extern QString gsDBUser;
extern QString gsDBPwd;
extern QString gsComGb;
extern QString gsWorkCd;
extern QString gsServer;  // host and port joined by a comma
extern QString gsFTPServer;
extern int gnFTPPort;
extern QString gsFTPUser;
extern QString gsFTPPass;
// The user id written into audit columns. Only the employee login sets it, and no path of the
// running terminal opens that screen, so it stays empty there.
extern QString gsUserID;
// Section LOGIN, key MASTERCODE: the code that the employee login admits when it is typed as
// both the employee code and the password. Read from conf.ini, else from defaults.ini beside the
// program; never written into conf.ini. Empty when neither names one: then no code is admitted
// without a database check.
extern QString gsMasterCode;

// Keys of section PLATFORM: how this installation reaches its database, update source,
// printers and shares. The terminal reads them and never writes them.
struct PlatformSettings {
    enum class DbKind { Sqlite, Odbc };
    enum class OdbcDialect { SqlServer, Sqlite };
    DbKind dbKind = DbKind::Sqlite;
    QString odbcDriver;     // ODBCDRIVER: driver name in the connection string
    // ODBCDIALECT: what the ODBC data source is; SQLITE names the embedded database file
    // reached through an SQLite ODBC driver (the test set-up of the ODBC path).
    OdbcDialect odbcDialect = OdbcDialect::SqlServer;
    QString dataDir;        // DATADIR: folder of the embedded database files
    QString updateUrl;      // UPDATEURL: base address of the update source (http, https, file)
    QString updater;        // UPDATER: program started when the terminal is out of date
    QString terminalIp;     // TERMINALIP: replaces the looked-up address when set
    QString ticketPrinter;  // TICKETPRINTER: printer name, or a path ending in .pdf
    QString tagPrinter;     // TAGPRINTER: printer name, or a path ending in .pdf
    QString labelPort;      // LABELPORT: serial device of the box-label printer
    QString pictureRoot;    // PICTUREROOT: local mount of the product-picture share
};
extern PlatformSettings gPlatform;

// Path of conf.ini beside the program.
QString settingsFilePath();

// Writes the eight built-in keys (from defaults.ini beside the program) into conf.ini, which
// only the terminal's account may read. False, with *problem naming the file and what is wrong
// with it, when conf.ini or defaults.ini cannot serve as a settings file (unreadable, far too
// large, no text) or conf.ini cannot be made private or written; a file that cannot serve is
// left as it was.
bool gfWRITE_DEFAULT_SETTINGS(QString* problem = nullptr);
// Reads the ten keys into the globals above, and the platform keys into gPlatform. False, with
// *problem as above and the globals untouched, when a file cannot serve or a key that takes one
// of a few values (DBKIND, ODBCDIALECT) holds another.
bool gfREAD_SETTINGS(QString* problem = nullptr);

// The data folder of the embedded database when DATADIR names none: data/ beside the program.
QString defaultDataDir();
// Whether the installation left its database where a fresh installation has it: the embedded
// kind (DBKIND=SQLITE, or no DBKIND) in the default data folder (no DATADIR, or one naming that
// folder). Only then may a missing data folder be filled with the demo plant; an installation
// that names its own database must find it there.
bool databaseSettingsAtDefaults();
