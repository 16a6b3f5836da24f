#pragma once
// A notice in front of the program's windows while the program waits for something outside it
// (a print). It is application-modal: while it shows, no tap, click or key reaches the windows
// behind it, so nothing there can start a second print or an end; timers, painting and windows
// that open on top of it go on. The pointer is the hourglass meanwhile. Without a widget
// application nothing is shown.
//
//   {
//       const busy::Notice notice(QStringLiteral("출력 중입니다."));
//       ... wait in a local event loop ...
//   }
#include <QPointer>
#include <QString>
#include <QWidget>

namespace busy {

// The notice window's object name, by which it can be found.
inline const QString kObjectName = QStringLiteral("busyNotice");

class Notice {
public:
    explicit Notice(const QString& text);
    ~Notice();
    Notice(const Notice&) = delete;
    Notice& operator=(const Notice&) = delete;

private:
    QPointer<QWidget> window_;
    bool hourglass_ = false;
};

}  // namespace busy
