#include "platform/modal.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QQueue>
#include <QWindow>

namespace modal {
namespace {

struct ScriptState {
    bool active = false;
    QQueue<script::Action> actions;
    QStringList shown;
};

ScriptState& state() {
    static ScriptState s;
    return s;
}

// Ends the local loop when the form is hidden, closed or destroyed.
class LoopEnder : public QObject {
public:
    explicit LoopEnder(QEventLoop& loop) : loop_(loop) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide || event->type() == QEvent::Close) loop_.quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& loop_;
};

// The form opens above the window it is opened from (the modal form that has the input, else
// the active window) and stays above it, an always-on-top one included, as a dialog of that
// window does.
void openAbove(QWidget& form) {
    QWidget* opener = QApplication::activeModalWidget();
    if (!opener) opener = QApplication::activeWindow();
    if (!opener || opener->window() == &form) return;
    form.winId();
    form.windowHandle()->setTransientParent(opener->window()->windowHandle());
}

}  // namespace

void show(QWidget& form) {
    QPointer<QWidget> guard(&form);
    openAbove(form);
    ScriptState& s = state();
    if (s.active) {
        s.shown << QString::fromLatin1(form.metaObject()->className());
        form.show();
        if (!s.actions.isEmpty()) s.actions.dequeue()(form);
        if (!guard.isNull() && guard->isVisible()) guard->hide();
        return;
    }
    form.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    LoopEnder ender(loop);
    form.installEventFilter(&ender);
    QObject::connect(&form, &QObject::destroyed, &loop, &QEventLoop::quit);
    form.show();
    form.raise();
    form.activateWindow();
    if (form.isVisible()) loop.exec();
    if (!guard.isNull()) {
        guard->removeEventFilter(&ender);
        guard->setWindowModality(Qt::NonModal);
    }
}

namespace script {
void begin() {
    ScriptState& s = state();
    s.active = true;
    s.actions.clear();
    s.shown.clear();
}
void end() { state() = ScriptState{}; }
bool active() { return state().active; }
void onNext(Action action) { state().actions.enqueue(std::move(action)); }
QStringList shownForms() { return state().shown; }
}  // namespace script

}  // namespace modal
