#include "platform/http_transfer.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrl>

#include <cerrno>

namespace {

QString statusLine(int status, const QByteArray& reason) {
    return QStringLiteral("HTTP/1.1 %1 %2\r\n").arg(status).arg(QString::fromLatin1(reason));
}

// An answer arrived but the transport broke, timed out or never produced one.
bool transportFailed(QNetworkReply::NetworkError error, bool answered) {
    if (error == QNetworkReply::NoError) return false;
    if (!answered) return true;
    // Codes below 200 are connection-level failures (refused, closed early, timed out);
    // ProtocolFailure is a broken answer. The other codes stand for HTTP status codes.
    return error < QNetworkReply::ContentAccessDenied || error == QNetworkReply::ProtocolFailure;
}

}  // namespace

HttpTransfer::HttpTransfer(QObject* parent) : QObject(parent) {}

HttpTransfer::~HttpTransfer() { cancel(); }

void HttpTransfer::execute(const QString& url, const QString& extraHeaders) {
    cancel();
    headers_.clear();
    status_ = 0;
    failed_ = false;
    failure_.clear();

    const QUrl target(url);
    if (target.isLocalFile()) {
        answerFromFile(target.toLocalFile());
        return;
    }

    QNetworkRequest request(target);
    request.setTransferTimeout(kTimeoutMs);
    // The status line is read by position ("HTTP/1.1 200"), which HTTP/2 answers would not keep.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Ask for the bytes as stored, so the body's length is the Content-Length the server names.
    request.setRawHeader("Accept-Encoding", "identity");
    for (const QString& line : extraHeaders.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0) request.setRawHeader(line.left(colon).trimmed().toLatin1(), line.mid(colon + 1).trimmed().toLatin1());
    }

    executing_ = true;
    reply_ = manager_.get(request);
    reply_->setReadBufferSize(kReadBufferBytes);
    connect(reply_, &QNetworkReply::metaDataChanged, this, &HttpTransfer::onMetaData);
    connect(reply_, &QNetworkReply::readyRead, this, &HttpTransfer::progressed);
    connect(reply_, &QNetworkReply::finished, this, &HttpTransfer::onFinished);
}

void HttpTransfer::answerFromFile(const QString& path) {
    const QFileInfo info(path);
    // The folder stands for the server: without it there is nobody to answer.
    if (!info.absoluteDir().exists()) {
        failed_ = true;
        failure_ = qt_error_string(ENOENT);
        return;
    }
    if (!info.isFile()) {
        status_ = 404;
        headers_ = statusLine(404, "Not Found") + QStringLiteral("Content-Length: 0\r\n\r\n");
        return;
    }
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        status_ = 403;
        headers_ = statusLine(403, "Forbidden") + QStringLiteral("Content-Length: 0\r\n\r\n");
        return;
    }
    status_ = 200;
    headers_ = statusLine(200, "OK") + QStringLiteral("Content-Length: %1\r\n\r\n").arg(file->size());
    file_ = std::move(file);
}

void HttpTransfer::takeHeaders() {
    const QVariant code = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!code.isValid()) return;
    status_ = code.toInt();
    headers_ = statusLine(status_, reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray());
    for (const QNetworkReply::RawHeaderPair& pair : reply_->rawHeaderPairs())
        headers_ += QString::fromLatin1(pair.first + ": " + pair.second + "\r\n");
    headers_ += QStringLiteral("\r\n");
}

void HttpTransfer::onMetaData() {
    const int code = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A redirection that the manager follows is not the answer yet.
    if (code / 100 == 3 && reply_->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid()) return;
    takeHeaders();
    if (status_ != 0) executing_ = false;
    emit progressed();
}

void HttpTransfer::onFinished() {
    if (status_ == 0) takeHeaders();
    failed_ = transportFailed(reply_->error(), status_ != 0);
    if (failed_) failure_ = reply_->errorString();
    executing_ = false;
    emit progressed();
}

bool HttpTransfer::stillExecuting() const { return executing_; }

void HttpTransfer::wait(const std::function<bool()>& done) {
    if (done()) return;
    QEventLoop loop;
    const QMetaObject::Connection check = connect(this, &HttpTransfer::progressed, &loop, [&] {
        if (done()) loop.quit();
    });
    loop.exec();
    disconnect(check);
}

void HttpTransfer::waitWhileExecuting() {
    wait([this] { return !executing_; });
}

QByteArray HttpTransfer::getChunk(int size) {
    if (size <= 0) return {};
    if (file_) {
        const QByteArray data = file_->read(size);
        if (data.isEmpty() && !file_->atEnd()) {
            failed_ = true;
            failure_ = file_->errorString();
        }
        return data;
    }
    // The reply holds at most its read buffer: waiting for more would wait for ever.
    const qint64 enough = qMin<qint64>(size, kReadBufferBytes);
    wait([this, enough] { return reply_.isNull() || reply_->bytesAvailable() >= enough || reply_->isFinished(); });
    if (reply_.isNull()) return {};
    return reply_->read(size);
}

qint64 HttpTransfer::buffered() const {
    if (file_) return 0;
    return reply_.isNull() ? 0 : reply_->bytesAvailable();
}

void HttpTransfer::cancel() {
    if (!reply_.isNull()) {
        QNetworkReply* reply = reply_.data();
        reply_.clear();
        reply->disconnect(this);
        if (reply->isFinished()) {
            reply->deleteLater();
        } else if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 400) {
            // Qt reports an error status as an error at the reply's end, and complains when
            // the reply was aborted before: such a reply goes once it has finished.
            connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
        } else {
            reply->abort();
            reply->deleteLater();
        }
    }
    file_.reset();
    executing_ = false;
    emit progressed();
}

std::optional<qint64> HttpTransfer::contentLength() const {
    static const QRegularExpression line(QStringLiteral(R"(^Content-Length:[ \t]*(\S*)[ \t]*$)"),
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString(headers_).remove(QLatin1Char('\r')));
    if (!match.hasMatch()) return std::nullopt;
    bool ok = false;
    const qint64 value = match.captured(1).toLongLong(&ok);
    if (!ok || value < 0) return std::nullopt;
    return value;
}

std::optional<QByteArray> HttpTransfer::openUrl(const QString& url, qint64 maxBytes) {
    execute(url);
    waitWhileExecuting();
    QByteArray body;
    bool tooLong = contentLength().value_or(0) > maxBytes;
    while (!tooLong) {
        const QByteArray chunk = getChunk(64 * 1024);
        if (chunk.isEmpty()) break;
        body += chunk;
        tooLong = body.size() > maxBytes;
    }
    const bool answered = !failed_ && status_ != 0 && !tooLong;
    const bool content = status_ / 100 == 2;
    cancel();
    if (tooLong)
        failure_ = QStringLiteral("longer than %1 bytes").arg(maxBytes);
    else if (!answered && failure_.isEmpty())
        failure_ = QStringLiteral("no answer");
    if (!answered) return std::nullopt;
    // An error page or a refusal is the server's answer, not the URL's content.
    if (!content) return QByteArray();
    return body;
}
