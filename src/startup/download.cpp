/*
 * DownLoad fetches one URL into a local file in two steps. GetFileInformation sends the request,
 * reads the status and Content-Length from the answer's headers, and sets answerPending_ only when
 * the file can be taken. DownLoadFile, or DLResume (which asks again with a Range header starting
 * at the local file's size), then calls receive. receive streams chunks from I1 into a QSaveFile
 * and commits it only if the body is complete, successful and within sizeLimit_. Progress, errors
 * and numeric codes are reported only through signals. Cancel and Pause set flags that the loops
 * poll.
 */
#include "startup/download.h"

#include "core/clock.h"
#include "platform/messagebox.h"
#include "startup/download_path.h"
#include "startup/overwrite_prompt.h"
#include "startup/transfer_text.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <limits>
#include <optional>

namespace {

const QString kNoConnection = QStringLiteral("No Connection Found!");
const QString kNoConnectionStatus = QStringLiteral("Download aborted, no connection present!");

}  // namespace

DownLoad::DownLoad(QObject* parent) : QObject(parent) {}

// Emits one ConnectionState message for each connection kind the probe reports. It stores the
// result in connected_, which later gates DownLoadFile and DLResume through
// refuseWithoutConnection.
bool DownLoad::checkOnline() {
    const OnlineState state = onlineProbe_(url_);
    if (state.modem) emit ConnectionState(QStringLiteral("Connected Via Modem."));
    if (state.lan) emit ConnectionState(QStringLiteral("Connected Via LAN."));
    if (state.proxy) emit ConnectionState(QStringLiteral("Connected Through A Proxy."));
    connected_ = state.connected;
    if (!connected_) {
        msgbox::show(QStringLiteral("You are not currently connected to the internet!\r\nThe download will be aborted!"));
        emit DLECode(5);
        emit DLError(kNoConnection);
        emit StatusChange(kNoConnectionStatus);
    }
    return connected_;
}

bool DownLoad::refuseWithoutConnection() {
    // A download is not refused when online checks are off, or when the last checkOnline call (run
    // by GetFileInformation) found a connection.
    if (!onlineCheck_ || connected_) return false;
    emit DLECode(5);
    emit DLError(kNoConnection);
    emit StatusChange(kNoConnectionStatus);
    I1.cancel();
    return true;
}

QString DownLoad::targetPath() const { return keepType_ ? keepTypePath(saveLocation_, url_) : saveLocation_; }

void DownLoad::GetFileInformation() {
    cancel_ = false;
    answerPending_ = false;
    // A size from an earlier answer must not outlive a request that brings none.
    fileSize_ = 0;
    // On this early return fileSize_ is already 0, so a caller that tests FileSize() >= 1 skips
    // the download.
    if (onlineCheck_ && !checkOnline()) return;

    I1.execute(url_);
    emit StatusChange(QStringLiteral("Initiating Connection."));
    I1.waitWhileExecuting();
    emit StatusChange(QStringLiteral("Connection Accepted, Retrieving File Information."));
    // A Cancel() that arrives while the request is running is handled here. The flag is cleared so
    // the next request starts fresh.
    if (cancel_) {
        cancel_ = false;
        I1.cancel();
        emit DLECode(4);
        emit StatusChange(QStringLiteral("cancelled."));
        return;
    }

    const QString headers = I1.getHeader();
    // The status is read at a fixed position: in "HTTP/1.1 404 Not Found", mid(9, 3) is "404" and
    // mid(5, 3) is "1.1".
    const QString status = headers.mid(9, 3);
    if (status == QLatin1String("401")) {
        emit StatusChange(QStringLiteral("Unauthorized Access, Download Terminated!"));
        emit DLECode(401);
        emit DLError(QStringLiteral("Unauthorized Access!"));
        resumeSupported_ = false;
        I1.cancel();
        // 401 and 403 mean the file exists but is refused, while 404 sets fileExists_ false. In
        // all three cases answerPending_ stays false, so a following DownLoadFile fails in
        // receive.
        fileExists_ = true;
        return;
    }
    if (status == QLatin1String("403")) {
        emit StatusChange(QStringLiteral("Access Denied, Download Terminated!"));
        emit DLECode(403);
        emit DLError(QStringLiteral("Access Denied!"));
        resumeSupported_ = false;
        fileExists_ = true;
        I1.cancel();
        return;
    }
    if (status == QLatin1String("404")) {
        emit DLError(QStringLiteral("File Not Found!"));
        emit StatusChange(QStringLiteral("File Not Found!"));
        emit DLECode(2);
        fileExists_ = false;
        I1.cancel();
        return;
    }

    resumeSupported_ = headers.mid(5, 3) == QLatin1String("1.1");
    fileExists_ = true;
    // Backdating the start by one second keeps the rate's divisor at 1000 ms or more, even for a
    // first chunk that arrives at once.
    start_ = Clock::now().addSecs(-1);
    // FileSize holds a 32-bit whole number: a larger length counts as unreadable.
    const std::optional<qint64> length = I1.contentLength();
    // For example, a 3 GB length exceeds 2147483647 and takes this branch. fileSize_ stays 0.
    if (!length || *length > std::numeric_limits<int>::max()) {
        emit DLError(QStringLiteral("Error Reading File Headers."));
        emit StatusChange(QStringLiteral("Error Reading File Headers!"));
        emit DLECode(3);
        I1.cancel();
        return;
    }
    fileSize_ = int(*length);
    answerPending_ = true;
    emit StatusChange(QStringLiteral("Retrieving File Information Complete!"));
}

void DownLoad::DownLoadFile() {
    if (cancel_) return;
    if (refuseWithoutConnection()) return;
    QString path = targetPath();
    // askOverwrite may return a different path to write to.
    if (promptOverwrite_ && QFileInfo::exists(path)) path = askOverwrite(path);
    receive(path, false);
}

void DownLoad::DLResume() {
    if (cancel_) return;
    if (refuseWithoutConnection()) return;
    const QString path = targetPath();
    if (!QFileInfo::exists(path)) {
        emit DLError(QStringLiteral("Resume File Not Found!"));
        emit DLECode(6);
        emit StatusChange(QStringLiteral("Resume File Not Found, Aborting Download!"));
        return;
    }
    if (!resumeSupported_) {
        emit DLError(QStringLiteral("Resume Not Supported!"));
        emit DLECode(7);
        emit StatusChange(QStringLiteral("Resume NotSupported, Aborting Download!"));
        return;
    }
    // If 1000 bytes are already on disk, the header asks for "bytes=1000-".
    I1.execute(url_, QStringLiteral("Range: bytes=%1-\r\n").arg(QFileInfo(path).size()));
    I1.waitWhileExecuting();
    start_ = Clock::now().addSecs(-1);
    answerPending_ = !I1.getHeader().isEmpty();
    receive(path, true);
}

void DownLoad::receive(const QString& path, bool resuming) {
    // QSaveFile writes to a temporary file and replaces path only on commit, so every failure
    // below leaves the existing file as it was.
    QSaveFile target(path);
    // Only the body of a successful answer is the file; an error page never replaces it.
    const int status = I1.statusCode();
    // A resume must get 206 (a partial answer). A fresh download accepts any 2xx status, since
    // status / 100 == 2 covers 200 to 299.
    const bool usable = answerPending_ && (resuming ? status == 206 : status / 100 == 2);
    answerPending_ = false;
    // A file larger than its limit is refused before a byte of it is written.
    const qint64 offset = resuming ? QFileInfo(path).size() : 0;
    // When resuming, both the announced size and the bytes already on disk must fit within the
    // limit.
    const bool withinLimit = qMax<qint64>(fileSize_, offset) <= sizeLimit_;
    if (!usable || !withinLimit || !target.open(QIODevice::WriteOnly)) {
        failDownload(target);
        return;
    }
    if (resuming) {
        QFile partial(path);
        // The save file starts empty, so the partial file is copied into it first. All offset
        // bytes must be written back, or the result would not line up with the range asked for.
        const QByteArray head = partial.open(QIODevice::ReadOnly) ? partial.readAll() : QByteArray();
        if (partial.error() != QFileDevice::NoError || target.write(head) != offset) {
            failDownload(target);
            return;
        }
    }

    emit StatusChange(QStringLiteral("Opening ") + path + QStringLiteral(" For DATA Input."));
    inDL_ = true;
    received_ = 0;
    QByteArray chunk;
    do {
        if (cancel_) {
            cancel_ = false;
            target.cancelWriting();
            inDL_ = false;
            I1.cancel();
            emit DLECode(4);
            emit StatusChange(QStringLiteral("Cancelled."));
            return;
        }
        // An empty chunk ends the loop once it has been written, so the body's end still passes
        // the checks below.
        chunk = I1.getChunk(chunk_);
        // A body that runs on past its limit is cut off there, whatever its headers said.
        if (offset + received_ + chunk.size() > sizeLimit_ || target.write(chunk) != chunk.size()) {
            failDownload(target);
            return;
        }
        received_ += chunk.size();
        const qint64 total = offset + received_;
        // The rate counts only this session's bytes: 30000 bytes over 2.5 s (the backdated second
        // included) gives 12000 bytes per second.
        const double rate = double(received_) / (double(start_.msecsTo(Clock::now())) / 1000.0);
        emit Rate(rateText(rate));
        emit TimeLeft(timeLeftText(double(fileSize_ - total) / rate));
        emit RecievedBytes(int(total));
        // If 2500 of 10000 bytes are in, Percent is 25. A zero fileSize_ reports 0 instead of
        // dividing by zero.
        emit Percent(fileSize_ > 0 ? qRound(double(total) * 100.0 / fileSize_) : 0);
        emit StatusChange(QStringLiteral("Recieving File, Inputting DATA to File."));
        // While paused, the loop waits for events until Pause(false) or Cancel() changes the
        // flags.
        while (pause_ && !cancel_) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            emit StatusChange(QStringLiteral("Paused."));
        }
    } while (!chunk.isEmpty());

    // A body cut short (or longer than announced) is not the file.
    if (I1.failed() || offset + received_ != fileSize_ || !target.commit()) {
        failDownload(target);
        return;
    }
    inDL_ = false;
    emit DLComplete();
    emit StatusChange(QStringLiteral("Download Successful!"));
    I1.cancel();
}

// Discards the temporary file, so the target keeps its old contents. It reports code 1 and stops
// the transfer.
void DownLoad::failDownload(QSaveFile& target) {
    target.cancelWriting();
    inDL_ = false;
    emit DLError(QStringLiteral("Error Downloading File from : ") + url_);
    emit StatusChange(QStringLiteral("Download Aborted Due To Error In Download!"));
    emit DLECode(1);
    I1.cancel();
}

// Only sets a flag. Once set, DownLoadFile and DLResume return without doing anything until
// GetFileInformation clears it or a loop handles it.
void DownLoad::Cancel() {
    cancel_ = true;
    emit StatusChange(QStringLiteral("Cancelling.."));
}

void DownLoad::Pause(bool paused) {
    // The pause takes effect at the next chunk of receive; unpausing ends the wait there.
    pause_ = paused;
    if (!paused) emit StatusChange(QStringLiteral("Unpausing"));
}
