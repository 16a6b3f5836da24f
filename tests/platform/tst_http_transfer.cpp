/*
 * Tests HttpTransfer against a loopback HTTP server and against local file URLs. initTestCase
 * writes the 2500-byte body to a temporary file and registers the server's answers. Each test then
 * executes a transfer, waits until it stops executing, and reads the status, the header text,
 * chunks of the body, or the result of openUrl. File URLs are expected to answer like HTTP: a
 * missing file or folder gives a 404 header, while a file in a missing folder gets no header at
 * all, as an unreachable server would.
 */
#include "platform/http_transfer.h"
#include "startup/loopback_http.h"

#include <QTemporaryDir>
#include <QTest>

class TstHttpTransfer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("body.bin")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(body);
        file.close();
        http.serve(QStringLiteral("/body.bin"), body);
        // /nolength is expected to arrive without a Content-Length line, and /short to stop before
        // all 2500 bytes of the body arrive, so the transfer fails.
        http.serve(QStringLiteral("/nolength"), HttpAnswer{200, "abc", false});
        http.serve(QStringLiteral("/short"), HttpAnswer{200, body, true, 1000});
        http.serve(QStringLiteral("/missing"), HttpAnswer{404, "gone"});
        // The body is three bytes, but the announced length is 2^30 bytes, well above the
        // 2^20-byte limit used below. So /huge can be refused only from its announced length.
        HttpAnswer huge{200, "1.2"};
        huge.announced = qint64(1) << 30;
        http.serve(QStringLiteral("/huge"), huge);
    }

    void answer_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("statusLine");
        QTest::addColumn<QString>("lengthLine");  // empty: no Content-Length line
        QTest::newRow("http") << http.url(QStringLiteral("/body.bin")) << 200 << "HTTP/1.1 200 OK"
                              << "Content-Length: 2500";
        QTest::newRow("http not found") << http.url(QStringLiteral("/missing")) << 404 << "HTTP/1.1 404 Not Found"
                                        << "Content-Length: 4";
        QTest::newRow("http without length") << http.url(QStringLiteral("/nolength")) << 200 << "HTTP/1.1 200 OK" << "";
        // A file URL is expected to produce the same HTTP-style header as the server: status line,
        // Content-Length, then a blank line.
        QTest::newRow("file") << QUrl::fromLocalFile(dir.filePath(QStringLiteral("body.bin"))).toString() << 200
                              << "HTTP/1.1 200 OK" << "Content-Length: 2500";
        QTest::newRow("file missing") << QUrl::fromLocalFile(dir.filePath(QStringLiteral("none.bin"))).toString()
                                      << 404 << "HTTP/1.1 404 Not Found" << "Content-Length: 0";
        // A folder named as a file counts as not found, not as a failed transfer.
        QTest::newRow("file URL of a folder") << QUrl::fromLocalFile(dir.path()).toString() << 404
                                              << "HTTP/1.1 404 Not Found" << "Content-Length: 0";
    }
    void answer() {
        QFETCH(QString, url);
        QFETCH(QString, lengthLine);
        HttpTransfer transfer;
        transfer.execute(url);
        transfer.waitWhileExecuting();

        QVERIFY(!transfer.stillExecuting());
        QTEST(transfer.statusCode(), "status");
        // Splitting on CRLF puts the status line first. Because the header ends with a blank line,
        // the last two pieces are empty.
        const QStringList lines = transfer.getHeader().split(QStringLiteral("\r\n"));
        QTEST(lines.first(), "statusLine");
        QVERIFY(transfer.getHeader().endsWith(QStringLiteral("\r\n\r\n")));
        if (lengthLine.isEmpty())
            QVERIFY(!transfer.getHeader().contains(QStringLiteral("Content-Length"), Qt::CaseInsensitive));
        else
            QVERIFY2(lines.contains(lengthLine), qPrintable(transfer.getHeader()));
        QVERIFY(!transfer.failed());
    }

    void bodyInChunks_data() {
        QTest::addColumn<QString>("url");
        QTest::newRow("http") << http.url(QStringLiteral("/body.bin"));
        QTest::newRow("file") << QUrl::fromLocalFile(dir.filePath(QStringLiteral("body.bin"))).toString();
    }
    void bodyInChunks() {
        QFETCH(QString, url);
        HttpTransfer transfer;
        transfer.execute(url);
        transfer.waitWhileExecuting();

        QList<qsizetype> sizes;
        QByteArray received;
        QByteArray chunk;
        do {
            chunk = transfer.getChunk(1024);
            sizes << chunk.size();
            received += chunk;
        } while (!chunk.isEmpty());

        // The 2500 bytes come out as 1024 + 1024 + 452, and then one empty chunk marks the end.
        // The final 0 is recorded because the loop stores each size before it tests for emptiness.
        QCOMPARE(sizes, (QList<qsizetype>{1024, 1024, 452, 0}));
        QCOMPARE(received, body);
        QVERIFY(!transfer.failed());
    }

    void brokenTransfersFail_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("answered");
        QTest::newRow("body cut short") << http.url(QStringLiteral("/short")) << true;
        QTest::newRow("server unreachable") << closedPortUrl(QStringLiteral("/x")) << false;
        // The folder of a file address stands for its server.
        QTest::newRow("file in a missing folder")
            << QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone/body.bin"))).toString() << false;
    }
    void brokenTransfersFail() {
        QFETCH(QString, url);
        QFETCH(bool, answered);
        HttpTransfer transfer;
        transfer.execute(url);
        transfer.waitWhileExecuting();
        // "answered" means that a header arrived. The server behind /short sends one before
        // cutting the body short, but an unreachable port or a missing folder yields an empty
        // header.
        QCOMPARE(!transfer.getHeader().isEmpty(), answered);
        qsizetype total = 0;
        // The body is drained until an empty chunk comes, and failed() is checked only afterwards.
        // Whatever did arrive must still be less than the full 2500 bytes.
        for (QByteArray chunk = transfer.getChunk(1024); !chunk.isEmpty(); chunk = transfer.getChunk(1024))
            total += chunk.size();

        QVERIFY(transfer.failed());
        QVERIFY(total < body.size());
    }

    void extraHeaderLinesAreSent() {
        HttpTransfer transfer;
        // The extra header text carries its own trailing CRLF and is expected in the request
        // verbatim.
        transfer.execute(http.url(QStringLiteral("/body.bin")), QStringLiteral("Range: bytes=10-\r\n"));
        transfer.waitWhileExecuting();
        // The leading CRLF in the match makes sure the extra line starts a line of its own in the
        // last request the server recorded.
        QVERIFY(http.requests().last().contains("\r\nRange: bytes=10-\r\n"));
    }

    void openUrl_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<bool>("content");  // the body, else the empty array
        QTest::newRow("http") << http.url(QStringLiteral("/body.bin")) << qint64(1 << 20) << true << true;
        QTest::newRow("file") << QUrl::fromLocalFile(dir.filePath(QStringLiteral("body.bin"))).toString() << qint64(1 << 20)
                              << true << true;
        // A limit equal to the 2500-byte body is accepted, while 2499, one byte less, is refused
        // further down.
        QTest::newRow("exactly the limit") << http.url(QStringLiteral("/body.bin")) << qint64(2500) << true << true;
        // The server answered, without the content.
        QTest::newRow("error status") << http.url(QStringLiteral("/missing")) << qint64(1 << 20) << true << false;
        QTest::newRow("file missing") << QUrl::fromLocalFile(dir.filePath(QStringLiteral("none"))).toString()
                                      << qint64(1 << 20) << true << false;
        QTest::newRow("cut short") << http.url(QStringLiteral("/short")) << qint64(1 << 20) << false << false;
        QTest::newRow("unreachable") << closedPortUrl(QStringLiteral("/x")) << qint64(1 << 20) << false << false;
        QTest::newRow("file in a missing folder")
            << QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone/body.bin"))).toString() << qint64(1 << 20) << false
            << false;
        // Too long a text is not read whole: no answer.
        QTest::newRow("longer than the limit") << http.url(QStringLiteral("/body.bin")) << qint64(2499) << false << false;
        QTest::newRow("file longer than the limit") << QUrl::fromLocalFile(dir.filePath(QStringLiteral("body.bin"))).toString()
                                                    << qint64(2499) << false << false;
        // No length is announced, so the 3-byte body "abc" exceeds the limit of 2 only while it is
        // being read.
        QTest::newRow("longer than the limit, without a length") << http.url(QStringLiteral("/nolength")) << qint64(2)
                                                                 << false << false;
        QTest::newRow("announced longer than the limit") << http.url(QStringLiteral("/huge")) << qint64(1 << 20) << false
                                                         << false;
    }
    void openUrl() {
        QFETCH(QString, url);
        QFETCH(qint64, maxBytes);
        QFETCH(bool, answered);
        QFETCH(bool, content);
        HttpTransfer transfer;
        const std::optional<QByteArray> text = transfer.openUrl(url, maxBytes);
        QCOMPARE(text.has_value(), answered);
        // An empty optional means no usable answer. Otherwise the text is the whole body, or empty
        // for an error status.
        if (answered) QCOMPARE(*text, content ? body : QByteArray());
    }

    // However large the body, the transfer holds no more of it than its read buffer while the
    // reader takes it chunk by chunk.
    void aLargeBodyStreamsThroughABoundedBuffer() {
        // Eight read buffers' worth of data, so a transfer that read ahead without a bound would
        // overshoot its buffer many times.
        const QByteArray large(8 * HttpTransfer::kReadBufferBytes, 'L');
        http.serve(QStringLiteral("/large"), large);
        HttpTransfer transfer;
        transfer.execute(http.url(QStringLiteral("/large")));
        transfer.waitWhileExecuting();
        // A reader that is slow to begin: the server would have sent everything meanwhile.
        QTest::qWait(300);
        // The bound is checked both before the first read and after each chunk is taken. Reading
        // ahead must pause while the buffer is full and resume as the reader drains it.
        QVERIFY(transfer.buffered() <= HttpTransfer::kReadBufferBytes);
        qint64 total = 0;
        for (QByteArray chunk = transfer.getChunk(4096); !chunk.isEmpty(); chunk = transfer.getChunk(4096)) {
            total += chunk.size();
            QVERIFY(transfer.buffered() <= HttpTransfer::kReadBufferBytes);
        }
        QCOMPARE(total, large.size());
        QVERIFY(!transfer.failed());
    }

private:
    // The 2500 bytes here are the source of every Content-Length: 2500 line and of the chunk sizes
    // expected above.
    const QByteArray body = QByteArray(2500, 'x');
    QTemporaryDir dir;
    // The server also records the requests it receives, which extraHeaderLinesAreSent inspects.
    LoopbackHttp http;
};

QTEST_MAIN(TstHttpTransfer)
#include "tst_http_transfer.moc"
