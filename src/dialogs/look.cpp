#include "dialogs/look.h"

#include "dialogs/fill_color.h"
#include "platform/vbcolor.h"

#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace look {

QFont gulim(qreal points, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("굴림"), QStringLiteral("Gulim"), QStringLiteral("Noto Sans CJK KR"),
                      QStringLiteral("NanumGothic")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QRect twips(const QRect& r) { return QRect(vb::px(r.x()), vb::px(r.y()), vb::px(r.width()), vb::px(r.height())); }

QPoint wholeWithin(const QRect& rect, const QRect& area) {
    const auto within = [](int start, int length, int areaStart, int areaLength) {
        return std::max(areaStart, std::min(start, areaStart + areaLength - length));
    };
    return {within(rect.x(), rect.width(), area.x(), area.width()),
            within(rect.y(), rect.height(), area.y(), area.height())};
}

void shapeWindow(QWidget& window, const QSize& sizeTwips, std::optional<QPoint> placeTwips) {
    window.setFixedSize(vb::px(sizeTwips.width()), vb::px(sizeTwips.height()));
    setFillColor(&window, kBlue);
    const QRect screen = window.screen()->availableGeometry();
    const QPoint place = placeTwips ? QPoint(vb::px(placeTwips->x()), vb::px(placeTwips->y()))
                                    : screen.center() - window.rect().center();
    window.move(wholeWithin(QRect(place, window.size()), screen));
}

namespace faces {
Face confirm() { return {QColor(0x8A, 0x2B, 0xE2), Qt::white, 22}; }
Face enter() { return {QColor(0x1E, 0x4B, 0xC8), Qt::white, 22}; }
Face cancel() { return {QColor(0xF0, 0x6E, 0xAA), Qt::white, 22}; }
Face key() { return {QColor(0xF4, 0xF4, 0xF4), QColor(0x20, 0x20, 0x20), 36}; }
Face clear() { return {QColor(0xF4, 0xF4, 0xF4), QColor(0xD0, 0x10, 0x10), 36}; }
Face back() { return {QColor(0xF4, 0xF4, 0xF4), QColor(0x1E, 0x4B, 0xC8), 36}; }
Face letter() { return {vb::color(0xD0D0D0), QColor(0x20, 0x20, 0x20), 36}; }
}  // namespace faces

QPushButton* button(QWidget* parent, const QString& name, const QString& word, const QRect& rectTwips,
                    const Face& face) {
    auto* b = new QPushButton(word, parent);
    b->setObjectName(name);
    b->setGeometry(twips(rectTwips));
    b->setFont(gulim(face.points));
    b->setFocusPolicy(Qt::NoFocus);
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: 3px outset %1; "
                                    "border-radius: 8px; }"
                                    "QPushButton:pressed { border-style: inset; }")
                         .arg(face.background.name(), face.ink.name()));
    return b;
}

}  // namespace look
