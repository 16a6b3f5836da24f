#include "platform/busy_notice.h"

#include "platform/pointer.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace busy {

Notice::Notice(const QString& text) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    // Over the window the operator works in, which keeps it in front of that window.
    QWidget* over = QApplication::activeWindow();
    auto* window = new QFrame(over, Qt::Dialog | Qt::FramelessWindowHint);
    window->setObjectName(kObjectName);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    window->setFrameShape(QFrame::Box);
    window->setLineWidth(3);
    window->setAutoFillBackground(true);
    auto* caption = new QLabel(text, window);
    caption->setAlignment(Qt::AlignCenter);
    QFont font = caption->font();
    font.setPointSize(20);
    font.setBold(true);
    caption->setFont(font);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(40, 30, 40, 30);
    layout->addWidget(caption);
    window->adjustSize();
    const QRect area = over ? over->frameGeometry()
                            : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect());
    if (area.isValid()) window->move(area.center() - window->rect().center());
    window->show();
    window_ = window;
    hourglass_ = !pointer::isHourglass();
    if (hourglass_) pointer::hourglass();
}

Notice::~Notice() {
    if (hourglass_) pointer::normal();
    if (window_) window_->close();
}

}  // namespace busy
