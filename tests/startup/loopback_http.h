#pragma once
// A loopback HTTP server of the tests' own. It answers each path with a fixed answer, one
// answer after another on a connection, and can misbehave on purpose: cut a body short, leave out
// the Content-Length or announce another, send the body in chunks beside a Content-Length (which
// the chunks override), refuse with a status. It runs on the test's thread; the client's waits
// run the event loop, so both sides make progress.
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <memory>

struct HttpAnswer {
    int status = 200;
    QByteArray body;
    bool contentLength = true;  // false: the body ends where the connection closes
    qsizetype cutAfter = -1;    // at least 0: the connection drops after so many body bytes
    bool ranges = false;        // answers "Range: bytes=n-" with 206 and the body from n
    qint64 announced = -1;      // at least 0: the Content-Length said instead of the body's size
    bool chunked = false;       // the body in chunks of a "Transfer-Encoding: chunked" answer
};

class LoopbackHttp {
public:
    LoopbackHttp() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) accept(socket);
        });
    }

    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
    QString url(const QString& path) const { return baseUrl() + path; }

    void serve(const QString& path, const HttpAnswer& answer) { answers_.insert(path, answer); }
    void serve(const QString& path, const QByteArray& body) { serve(path, HttpAnswer{200, body}); }

    // The heads of the requests received so far, in order.
    const QList<QByteArray>& requests() const { return requests_; }

    static QString reason(int status) {
        switch (status) {
        case 200: return QStringLiteral("OK");
        case 206: return QStringLiteral("Partial Content");
        case 401: return QStringLiteral("Unauthorized");
        case 403: return QStringLiteral("Forbidden");
        case 404: return QStringLiteral("Not Found");
        default: return QStringLiteral("Internal Server Error");
        }
    }

private:
    void accept(QTcpSocket* socket) {
        auto pending = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, pending] {
            *pending += socket->readAll();
            for (qsizetype end = pending->indexOf("\r\n\r\n"); end >= 0 && socket->isOpen();
                 end = pending->indexOf("\r\n\r\n")) {
                const QByteArray head = pending->left(end + 4);
                pending->remove(0, end + 4);
                respond(*socket, head);
            }
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    void respond(QTcpSocket& socket, const QByteArray& head) {
        requests_ << head;
        const QByteArray target = head.left(head.indexOf("\r\n")).split(' ').value(1);
        const HttpAnswer answer =
            answers_.value(QUrl::fromPercentEncoding(target), HttpAnswer{404, QByteArrayLiteral("no such file")});
        int status = answer.status;
        QByteArray body = answer.body;
        static const QRegularExpression range(QStringLiteral(R"(\r\nRange:\s*bytes=(\d+)-)"),
                                              QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch ranged = range.match(QString::fromLatin1(head));
        if (answer.ranges && ranged.hasMatch()) {
            status = 206;
            body = body.mid(ranged.captured(1).toLongLong());
        }
        QByteArray out = QStringLiteral("HTTP/1.1 %1 %2\r\n").arg(status).arg(reason(status)).toLatin1();
        // The connection stays open for the next request unless the body ends with it.
        const bool closing = !answer.contentLength || answer.cutAfter >= 0 || answer.announced >= 0;
        const qint64 length = answer.announced >= 0 ? answer.announced : body.size();
        if (answer.contentLength) out += "Content-Length: " + QByteArray::number(length) + "\r\n";
        if (answer.chunked) out += "Transfer-Encoding: chunked\r\n";
        if (closing) out += "Connection: close\r\n";
        out += "\r\n";
        const QByteArray sent = answer.cutAfter >= 0 ? body.left(answer.cutAfter) : body;
        out += answer.chunked ? chunksOf(sent) : sent;
        socket.write(out);
        if (closing) socket.disconnectFromHost();
    }

    static QByteArray chunksOf(const QByteArray& body) {
        constexpr qsizetype kChunk = 1000;
        QByteArray out;
        for (qsizetype at = 0; at < body.size(); at += kChunk) {
            const QByteArray chunk = body.mid(at, kChunk);
            out += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
        }
        return out + "0\r\n\r\n";
    }

    QTcpServer server_;
    QHash<QString, HttpAnswer> answers_;
    QList<QByteArray> requests_;
};

// An address on the loopback interface where nothing listens: requests to it are refused.
inline QString closedPortUrl(const QString& path) {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port) + path;
}
