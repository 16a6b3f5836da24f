// Whom the employee pickers list: the employed workers or the inspectors, narrowed by the typed
// parts of name and number.
#include "core/db/database.h"
#include "dialogs/employee_list.h"
#include "platform/messagebox.h"
#include "support/testenv.h"

#include <QTest>

using Who = employees::Filter::Who;
Q_DECLARE_METATYPE(Who)

namespace {

// Two workers and an inspector still employed, a worker and an inspector who left.
const QString kEmployees = QStringLiteral(
    "INSERT INTO B_EMPLOYEE (employee_no, employee_Name, out_date, address) VALUES\n"
    "    ('E1', '나작업', '', ''),\n"
    "    ('E2', '가작업', '', ''),\n"
    "    ('L1', '다퇴직', '20230101', ''),\n"
    "    ('I1', '라검사', '', '1'),\n"
    "    ('I2', '마퇴사검사', '20240101', '1');");

QStringList listedNumbers(const Statement& list) {
    QStringList numbers;
    if (!gfOPEN_RS(list, false, QStringLiteral("test"))) return numbers;
    for (; !gRs.eof(); gRs.moveNext()) numbers << gRs.field(QStringLiteral("employee_no")).toString();
    return numbers;
}

}  // namespace

class TestEmployeeList : public QObject {
    Q_OBJECT
private slots:
    void listed_data();
    void listed();
};

void TestEmployeeList::listed_data() {
    QTest::addColumn<Who>("who");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QStringList>("numbers");  // by name

    QTest::newRow("employed: whoever left is not listed") << Who::Employed << "" << "" << QStringList{"E2", "E1", "I1"};
    QTest::newRow("inspectors: those who left included") << Who::Inspectors << "" << "" << QStringList{"I1", "I2"};
    QTest::newRow("inspectors narrowed by name") << Who::Inspectors << "퇴사" << "" << QStringList{"I2"};
    QTest::newRow("employed narrowed by number") << Who::Employed << "" << "e" << QStringList{"E2", "E1"};
    QTest::newRow("both parts") << Who::Employed << "작업" << "1" << QStringList{"E1"};
}

void TestEmployeeList::listed() {
    QFETCH(Who, who);
    QFETCH(QString, name);
    QFETCH(QString, number);
    QFETCH(QStringList, numbers);
    testenv::Sandbox sandbox;
    QVERIFY(testenv::openFixtureDatabase({kEmployees}));

    QCOMPARE(listedNumbers(employees::list({who, name, number})), numbers);
    QCOMPARE(msgbox::script::texts(), QStringList());
}

QTEST_MAIN(TestEmployeeList)
#include "tst_employee_list.moc"
