// The database chooser: the chosen database serves every following statement at once.
#include "app/screens.h"
#include "board/frm_S_jakupjisi_list.h"
#include "core/db/connection.h"
#include "core/db/database.h"
#include "core/settings.h"
#include "dialogs/click_label.h"
#include "offpath/frm_S_Login.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "support/testenv.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace {
// The database the program is on before any choice; like every database here, its fixture has one
// B_PROCESS row.
const QString kSettingsDatabase = QStringLiteral("MES_QRM");

// Each database knows its own name in a row of its own.
bool makeDatabase(const QString& name) {
    // gsDBName is set first so the fixture is opened for this name, where processRowsIn later
    // finds it as name.db; the row stores the name as process_name of code DB.
    gsDBName = name;
    return testenv::openFixtureDatabase({QStringLiteral("INSERT INTO B_PROCESS (process_code, process_name) VALUES "
                                                        "('DB', '%1');")
                                             .arg(name)});
}

// Rows of B_PROCESS in a database file, read beside the program's connection.
int processRowsIn(const QString& name) {
    // -1 stands for a file that could not be opened or queried.
    int count = -1;
    {
        // A separate connection named check reads the file directly, beside the program's own
        // connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(QDir(gPlatform.dataDir).filePath(name + QStringLiteral(".db")));
        if (db.open() && testenv::registerDialect(db)) {
            QSqlQuery q(QStringLiteral("SELECT COUNT(*) FROM B_PROCESS"), db);
            if (q.next()) count = q.value(0).toInt();
        }
    }
    // The inner block ends first so the check handle is destroyed before its connection is
    // removed, as QSqlDatabase requires.
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return count;
}

// Reads the process_name of the DB row, which is the name of whichever database answers.
const Statement kWhichDatabase{QStringLiteral("SELECT process_name FROM B_PROCESS WHERE process_code = ?"), {"DB"}};
}  // namespace

class TestDatabaseChooser : public QObject {
    Q_OBJECT
private slots:
    // The screens reach one another as in the terminal.
    void initTestCase() { app::registerScreens(); }
    void choiceServesTheNextStatement_data();
    void choiceServesTheNextStatement();
    void unreachableChoiceKeepsTheChooser();
};

void TestDatabaseChooser::choiceServesTheNextStatement_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("database");
    // Each label picks one database: lbl_huv gives MES_HUV, lbl_halmor gives MES_HALMOR.
    QTest::newRow("head office") << "lbl_huv" << "MES_HUV";
    QTest::newRow("plant") << "lbl_halmor" << "MES_HALMOR";
}

void TestDatabaseChooser::choiceServesTheNextStatement() {
    QFETCH(QString, label);
    QFETCH(QString, database);

    testenv::Sandbox sandbox;
    QVERIFY(makeDatabase(QStringLiteral("MES_HUV")));
    QVERIFY(makeDatabase(QStringLiteral("MES_HALMOR")));
    // Made last, the settings database leaves gsDBName on MES_QRM, so the first read still returns
    // MES_QRM.
    QVERIFY(makeDatabase(kSettingsDatabase));
    QCOMPARE(gfGET_VALUE(kWhichDatabase, QStringLiteral("test")).toString(), kSettingsDatabase);

    auto& chooser = Forms::get<frm_S_Login>();
    chooser.show();
    // One click on the label does the whole switch: the chooser unloads and the job list shows.
    QTest::mouseClick(chooser.findChild<ClickLabel*>(label), Qt::LeftButton);

    QCOMPARE(gsDBName, database);
    QVERIFY(!Forms::isLoaded<frm_S_Login>());
    QVERIFY(Forms::get<frm_S_jakupjisi_list>().isVisible());
    // Reads through every kind of database function, and a write, reach the chosen database.
    QCOMPARE(gfGET_VALUE(kWhichDatabase, QStringLiteral("test")).toString(), database);
    QCOMPARE(gfGET_ROW(kWhichDatabase, QStringLiteral("test")).value(0).toString(), database);
    QVERIFY(gfOPEN_RS(kWhichDatabase, false, QStringLiteral("test")));
    QCOMPARE(gRs.field(0).toString(), database);
    gRs.close();
    QVERIFY(gfEXECUTE({QStringLiteral("INSERT INTO B_PROCESS (process_code, process_name) VALUES (?, ?)"),
                       {QStringLiteral("NEW"), QStringLiteral("new")}},
                      QStringLiteral("test")));
    // The chosen file now holds its own DB row plus NEW, while the settings file keeps its single
    // row.
    QCOMPARE(processRowsIn(database), 2);
    QCOMPARE(processRowsIn(kSettingsDatabase), 1);
    QCOMPARE(msgbox::script::texts(), QStringList());
}

void TestDatabaseChooser::unreachableChoiceKeepsTheChooser() {
    testenv::Sandbox sandbox;
    QVERIFY(makeDatabase(kSettingsDatabase));
    // A folder where the database file should be: the file cannot be opened.
    QVERIFY(QDir(gPlatform.dataDir).mkpath(QStringLiteral("MES_HALMOR.db")));

    auto& chooser = Forms::get<frm_S_Login>();
    chooser.show();
    // The click handler is called directly, not through a mouse click.
    chooser.lbl_halmor_Click();

    // The name is switched even though the open fails, and exactly one message box reports it; the
    // chooser stays and the job list never loads.
    QCOMPARE(gsDBName, QStringLiteral("MES_HALMOR"));
    QCOMPARE(msgbox::script::texts().size(), 1);
    QVERIFY(msgbox::script::texts().first().startsWith(QStringLiteral("데이타베이스를 OPEN 할수 없습니다.")));
    QVERIFY(Forms::isLoaded<frm_S_Login>());
    QVERIFY(!Forms::isLoaded<frm_S_jakupjisi_list>());
    // Nothing reaches the database of the settings any more.
    QCOMPARE(gfGET_VALUE(kWhichDatabase, QStringLiteral("test")).toString(), QString());
}

QTEST_MAIN(TestDatabaseChooser)
#include "tst_database_chooser.moc"
