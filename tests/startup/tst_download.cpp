#include "core/clock.h"
#include "platform/messagebox.h"
#include "platform/modal.h"
#include "startup/download.h"
#include "startup/download_path.h"
#include "startup/loopback_http.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QTest>
#include <QTimer>

namespace {

// Everything a download reports, in order.
struct Events {
    QList<int> codes;
    QStringList errors;
    QStringList statuses;
    QList<int> bytes;
    QList<int> percents;
    QStringList rates;
    QStringList timesLeft;
    QStringList connection;
    int completed = 0;

    explicit Events(DownLoad& dn) {
        QObject::connect(&dn, &DownLoad::DLECode, &dn, [this](int code) { codes << code; });
        QObject::connect(&dn, &DownLoad::DLError, &dn, [this](const QString& text) { errors << text; });
        QObject::connect(&dn, &DownLoad::StatusChange, &dn, [this](const QString& text) { statuses << text; });
        QObject::connect(&dn, &DownLoad::RecievedBytes, &dn, [this](int n) { bytes << n; });
        QObject::connect(&dn, &DownLoad::Percent, &dn, [this](int n) { percents << n; });
        QObject::connect(&dn, &DownLoad::Rate, &dn, [this](const QString& text) { rates << text; });
        QObject::connect(&dn, &DownLoad::TimeLeft, &dn, [this](const QString& text) { timesLeft << text; });
        QObject::connect(&dn, &DownLoad::ConnectionState, &dn, [this](const QString& text) { connection << text; });
        QObject::connect(&dn, &DownLoad::DLComplete, &dn, [this] { ++completed; });
    }
};

QByteArray bodyOf(int size) {
    QByteArray body;
    for (int i = 0; i < size; ++i) body.append(char('a' + i % 26));
    return body;
}



const QByteArray kOld = QByteArrayLiteral("the good copy from yesterday");

}  // namespace

class TstDownload : public QObject {
    Q_OBJECT
private slots:
    void init() {
        sandbox = std::make_unique<testenv::Sandbox>();
        target = sandbox->path(QStringLiteral("target.bin"));
    }
    void cleanup() {
        Clock::unpin();
        sandbox.reset();
    }

    void headerAnswers_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("withLength");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<int>("fileSize");
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("lastStatus");
        QTest::newRow("found") << 200 << true << true << QList<int>{} << 2500 << true << ""
                               << "Retrieving File Information Complete!";
        QTest::newRow("not found") << 404 << true << true << QList<int>{2} << 0 << false << "File Not Found!"
                                   << "File Not Found!";
        QTest::newRow("unauthorised") << 401 << true << true << QList<int>{401} << 0 << true << "Unauthorized Access!"
                                      << "Unauthorized Access, Download Terminated!";
        QTest::newRow("forbidden") << 403 << true << true << QList<int>{403} << 0 << true << "Access Denied!"
                                   << "Access Denied, Download Terminated!";
        QTest::newRow("no Content-Length") << 200 << false << true << QList<int>{3} << 0 << true
                                           << "Error Reading File Headers." << "Error Reading File Headers!";
        QTest::newRow("server unreachable") << 200 << true << false << QList<int>{3} << 0 << true
                                            << "Error Reading File Headers." << "Error Reading File Headers!";
    }
    void headerAnswers() {
        QFETCH(int, status);
        QFETCH(bool, withLength);
        QFETCH(bool, reachable);
        http.serve(QStringLiteral("/h"), HttpAnswer{status, bodyOf(2500), withLength});
        DownLoad dn;
        Events events(dn);
        dn.setUrl(reachable ? http.url(QStringLiteral("/h")) : closedPortUrl(QStringLiteral("/QRM/no_photo.gif")));

        dn.GetFileInformation();

        QTEST(events.codes, "codes");
        QTEST(dn.FileSize(), "fileSize");
        QTEST(dn.FileExists(), "fileExists");
        QTEST(events.errors.value(0), "error");
        QTEST(events.statuses.last(), "lastStatus");
        QCOMPARE(events.statuses.first(), QStringLiteral("Initiating Connection."));
        QCOMPARE(events.statuses.value(1), QStringLiteral("Connection Accepted, Retrieving File Information."));
    }

    void noConnectionIsRefused() {
        DownLoad dn;
        Events events(dn);
        dn.setOnlineCheck(true);
        dn.setOnlineProbe([](const QString&) { return OnlineState{}; });
        dn.setUrl(http.url(QStringLiteral("/h")));
        const qsizetype requestsBefore = http.requests().size();

        dn.GetFileInformation();
        dn.DownLoadFile();

        QCOMPARE(msgbox::script::texts(),
                 QStringList{"You are not currently connected to the internet!\r\nThe download will be aborted!"});
        QCOMPARE(events.codes, (QList<int>{5, 5}));
        QCOMPARE(events.errors.first(), QStringLiteral("No Connection Found!"));
        QCOMPARE(events.statuses.first(), QStringLiteral("Download aborted, no connection present!"));
        QVERIFY(!dn.Connected());
        QCOMPARE(http.requests().size(), requestsBefore);
    }

    void connectionStateIsReported() {
        DownLoad dn;
        Events events(dn);
        http.serve(QStringLiteral("/h"), bodyOf(10));
        dn.setOnlineCheck(true);
        dn.setOnlineProbe([](const QString&) { return OnlineState{true, false, true, true}; });
        dn.setUrl(http.url(QStringLiteral("/h")));

        dn.GetFileInformation();

        QCOMPARE(events.connection, (QStringList{"Connected Via LAN.", "Connected Through A Proxy."}));
        QVERIFY(dn.Connected());
        QCOMPARE(dn.FileSize(), 10);
        QVERIFY(msgbox::script::shown().isEmpty());
    }

    void cancelWhileWaiting() {
        http.serve(QStringLiteral("/h"), bodyOf(100));
        DownLoad dn;
        Events events(dn);
        dn.setUrl(http.url(QStringLiteral("/h")));
        QObject::connect(&dn, &DownLoad::StatusChange, &dn, [&dn](const QString& text) {
            if (text == QLatin1String("Initiating Connection.")) dn.Cancel();
        });

        dn.GetFileInformation();

        QCOMPARE(events.codes, QList<int>{4});
        QCOMPARE(events.statuses.last(), QStringLiteral("cancelled."));
        QCOMPARE(dn.FileSize(), 0);
        QVERIFY(!dn.CCancel());
    }

    void bodyInChunks_data() {
        QTest::addColumn<bool>("fromFile");
        QTest::newRow("http") << false;
        QTest::newRow("file URL") << true;
    }
    void bodyInChunks() {
        QFETCH(bool, fromFile);
        const QByteArray body = bodyOf(2500);
        http.serve(QStringLiteral("/QRM/no_photo.gif"), body);
        const QString source = sandbox->path(QStringLiteral("served.gif"));
        testenv::writeFile(source, body);
        testenv::writeFile(target, kOld);
        Clock::pin(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        DownLoad dn;
        Events events(dn);
        dn.setUrl(fromFile ? QUrl::fromLocalFile(source).toString() : http.url(QStringLiteral("/QRM/no_photo.gif")));

        dn.GetFileInformation();
        QCOMPARE(dn.FileSize(), 2500);
        QVERIFY(dn.ResumeSupported());
        dn.setSaveLocation(target);
        dn.setSizeLimit(2500);  // a file of just the limit is taken
        dn.DownLoadFile();

        QCOMPARE(events.codes, QList<int>{});
        QCOMPARE(events.bytes, (QList<int>{1024, 2048, 2500, 2500}));
        QCOMPARE(events.percents, (QList<int>{41, 82, 100, 100}));
        // The clock stands still, so a second has passed since the headers came in.
        QCOMPARE(events.rates, (QStringList{"1 KB/S", "2 KB/S", "2.44 KB/S", "2.44 KB/S"}));
        QCOMPARE(events.timesLeft, (QStringList{"1 sec", "0 sec", "0 sec", "0 sec"}));
        QCOMPARE(events.completed, 1);
        QVERIFY(events.statuses.contains(QStringLiteral("Opening ") + target + QStringLiteral(" For DATA Input.")));
        QCOMPARE(events.statuses.last(), QStringLiteral("Download Successful!"));
        QCOMPARE(testenv::readFile(target), body);
        QVERIFY(!dn.InDL());
    }

    void failedDownloadLeavesTarget_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<qsizetype>("cutAfter");
        QTest::addColumn<qint64>("announced");  // the Content-Length said; -1: the body's size
        QTest::addColumn<qint64>("sizeLimit");
        QTest::addColumn<bool>("cancelMidway");
        QTest::addColumn<int>("lastCode");
        const qint64 roomy = 1 << 20;
        QTest::newRow("body cut short") << 200 << qsizetype(1000) << qint64(-1) << roomy << false << 1;
        QTest::newRow("error page of the server") << 500 << qsizetype(-1) << qint64(-1) << roomy << false << 1;
        QTest::newRow("not found") << 404 << qsizetype(-1) << qint64(-1) << roomy << false << 1;
        QTest::newRow("cancelled between chunks") << 200 << qsizetype(-1) << qint64(-1) << roomy << true << 4;
        QTest::newRow("larger than the limit") << 200 << qsizetype(-1) << qint64(-1) << qint64(2499) << false << 1;
        // The body is never read: a server that announces gigabytes is not waited for.
        QTest::newRow("announced larger than the limit")
            << 200 << qsizetype(-1) << (qint64(1) << 30) << qint64(2500) << false << 1;
    }
    void failedDownloadLeavesTarget() {
        QFETCH(int, status);
        QFETCH(qsizetype, cutAfter);
        QFETCH(qint64, announced);
        QFETCH(qint64, sizeLimit);
        QFETCH(bool, cancelMidway);
        HttpAnswer answer{status, bodyOf(2500), true, cutAfter};
        answer.announced = announced;
        http.serve(QStringLiteral("/h"), answer);
        testenv::writeFile(target, kOld);
        DownLoad dn;
        Events events(dn);
        if (cancelMidway) QObject::connect(&dn, &DownLoad::RecievedBytes, &dn, [&dn] { dn.Cancel(); });
        dn.setUrl(http.url(QStringLiteral("/h")));
        dn.setSaveLocation(target);
        dn.setSizeLimit(sizeLimit);

        dn.GetFileInformation();
        dn.DownLoadFile();

        QVERIFY(!events.codes.isEmpty());
        QTEST(events.codes.last(), "lastCode");
        if (announced > sizeLimit) QCOMPARE(events.bytes, QList<int>{});
        QCOMPARE(events.completed, 0);
        QCOMPARE(testenv::readFile(target), kOld);
        QCOMPARE(QDir(sandbox->dir()).entryList(QDir::Files), QStringList{"target.bin"});
        QVERIFY(!dn.InDL());
        if (events.codes.last() == 1) {
            QCOMPARE(events.errors.last(), QStringLiteral("Error Downloading File from : ") + dn.Url());
            QCOMPARE(events.statuses.last(), QStringLiteral("Download Aborted Due To Error In Download!"));
        }
    }

    // A body that runs on past the limit although the size announced is within it stops there:
    // nothing past the limit is written, and the local copy stays.
    void aBodyPastItsLimitStopsThere_data() {
        QTest::addColumn<bool>("fromFile");
        // Chunks override the Content-Length beside them.
        QTest::newRow("chunked answer announcing less") << false;
        QTest::newRow("file growing while it is read") << true;
    }
    void aBodyPastItsLimitStopsThere() {
        QFETCH(bool, fromFile);
        const qint64 limit = 3000;
        HttpAnswer answer{200, bodyOf(6000)};
        answer.announced = 2500;
        answer.chunked = true;
        http.serve(QStringLiteral("/h"), answer);
        const QString source = sandbox->path(QStringLiteral("growing.bin"));
        testenv::writeFile(source, bodyOf(2500));
        testenv::writeFile(target, kOld);
        DownLoad dn;
        Events events(dn);
        if (fromFile) {
            QObject::connect(&dn, &DownLoad::RecievedBytes, &dn, [&source] {
                QFile file(source);
                if (file.size() < 6000 && file.open(QIODevice::Append)) file.write(bodyOf(1024));
            });
        }
        dn.setUrl(fromFile ? QUrl::fromLocalFile(source).toString() : http.url(QStringLiteral("/h")));
        dn.setSaveLocation(target);
        dn.setSizeLimit(limit);

        dn.GetFileInformation();
        QCOMPARE(dn.FileSize(), 2500);
        dn.DownLoadFile();

        QCOMPARE(events.codes, QList<int>{1});
        QVERIFY(!events.bytes.isEmpty());
        for (const int written : events.bytes) QVERIFY2(written <= limit, qPrintable(QString::number(written)));
        QCOMPARE(events.completed, 0);
        QCOMPARE(testenv::readFile(target), kOld);
        QCOMPARE(QDir(sandbox->dir()).entryList(QDir::Files), (QStringList{"growing.bin", "target.bin"}));
    }

    void pauseHoldsBetweenChunks() {
        const QByteArray body = bodyOf(2500);
        http.serve(QStringLiteral("/h"), body);
        DownLoad dn;
        Events events(dn);
        bool pausedOnce = false;
        QObject::connect(&dn, &DownLoad::RecievedBytes, &dn, [&] {
            if (pausedOnce) return;
            pausedOnce = true;
            dn.Pause(true);
            QTimer::singleShot(50, &dn, [&dn] { dn.Pause(false); });
        });
        dn.setUrl(http.url(QStringLiteral("/h")));
        dn.setSaveLocation(target);

        dn.GetFileInformation();
        dn.DownLoadFile();

        const qsizetype paused = events.statuses.indexOf(QStringLiteral("Paused."));
        QVERIFY(paused > 0);
        QVERIFY(events.statuses.indexOf(QStringLiteral("Unpausing")) > paused);
        QVERIFY(events.bytes.indexOf(2048) > 0);
        QCOMPARE(testenv::readFile(target), body);
        QVERIFY(!dn.CPause());
    }

    void resume_data() {
        QTest::addColumn<bool>("partialThere");
        QTest::addColumn<bool>("informed");
        QTest::addColumn<bool>("serverRanges");
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<bool>("completed");
        QTest::newRow("continues the partial file") << true << true << true << QList<int>{} << true;
        QTest::newRow("server ignores the range") << true << true << false << QList<int>{1} << false;
        QTest::newRow("no partial file") << false << true << true << QList<int>{6} << false;
        QTest::newRow("resume not known to work") << true << false << true << QList<int>{7} << false;
    }
    void resume() {
        QFETCH(bool, partialThere);
        QFETCH(bool, informed);
        QFETCH(bool, serverRanges);
        QFETCH(bool, completed);
        const QByteArray body = bodyOf(2500);
        HttpAnswer answer{200, body};
        answer.ranges = serverRanges;
        http.serve(QStringLiteral("/h"), answer);
        if (partialThere) testenv::writeFile(target, body.left(1000));
        DownLoad dn;
        Events events(dn);
        dn.setUrl(http.url(QStringLiteral("/h")));
        dn.setSaveLocation(target);

        if (informed) dn.GetFileInformation();
        dn.DLResume();

        QTEST(events.codes, "codes");
        QCOMPARE(events.completed == 1, completed);
        if (completed) {
            QVERIFY(http.requests().last().contains("\r\nRange: bytes=1000-\r\n"));
            QCOMPARE(events.bytes.last(), 2500);
        }
        QCOMPARE(testenv::readFile(target), completed ? body : partialThere ? body.left(1000) : QByteArray("<missing>"));
    }

    void promptOverwrite_data() {
        QTest::addColumn<QList<msgbox::Answer>>("answers");
        QTest::addColumn<QStringList>("typed");  // "=" types the same path again
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("writtenTo");
        using A = msgbox::Answer;
        QTest::newRow("yes replaces") << QList<A>{A::Yes} << QStringList{} << QStringList{"Overwrite?"} << "target.bin";
        QTest::newRow("no, then another path") << QList<A>{A::No} << QStringList{"other.bin"}
                                               << QStringList{"Overwrite?"} << "other.bin";
        QTest::newRow("no, nothing typed, then another path")
            << QList<A>{A::No} << QStringList{"", "other.bin"} << QStringList{"Overwrite?", "Error!"} << "other.bin";
        QTest::newRow("no, same path, try again, another path")
            << QList<A>{A::No, A::Yes} << QStringList{"=", "other.bin"} << QStringList{"Overwrite?", "Try Again?"}
            << "other.bin";
        QTest::newRow("no, same path, no more trying") << QList<A>{A::No, A::No} << QStringList{"="}
                                                       << QStringList{"Overwrite?", "Try Again?"} << "target.bin";
    }
    void promptOverwrite() {
        QFETCH(QList<msgbox::Answer>, answers);
        QFETCH(QStringList, typed);
        QFETCH(QString, writtenTo);
        const QByteArray body = bodyOf(300);
        http.serve(QStringLiteral("/h"), body);
        testenv::writeFile(target, kOld);
        for (const msgbox::Answer answer : answers) msgbox::script::answerNext(answer);
        for (const QString& text : typed) {
            const QString path = text == QLatin1String("=") ? target : text.isEmpty() ? text : sandbox->path(text);
            modal::script::onNext([path](QWidget& form) {
                auto& box = dynamic_cast<QInputDialog&>(form);
                QCOMPARE(box.windowTitle(), QStringLiteral("New File..."));
                box.setTextValue(path);
                box.accept();
            });
        }
        DownLoad dn;
        dn.setPromptOverwrite(true);
        dn.setUrl(http.url(QStringLiteral("/h")));
        dn.setSaveLocation(target);

        dn.GetFileInformation();
        dn.DownLoadFile();

        QStringList titles;
        for (const msgbox::Shown& box : msgbox::script::shown()) titles << box.title;
        QTEST(titles, "boxes");
        QCOMPARE(msgbox::script::texts().first(),
                 QStringLiteral("Would you like to overwrite the file at: ") + target + QStringLiteral(" ?"));
        QCOMPARE(testenv::readFile(sandbox->path(writtenTo)), body);
        if (writtenTo != QLatin1String("target.bin")) QCOMPARE(testenv::readFile(target), kOld);
    }

    void keepTypePath_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("kept");
        QTest::newRow("extension replaced") << "C:\\File1.tmp" << "http://host/QRM/no_photo.gif" << "C:\\File1.gif";
        QTest::newRow("longer extension") << "/tmp/a.tmp" << "http://host/x.xlsx" << "/tmp/a.xlsx";
        QTest::newRow("address without extension") << "/tmp/a.tmp" << "http://host/download" << "/tmp/a.tmp";
        QTest::newRow("path without extension") << "/tmp/abcdefgh" << "http://host/a.gif" << "/tmp/abcdefgh";
        QTest::newRow("a folder is never taken") << "/tmp/a.tmp" << "http://a.b/cd" << "/tmp/a.tmp";
        QTest::newRow("a query is never taken") << "/tmp/a.tmp" << "http://h/?x.g=1" << "/tmp/a.tmp";
    }
    void keepTypePath() {
        QFETCH(QString, path);
        QFETCH(QString, url);
        QTEST(::keepTypePath(path, url), "kept");
    }

    void keepTypeSavesUnderTheAddressType() {
        http.serve(QStringLiteral("/pic.gif"), bodyOf(50));
        DownLoad dn;
        dn.setKeepType(true);
        dn.setUrl(http.url(QStringLiteral("/pic.gif")));
        dn.setSaveLocation(sandbox->path(QStringLiteral("File1.tmp")));

        dn.GetFileInformation();
        dn.DownLoadFile();

        QCOMPARE(testenv::readFile(sandbox->path(QStringLiteral("File1.gif"))), bodyOf(50));
        QVERIFY(!QFile::exists(sandbox->path(QStringLiteral("File1.tmp"))));
    }

private:
    LoopbackHttp http;
    std::unique_ptr<testenv::Sandbox> sandbox;
    QString target;
};

QTEST_MAIN(TstDownload)
#include "tst_download.moc"
