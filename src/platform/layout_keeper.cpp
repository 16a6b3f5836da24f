#include "platform/layout_keeper.h"

#include <QEvent>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <utility>

namespace {

class Keeper : public QObject {
public:
    explicit Keeper(QWidget* form) : QObject(form), form_(form), design_(form->size()) {
        for (QObject* child : form->children())
            if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
                places_.append({widget, widget->geometry()});
        form->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != form_) return false;
        if (event->type() == QEvent::Resize) follow();
        if (event->type() == QEvent::Show && !filled_) fill();
        return false;
    }

private:
    // Places the children for the form's present size.
    void follow() {
        if (design_.isEmpty()) return;
        const double sx = double(form_->width()) / design_.width();
        const double sy = double(form_->height()) / design_.height();
        const auto scaled = [](int value, double factor) { return qRound(value * factor); };
        for (const auto& [widget, r] : places_) {
            if (!widget) continue;
            const int left = scaled(r.left(), sx);
            const int top = scaled(r.top(), sy);
            widget->setGeometry(left, top, scaled(r.left() + r.width(), sx) - left,
                                scaled(r.top() + r.height(), sy) - top);
        }
    }

    // The first showing decides the display. Where no window manager maximises the window, it
    // still covers the display's free area.
    void fill() {
        filled_ = true;
        if (const QScreen* screen = form_->screen()) form_->setGeometry(screen->availableGeometry());
        form_->setWindowState(form_->windowState() | Qt::WindowMaximized);
    }

    QWidget* form_;
    const QSize design_;
    QList<std::pair<QPointer<QWidget>, QRect>> places_;
    bool filled_ = false;
};

}  // namespace

void layoutkeeper::fillDisplay(QWidget* form) { new Keeper(form); }
