// Every package the set-up script lists is installed once the script has run (the test
// command runs it first). A name that dpkg never reports as installed, such as a virtual
// package, would send every start of the terminal to apt again.
#include "support/testenv.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

QStringList listedPackages() {
    const QString script = testenv::readSource(QStringLiteral("scripts/setup.sh"));
    const QRegularExpressionMatch list =
        QRegularExpression(QStringLiteral(R"(\npackages=\(([^)]*)\))")).match(script);
    QStringList packages;
    for (QString line : list.captured(1).split(QLatin1Char('\n'))) {
        line = line.section(QLatin1Char('#'), 0, 0);
        packages << line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    }
    return packages;
}

}  // namespace

class TestSetupPackages : public QObject {
    Q_OBJECT
private slots:
    void installed_data() {
        QTest::addColumn<QString>("package");
        const QStringList packages = listedPackages();
        if (packages.isEmpty()) QTest::newRow("no package list found") << QString();
        for (const QString& package : packages) QTest::newRow(qPrintable(package)) << package;
    }
    void installed() {
        QFETCH(QString, package);
        QVERIFY(!package.isEmpty());
        QProcess dpkg;
        dpkg.start(QStringLiteral("dpkg-query"), {QStringLiteral("-W"), QStringLiteral("-f=${Status}"), package});
        QVERIFY(dpkg.waitForFinished());
        QCOMPARE(QString::fromUtf8(dpkg.readAllStandardOutput()), QStringLiteral("install ok installed"));
    }
};

QTEST_MAIN(TestSetupPackages)
#include "tst_setup_packages.moc"
