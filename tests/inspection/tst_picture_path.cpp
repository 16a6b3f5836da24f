// Where a stored picture name leads below the picture root, and which names are refused.
#include "inspection/picture_path.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Tests resolvePicturePath. It maps a stored picture name to a path below a root, or gives no
// value when the name must be refused.
class TestPicturePath : public QObject {
    Q_OBJECT
private slots:
    void resolve_data();
    void resolve();
    void linkOutOfTheRootRefused();
};

// A share prefix is dropped together with its server name, and backslashes become slashes. ".."
// steps are allowed only while they stay inside the root. Drives, absolute paths, a bare server
// and the root itself are refused.
void TestPicturePath::resolve_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");  // below the root; "-" refused

    QTest::newRow("share name") << "\\\\fileserver\\parts\\ip1.jpg" << "parts/ip1.jpg";
    QTest::newRow("share name with forward slashes") << "//fileserver/parts/a/ip1.jpg" << "parts/a/ip1.jpg";
    QTest::newRow("relative name") << "parts\\ip1.jpg" << "parts/ip1.jpg";
    QTest::newRow("steps that stay inside") << "parts\\..\\other\\ip1.jpg" << "other/ip1.jpg";
    QTest::newRow("blanks around") << "  parts/ip1.jpg " << "parts/ip1.jpg";
    QTest::newRow("parent steps") << "..\\ip1.jpg" << "-";
    QTest::newRow("share name stepping out") << "\\\\fileserver\\parts\\..\\..\\ip1.jpg" << "-";
    QTest::newRow("server only") << "\\\\fileserver" << "-";
    QTest::newRow("the root itself") << "\\\\fileserver\\" << "-";
    QTest::newRow("drive") << "C:\\pictures\\ip1.jpg" << "-";
    QTest::newRow("absolute path") << "/etc/passwd" << "-";
    // "root-other" begins with the same text as "root" yet lies beside it, so a prefix match on
    // the text alone is not enough.
    QTest::newRow("root's sibling with the same prefix") << "..\\root-other\\ip1.jpg" << "-";
}

void TestPicturePath::resolve() {
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    // The root is never created in this test, so these expectations must hold without the root
    // existing on disk.
    const QString root = dir.filePath(QStringLiteral("root"));
    const std::optional<QString> path = resolvePicturePath(root, stored);
    if (expected == QLatin1String("-")) {
        QVERIFY2(!path, qPrintable(path.value_or(QString())));
        return;
    }
    QVERIFY(path);
    // The result is expected in cleaned form with forward slashes, hence cleanPath on the expected
    // side.
    QCOMPARE(*path, QDir::cleanPath(root + QLatin1Char('/') + expected));
}

void TestPicturePath::linkOutOfTheRootRefused() {
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("root"));
    QVERIFY(QDir().mkpath(root));
    QFile outside(dir.filePath(QStringLiteral("secret.png")));
    QVERIFY(outside.open(QIODevice::WriteOnly));
    outside.close();
    // A link inside the root that points at a file outside it must be refused, even though its
    // name alone stays inside.
    QVERIFY(QFile::link(outside.fileName(), root + QStringLiteral("/link.png")));
    QVERIFY(!resolvePicturePath(root, QStringLiteral("link.png")));
    // With an empty root, a name is expected to be refused.
    QVERIFY(!resolvePicturePath(QString(), QStringLiteral("link.png")));  // no root configured
}

QTEST_MAIN(TestPicturePath)
#include "tst_picture_path.moc"
