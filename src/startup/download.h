#pragma once
// The download control: fetches one file over HTTP (or from a file URL) in two calls on the
// same answer: GetFileInformation sends the request and reads the headers, DownLoadFile writes
// the body. Progress and failures are reported only through the signals; no call raises to its
// caller.
//
// A file is written to a temporary file beside the target and replaces the target only once
// its whole body has arrived with the length the server announced and within the size limit,
// so a failed, short, oversized or cancelled download leaves the previous file as it was; the
// body streams through a small buffer, never held whole. Downloaded files are data: nothing
// here ever runs them.
#include "platform/http_transfer.h"
#include "startup/online_state.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>

class QSaveFile;

class DownLoad : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Url READ Url WRITE setUrl)
    Q_PROPERTY(int CHUNK READ CHUNK WRITE setCHUNK)
    Q_PROPERTY(QString SaveLocation READ SaveLocation WRITE setSaveLocation)
    Q_PROPERTY(bool KeepType READ KeepType WRITE setKeepType)
    Q_PROPERTY(bool OnlineCheck READ OnlineCheck WRITE setOnlineCheck)
    Q_PROPERTY(bool PromptOverwrite READ PromptOverwrite WRITE setPromptOverwrite)
    Q_PROPERTY(int FileSize READ FileSize)
    Q_PROPERTY(bool FileExists READ FileExists)
    Q_PROPERTY(bool ResumeSupported READ ResumeSupported)
    Q_PROPERTY(bool AResume READ ResumeSupported)
    Q_PROPERTY(bool Connected READ Connected)
    Q_PROPERTY(bool InDL READ InDL)
    Q_PROPERTY(bool CPause READ CPause)
    Q_PROPERTY(bool CCancel READ CCancel)
    Q_PROPERTY(int ROLLBACK READ ROLLBACK WRITE setROLLBACK)

public:
    explicit DownLoad(QObject* parent = nullptr);

    QString Url() const { return url_; }
    void setUrl(const QString& url) { url_ = url; }
    int CHUNK() const { return chunk_; }
    void setCHUNK(int bytes) { chunk_ = bytes; }
    QString SaveLocation() const { return saveLocation_; }
    void setSaveLocation(const QString& path) { saveLocation_ = path; }
    bool KeepType() const { return keepType_; }
    void setKeepType(bool on) { keepType_ = on; }
    bool OnlineCheck() const { return onlineCheck_; }
    void setOnlineCheck(bool on) { onlineCheck_ = on; }
    bool PromptOverwrite() const { return promptOverwrite_; }
    void setPromptOverwrite(bool on) { promptOverwrite_ = on; }
    int ROLLBACK() const { return rollback_; }
    void setROLLBACK(int value) { rollback_ = value; }
    // The largest file a download writes; a larger one fails as a download error (DLECode 1),
    // before a byte is written when the server announces its length.
    void setSizeLimit(qint64 bytes) { sizeLimit_ = bytes; }

    // The answer's Content-Length; 0 after a refused, missing or failed request.
    int FileSize() const { return fileSize_; }
    // False after a 404 answer, true after any other answer.
    bool FileExists() const { return fileExists_; }
    // The answer named HTTP version 1.1.
    bool ResumeSupported() const { return resumeSupported_; }
    bool Connected() const { return connected_; }
    bool InDL() const { return inDL_; }
    bool CPause() const { return pause_; }
    bool CCancel() const { return cancel_; }

    // Sends the GET request for Url and reads the answer's headers.
    void GetFileInformation();
    // Writes the body of the answer that GetFileInformation read into SaveLocation. (The
    // control's own name is taken by its constructor.)
    void DownLoadFile();
    // Continues an interrupted download into SaveLocation from its current length.
    void DLResume();
    // Asks a running call to stop at its next step.
    void Cancel();
    // Holds a running download between two chunks, or lets it go on.
    void Pause(bool paused);

    // The system's connected-state query of the online check; tests put their own in.
    void setOnlineProbe(std::function<OnlineState(const QString& url)> probe) { onlineProbe_ = std::move(probe); }

signals:
    void DLComplete();
    void DLError(const QString& text);
    void DLECode(int code);
    void RecievedBytes(int bytes);
    void Percent(int percent);
    void StatusChange(const QString& text);
    void Rate(const QString& text);
    void TimeLeft(const QString& text);
    void ConnectionState(const QString& text);

private:
    bool checkOnline();
    bool refuseWithoutConnection();
    QString targetPath() const;
    // Writes the pending answer's body into path; resuming, after what the file already holds.
    void receive(const QString& path, bool resuming);
    void failDownload(QSaveFile& target);

    QString url_;
    int chunk_ = 1024;
    QString saveLocation_ = QStringLiteral("C:\\File1.tmp");
    bool keepType_ = false;
    bool onlineCheck_ = false;
    bool promptOverwrite_ = false;
    int rollback_ = 0;
    // Larger than any file the terminal fetches (its spreadsheet template is a few hundred kB).
    qint64 sizeLimit_ = 16 * 1024 * 1024;

    int fileSize_ = 0;
    bool fileExists_ = false;
    bool resumeSupported_ = false;
    bool connected_ = false;
    bool inDL_ = false;
    bool pause_ = false;
    bool cancel_ = false;

    // Whether the pending answer's headers were read, so its body may be written.
    bool answerPending_ = false;
    QDateTime start_;
    qint64 received_ = 0;

    HttpTransfer I1;
    std::function<OnlineState(const QString& url)> onlineProbe_ = systemOnlineState;
};
