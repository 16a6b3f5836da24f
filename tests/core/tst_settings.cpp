#include "core/apppath.h"
#include "core/profile.h"
#include "core/settings.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {
const QFile::Permissions kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                   QFile::WriteOther | QFile::ExeOther;
}  // namespace

class SettingsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testenv::Sandbox> sandbox;

    void start() {
        gfWRITE_DEFAULT_SETTINGS();
        gfREAD_SETTINGS();
    }

private slots:
    void init() {
        sandbox = std::make_unique<testenv::Sandbox>();
        QVERIFY(QFile::copy(testenv::sourcePath("config/defaults.ini"), AppPath::file("defaults.ini")));
    }
    void cleanup() { sandbox.reset(); }

    void startWithoutFileCreatesTheEightKeys() {
        start();
        const QString text = QString::fromUtf8(testenv::readFile(settingsFilePath()));
        QCOMPARE(text,
                 QStringLiteral("[DB_SETTING]\r\nDBNAME=MES_QRM\r\nDBUSER=sa\r\nDBPWD=#541%tavrek\r\nIMIP=127.0.0.1,1433\r\n"
                                "[FTP_SETTING]\r\nFTPServer=127.0.0.1,13579\r\nFTPPort=21\r\nFTPUser=plom\r\nFTPPass=plom\r\n"));
        QCOMPARE(gsDBName, QStringLiteral("MES_QRM"));
        QCOMPARE(gsServer, QStringLiteral("127.0.0.1,1433"));
        QCOMPARE(gnFTPPort, 21);
        QVERIFY(gsComGb.isEmpty());
        QVERIFY(gsWorkCd.isEmpty());
        // The file holds the database password.
        QCOMPARE(QFile::permissions(settingsFilePath()) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    }

    void handEditsOfWrittenKeysDoNotSurviveAStart() {
        testenv::writeFile(settingsFilePath(),
                  "[DB_SETTING]\r\nDBNAME=OTHER_DB\r\nCOMGB=  A1  \r\n; a comment stays\r\n"
                  "[WORK_INFO]\r\nWorkCd=W9\r\n[PLATFORM]\r\nDBKIND=ODBC\r\nTERMINALIP=192.168.0.9\r\n");
        start();
        QCOMPARE(gsDBName, QStringLiteral("MES_QRM"));
        QCOMPARE(gsComGb, QStringLiteral("A1"));
        QCOMPARE(gsWorkCd, QStringLiteral("W9"));
        QCOMPARE(gPlatform.dbKind, PlatformSettings::DbKind::Odbc);
        QCOMPARE(gPlatform.terminalIp, QStringLiteral("192.168.0.9"));
        const QString text = QString::fromUtf8(testenv::readFile(settingsFilePath()));
        QVERIFY(text.contains("; a comment stays"));
        QVERIFY(text.contains("[PLATFORM]\r\nDBKIND=ODBC\r\nTERMINALIP=192.168.0.9"));
        QVERIFY(text.indexOf("DBNAME=MES_QRM") < text.indexOf("COMGB"));
    }

    void readingTrimsBlanksAndKeeps254Characters_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("read");
        QTest::newRow("blanks around") << "   A 1   " << "A 1";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("long") << QString(300, 'x') << QString(254, 'x');
        QTest::newRow("korean") << " 공정 " << "공정";
        // "COMGB=" and the value: the longest line a settings file may hold.
        QTest::newRow("a line of 4096 bytes") << QString(4096 - 6, 'x') << QString(254, 'x');
    }
    void readingTrimsBlanksAndKeeps254Characters() {
        QFETCH(QString, stored);
        QFETCH(QString, read);
        testenv::writeFile(settingsFilePath(), ("[DB_SETTING]\r\nCOMGB=" + stored + "\r\n").toUtf8());
        gsComGb = "not read";
        start();
        QCOMPARE(gsComGb, read);
    }

    void missingKeysGiveTheReadersDefaults() {
        QFile::remove(AppPath::file("defaults.ini"));
        gfWRITE_DEFAULT_SETTINGS();
        QVERIFY(!QFile::exists(settingsFilePath()));
        gfREAD_SETTINGS();
        QCOMPARE(gsDBName, QStringLiteral("None"));
        QCOMPARE(gsDBUser, QStringLiteral("None"));
        QVERIFY(gsDBPwd.isEmpty());
        QCOMPARE(gPlatform.dbKind, PlatformSettings::DbKind::Sqlite);
        QCOMPARE(gPlatform.dataDir, AppPath::file("data"));
    }

    // A file that cannot serve stops the start instead of letting the readers' defaults (a new
    // demo database named "None") take the installation's place; it is left as it was.
    void aFileThatCannotServeIsNamedAndLeftAsItWas_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        const QByteArray odbc = "[PLATFORM]\r\nDBKIND=ODBC\r\n";
        QTest::newRow("NUL bytes") << "conf.ini" << odbc + QByteArray("DBNAME=A\0B\r\n", 12)
                                   << "3번째 줄에 글자가 아닌 바이트(0x00)가 있습니다.";
        QTest::newRow("other control bytes") << "conf.ini" << QByteArray("\x1b[2J") + odbc
                                             << "1번째 줄에 글자가 아닌 바이트(0x1b)가 있습니다.";
        QTest::newRow("no UTF-8") << "conf.ini" << odbc + QByteArray("COMGB=\xB0\xF8\xC1\xA4\r\n")
                                  << "3번째 줄에 UTF-8이 아닌 글자가 있습니다.";
        QTest::newRow("a 10 MB line") << "conf.ini" << odbc + "COMGB=" + QByteArray(10 * 1024 * 1024, 'x')
                                      << "파일이 너무 큽니다. 설정 파일은 1048576 바이트를 넘을 수 없습니다.";
        QTest::newRow("a line far too long") << "conf.ini" << odbc + "COMGB=" + QByteArray(5000, 'x')
                                             << "3번째 줄이 너무 깁니다. 한 줄은 4096 바이트를 넘을 수 없습니다.";
        QTest::newRow("a line of 4097 bytes") << "conf.ini" << odbc + "COMGB=" + QByteArray(4097 - 6, 'x') + "\r\n"
                                              << "3번째 줄이 너무 깁니다. 한 줄은 4096 바이트를 넘을 수 없습니다.";
        QTest::newRow("a DEL byte") << "conf.ini" << odbc + "COMGB=a\x7F\r\n"
                                    << "3번째 줄에 글자가 아닌 바이트(0x7f)가 있습니다.";
        QTest::newRow("defaults") << "defaults.ini" << QByteArray(64, '\0')
                                  << "1번째 줄에 글자가 아닌 바이트(0x00)가 있습니다.";
    }
    void aFileThatCannotServeIsNamedAndLeftAsItWas() {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        const QString path = AppPath::file(file);
        QFile::remove(path);
        testenv::writeFile(path, content);
        gsDBName = "untouched";

        QString problem;
        QVERIFY(!gfWRITE_DEFAULT_SETTINGS(&problem));
        QCOMPARE(problem, "설정 파일을 사용할 수 없습니다: " + path + "\r\n" + reason);
        problem.clear();
        QVERIFY(!gfREAD_SETTINGS(&problem));
        QCOMPARE(problem, "설정 파일을 사용할 수 없습니다: " + path + "\r\n" + reason);
        QCOMPARE(gsDBName, QStringLiteral("untouched"));
        QCOMPARE(testenv::readFile(path), content);
    }

    // A key that takes one of a few values takes nothing else: a typo must not start the terminal
    // on another database than the installation meant (a fresh demo plant, SQL Server taken
    // for a garbled dialect).
    void anUnknownValueOfAKeyWithFixedValuesIsNamed_data() {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QString>("reason");  // empty: the values are taken
        QTest::newRow("a misspelt kind") << QByteArray("DBKIND=OBDC")
                                         << "[PLATFORM] DBKIND=OBDC: 알 수 없는 값입니다. 쓸 수 있는 값은 SQLITE, ODBC입니다.";
        QTest::newRow("an empty kind") << QByteArray("DBKIND=")
                                       << "[PLATFORM] DBKIND=: 알 수 없는 값입니다. 쓸 수 있는 값은 SQLITE, ODBC입니다.";
        QTest::newRow("a garbled dialect") << QByteArray("DBKIND=ODBC\r\nODBCDIALECT=garbage")
                                           << "[PLATFORM] ODBCDIALECT=garbage: 알 수 없는 값입니다. 쓸 수 있는 값은 "
                                              "SQLSERVER, SQLITE입니다.";
        QTest::newRow("known values in any case") << QByteArray("DBKIND= odbc \r\nODBCDIALECT=Sqlite") << "";
    }
    void anUnknownValueOfAKeyWithFixedValuesIsNamed() {
        QFETCH(QByteArray, platform);
        QFETCH(QString, reason);
        testenv::writeFile(settingsFilePath(), "[PLATFORM]\r\n" + platform + "\r\n");
        QVERIFY(gfWRITE_DEFAULT_SETTINGS());
        gsDBName = "untouched";
        gPlatform.dbKind = PlatformSettings::DbKind::Sqlite;

        QString problem;
        QCOMPARE(gfREAD_SETTINGS(&problem), reason.isEmpty());
        if (!reason.isEmpty()) {
            QCOMPARE(problem, "설정 파일을 사용할 수 없습니다: " + settingsFilePath() + "\r\n" + reason);
            QCOMPARE(gsDBName, QStringLiteral("untouched"));
            QCOMPARE(gPlatform.dbKind, PlatformSettings::DbKind::Sqlite);
            return;
        }
        QCOMPARE(gPlatform.dbKind, PlatformSettings::DbKind::Odbc);
        QCOMPARE(gPlatform.odbcDialect, PlatformSettings::OdbcDialect::Sqlite);
    }

    // A demo plant is made only where the installation left its database as shipped.
    void theDatabaseSettingsAreAtTheirDefaults_data() {
        QTest::addColumn<QByteArray>("platform");  // %1: the program's folder
        QTest::addColumn<bool>("atDefaults");
        QTest::newRow("nothing set") << QByteArray() << true;
        QTest::newRow("the embedded kind named") << QByteArray("DBKIND=sqlite") << true;
        QTest::newRow("the default folder named") << QByteArray("DATADIR=%1/./data/") << true;
        QTest::newRow("a folder of its own") << QByteArray("DATADIR=%1/plant") << false;
        QTest::newRow("a folder relative to wherever it starts") << QByteArray("DATADIR=data") << false;
        QTest::newRow("SQL Server") << QByteArray("DBKIND=ODBC") << false;
        QTest::newRow("the embedded file over ODBC") << QByteArray("DBKIND=ODBC\r\nODBCDIALECT=SQLITE") << false;
    }
    void theDatabaseSettingsAreAtTheirDefaults() {
        QFETCH(QByteArray, platform);
        QFETCH(bool, atDefaults);
        testenv::writeFile(settingsFilePath(), "[PLATFORM]\r\n" + platform.replace("%1", AppPath::dir().toUtf8()) + "\r\n");
        start();
        QCOMPARE(databaseSettingsAtDefaults(), atDefaults);
    }

    void aFolderInPlaceOfTheFileIsNamed() {
        QVERIFY(QDir().mkpath(settingsFilePath()));
        QString problem;
        QVERIFY(!gfWRITE_DEFAULT_SETTINGS(&problem));
        QCOMPARE(problem, "설정 파일을 사용할 수 없습니다: " + settingsFilePath() + "\r\n파일이 아니라 폴더입니다.");
    }

    void anEditorsByteOrderMarkIsNoPartOfTheFirstLine() {
        testenv::writeFile(settingsFilePath(), "\xEF\xBB\xBF[PLATFORM]\r\nDBKIND=ODBC\r\n");
        start();
        QCOMPARE(gPlatform.dbKind, PlatformSettings::DbKind::Odbc);
        QVERIFY(testenv::readFile(settingsFilePath()).startsWith("\xEF\xBB\xBF[PLATFORM]\r\nDBKIND=ODBC\r\n[DB_SETTING]"));
    }

    // The file receives the database password.
    void aFileOthersCouldReadIsMadePrivateBeforeThePasswordGoesIn() {
        testenv::writeFile(settingsFilePath(), "[WORK_INFO]\r\nWorkCd=W9\r\n");
        QVERIFY(QFile::setPermissions(settingsFilePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                              QFile::ReadOther | QFile::WriteOther));
        start();
        QVERIFY(testenv::readFile(settingsFilePath()).contains("DBPWD=#541%tavrek"));
        QCOMPARE(QFile::permissions(settingsFilePath()) & kOthers, QFile::Permissions());
    }

    // The build stages the defaults beside the program; they hold the passwords.
    void theStagedDefaultsArePrivate() {
        const QString staged = QStringLiteral(TERMINAL_APP_DIR "/defaults.ini");
        QVERIFY(QFile::exists(staged));
        QCOMPARE(QFile::permissions(staged) & kOthers, QFile::Permissions());
    }

    void profileWritesKeepTheRestOfTheFile_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("new key before the section's trailing blank lines")
            << QByteArray("[A]\r\nk=1\r\n\r\n\r\n[B]\r\nk=2\r\n") << "A" << "n"
            << QByteArray("[A]\r\nk=1\r\nn=v\r\n\r\n\r\n[B]\r\nk=2\r\n");
        QTest::newRow("replaced in place, blank lines before it kept")
            << QByteArray("[A]\r\n\r\n; note\r\nK = 1\r\nz=2\r\n") << "a" << "k"
            << QByteArray("[A]\r\n\r\n; note\r\nk=v\r\nz=2\r\n");
        QTest::newRow("new key at the end of the last section")
            << QByteArray("[B]\r\nx=1\r\n[A]\r\nk=1\r\n\r\n") << "A" << "n"
            << QByteArray("[B]\r\nx=1\r\n[A]\r\nk=1\r\nn=v\r\n\r\n");
        QTest::newRow("new section at the end, line feeds become CR LF")
            << QByteArray("; top\n[B]\nx=1") << "A" << "k" << QByteArray("; top\r\n[B]\r\nx=1\r\n[A]\r\nk=v\r\n");
        QTest::newRow("only the first of a repeated section")
            << QByteArray("[A]\r\nx=1\r\n[B]\r\n[A]\r\nk=1\r\n") << "A" << "k"
            << QByteArray("[A]\r\nx=1\r\nk=v\r\n[B]\r\n[A]\r\nk=1\r\n");
    }
    void profileWritesKeepTheRestOfTheFile() {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QByteArray, after);
        ProfileFile f(AppPath::file("x.ini"));
        testenv::writeFile(f.path(), before);
        QVERIFY(f.write(section, key, "v"));
        QCOMPARE(testenv::readFile(f.path()), after);
        QCOMPARE(f.read(section, key, "d"), QStringLiteral("v"));
    }

    void profileAddsKeysToTheirSectionAndMatchesNamesWithoutCase() {
        ProfileFile f(AppPath::file("x.ini"));
        QVERIFY(f.write("A", "k1", "1"));
        QVERIFY(f.write("B", "k1", "2"));
        QVERIFY(f.write("a", "K2", "3"));
        QVERIFY(f.write("A", "K1", "4"));
        QCOMPARE(QString::fromUtf8(testenv::readFile(f.path())), QStringLiteral("[A]\r\nK1=4\r\nK2=3\r\n[B]\r\nk1=2\r\n"));
        QCOMPARE(f.read("b", "K1", "d"), QStringLiteral("2"));
        QCOMPARE(f.read("B", "missing", "d"), QStringLiteral("d"));
        QCOMPARE(f.read("C", "k1", "d"), QStringLiteral("d"));
    }
};

QTEST_GUILESS_MAIN(SettingsTest)
#include "tst_settings.moc"
