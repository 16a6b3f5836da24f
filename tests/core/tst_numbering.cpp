#include "core/apppath.h"
#include "core/clock.h"
#include "core/db/database.h"
#include "core/db/numbering.h"
#include "core/settings.h"
#include "platform/messagebox.h"
#include "support/testenv.h"

#include <QProcess>
#include <QTest>

namespace {

const QString kFixture = QStringLiteral(
    "CREATE TABLE T_ORDER (idx INTEGER PRIMARY KEY AUTOINCREMENT, prod_no TEXT COLLATE NOCASE UNIQUE,"
    " seq TEXT COLLATE NOCASE UNIQUE, who TEXT);\n");

// Inserts one order whose number is drawn inside the insert's transaction.
bool insertOrder(const QString& dayKey, const QString& who, QString* drawn = nullptr) {
    Batch batch;
    batch.draw = NumberDraw{"T_ORDER", "prod_no", dayKey, {}, {}};
    batch << Statement{"INSERT INTO T_ORDER (prod_no, seq, who) VALUES (?, ?, ?)", {drawnNumber(), drawnNumber("001"), who}};
    return gfEXECUTE_BATCH_COUNT(batch, "numbering", 1, drawn);
}

constexpr int kOrdersPerProcess = 60;

}  // namespace

class NumberingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testenv::Sandbox> sandbox;

private slots:
    void init() {
        sandbox = std::make_unique<testenv::Sandbox>();
        QVERIFY(testenv::openFixtureDatabase({kFixture}));
    }
    void cleanup() { sandbox.reset(); }

    void nextNumber_data() {
        QTest::addColumn<QString>("greatest");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first of the day") << "" << "20240305001";
        QTest::newRow("after 009") << "20240305009" << "20240305010";
        QTest::newRow("after 099") << "20240305099" << "20240305100";
        QTest::newRow("998 gives the last") << "20240305998" << "20240305999";
        QTest::newRow("no 1000th") << "20240305999" << "";
    }
    void nextNumber() {
        QFETCH(QString, greatest);
        QFETCH(QString, expected);
        QCOMPARE(numbering::next("20240305", greatest).value_or(QString()), expected);
    }

    void numbersAreDrawnInsideTheInsert() {
        QString drawn;
        QVERIFY(insertOrder("20240305", "a", &drawn));
        QCOMPARE(drawn, QStringLiteral("20240305001"));
        QVERIFY(insertOrder("20240305", "b", &drawn));
        QCOMPARE(drawn, QStringLiteral("20240305002"));
        QCOMPARE(testenv::scalar("SELECT seq FROM T_ORDER WHERE who = 'b'").toString(), QStringLiteral("20240305002001"));
        // Another day's numbers do not count.
        QVERIFY(insertOrder("20240306", "c", &drawn));
        QCOMPARE(drawn, QStringLiteral("20240306001"));
    }

    void aNumberFreedByADeleteIsDrawnAgain() {
        QVERIFY(insertOrder("20240305", "a"));
        QVERIFY(insertOrder("20240305", "b"));
        testenv::exec("DELETE FROM T_ORDER WHERE prod_no = '20240305002'");
        QString drawn;
        QVERIFY(insertOrder("20240305", "c", &drawn));
        QCOMPARE(drawn, QStringLiteral("20240305002"));
    }

    void theThousandthNumberIsRefused() {
        testenv::exec("INSERT INTO T_ORDER (prod_no, seq) VALUES ('20240305999', '20240305999001')");
        QVERIFY(!insertOrder("20240305", "late"));
        QCOMPARE(testenv::scalar("SELECT COUNT(*) FROM T_ORDER").toInt(), 1);
        QCOMPARE(msgbox::script::texts(), QStringList{numbering::exhaustedMessage()});
    }

    void clashIsTold_data() {
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<QString>("told");
        // Drawn again, the number is taken again; a new try draws anew.
        QTest::newRow("drawn number taken twice") << true << "다른 곳에서 같은 자료를 먼저 저장했습니다. 다시 시도하십시오.";
        // The same row saved again would clash again: the operator looks at what was saved.
        QTest::newRow("row saved first elsewhere") << false << "다른 곳에서 같은 자료를 먼저 저장했습니다. 다시 열어 확인하십시오.";
    }
    void clashIsTold() {
        QFETCH(bool, drawn);
        QFETCH(QString, told);
        // The day's first number is free, but its row key is another row's.
        testenv::exec("INSERT INTO T_ORDER (prod_no, seq, who) VALUES ('X', '20240305001001', 'other')");
        if (drawn) {
            QVERIFY(!insertOrder("20240305", "late"));
        } else {
            Batch batch;
            batch << Statement{"INSERT INTO T_ORDER (prod_no, seq, who) VALUES (?, ?, ?)",
                               {"Y", "20240305001001", "late"}};
            QVERIFY(!gfEXECUTE_BATCH(batch, "numbering"));
        }
        QCOMPARE(msgbox::script::texts(), QStringList{told});
        QCOMPARE(testenv::scalar("SELECT COUNT(*) FROM T_ORDER").toInt(), 1);
    }

    void twoProcessesNeverDrawTheSameNumber() {
        QList<QProcess*> children;
        for (const char* who : {"p1", "p2"}) {
            auto* child = new QProcess(this);
            child->start(QCoreApplication::applicationFilePath(),
                         {"--draw", sandbox->dir(), QString::fromLatin1(who)});
            children << child;
        }
        for (QProcess* child : children) {
            QVERIFY(child->waitForFinished(120000));
            QCOMPARE(child->exitCode(), 0);
        }
        QCOMPARE(testenv::scalar("SELECT COUNT(*) FROM T_ORDER").toInt(), 2 * kOrdersPerProcess);
        QCOMPARE(testenv::scalar("SELECT COUNT(DISTINCT prod_no) FROM T_ORDER").toInt(), 2 * kOrdersPerProcess);
        QCOMPARE(testenv::scalar("SELECT MAX(prod_no) FROM T_ORDER").toString(),
                 QStringLiteral("20240305%1").arg(2 * kOrdersPerProcess, 3, 10, QChar('0')));
    }
};

// A child process of the two-process test: draws numbers on the sandbox's database.
static int drawAsChild(const QString& dir, const QString& who) {
    AppPath::set(dir);
    msgbox::script::begin();
    gPlatform.dataDir = dir + "/data";
    gsDBName = "TEST";
    if (!gfDB_CONNECT()) return 2;
    for (int i = 0; i < kOrdersPerProcess; ++i) {
        if (!insertOrder("20240305", who)) return 3;
    }
    return 0;
}

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--draw") return drawAsChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    NumberingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_numbering.moc"
