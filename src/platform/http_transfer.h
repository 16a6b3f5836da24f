#pragma once
// A GET request whose answer is read in two steps: the status line and headers as one text,
// then the body in chunks. http and https go through QNetworkAccessManager; a file URL is
// answered locally ("HTTP/1.1 200 OK" with its length, or "HTTP/1.1 404 Not Found" when the file
// is missing from its folder; a URL whose folder is missing gets no answer, as a server that
// cannot be reached). Every wait runs a local event loop, so timers and other windows keep
// working meanwhile.
#include <QByteArray>
#include <QFile>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QNetworkReply;

class HttpTransfer : public QObject {
    Q_OBJECT
public:
    // A server that sends nothing for this long fails the request.
    static constexpr int kTimeoutMs = 60000;
    // The most of a body held in memory before it is read: a server sends no faster than the
    // reader takes it, however large the body.
    static constexpr qint64 kReadBufferBytes = 1024 * 1024;

    explicit HttpTransfer(QObject* parent = nullptr);
    ~HttpTransfer() override;

    // Starts a GET for url, dropping any request still pending. extraHeaders holds header
    // lines, each ended by CR LF ("Range: bytes=10-\r\n").
    void execute(const QString& url, const QString& extraHeaders = {});
    // True until the answer's headers are in or the request has failed.
    bool stillExecuting() const;
    // Waits while the request is executing.
    void waitWhileExecuting();

    // The status line and header lines, each ended by CR LF, then an empty line; the empty
    // text when no answer arrived.
    QString getHeader() const { return headers_; }
    // The status code of the answer; 0 when no answer arrived.
    int statusCode() const { return status_; }
    // The length the answer's Content-Length header announces; nothing without a readable one.
    std::optional<qint64> contentLength() const;

    // The next at most `size` bytes of the body, waiting for them; the empty array at the end
    // of the body, after a failure and after cancel.
    QByteArray getChunk(int size);

    // The bytes of the body received and not yet taken: at most kReadBufferBytes.
    qint64 buffered() const;

    // True when the request failed: no answer, or the connection broke or timed out before
    // the body was complete.
    bool failed() const { return failed_; }
    // Why the last request got no whole answer, as the system or the server's connection
    // says it; empty when it got one.
    QString failure() const { return failure_; }

    // Drops the pending request.
    void cancel();

    // Reads a whole URL: the body of a successful (2xx) answer, the empty array for any other
    // answer (404, 403, ...); nothing when no whole answer arrived (the server cannot be
    // reached, the connection broke or timed out) or the body is longer than maxBytes (then at
    // most a chunk past maxBytes is read, and nothing of a body announced as longer); failure()
    // then says why.
    std::optional<QByteArray> openUrl(const QString& url, qint64 maxBytes);

signals:
    // Internal: the request made progress (headers, body data, end) or was dropped.
    void progressed();

private:
    void answerFromFile(const QString& path);
    void takeHeaders();
    void onMetaData();
    void onFinished();
    void wait(const std::function<bool()>& done);

    QNetworkAccessManager manager_;
    QPointer<QNetworkReply> reply_;
    std::unique_ptr<QFile> file_;
    QString headers_;
    int status_ = 0;
    bool executing_ = false;
    bool failed_ = false;
    QString failure_;
};
