#include "platform/text_fit.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QList>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>

namespace textfit {

namespace {

constexpr double kSmallest = 1.0 / 3.0;
constexpr double kStep = 0.05;
constexpr int kReadablePixels = 14;
const char* const kKeeperName = "textfit";

QFont scaled(const QFont& design, double factor) {
    QFont font = design;
    if (design.pointSizeF() > 0) font.setPointSizeF(design.pointSizeF() * factor);
    else if (design.pixelSize() > 0) font.setPixelSize(qMax(1, qRound(design.pixelSize() * factor)));
    return font;
}

// The sizes a text may take, largest first: the design size, then smaller steps of it down to a
// third.
QList<QFont> sizesOf(const QFont& design) {
    QList<QFont> sizes{design};
    for (double factor = 1.0 - kStep; factor > kSmallest; factor -= kStep) sizes << scaled(design, factor);
    sizes << scaled(design, kSmallest);
    return sizes;
}

QString textOf(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) return button->text();
    return {};
}

// As a plain-text label lays its text out: inside its frame, less its margin and, on the
// aligned sides, its indent.
Room labelRoom(const QLabel* label, const QFont& font) {
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (rich || label->text().isEmpty()) return {};
    const int margin = label->margin();
    QRect rect = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = QFontMetrics(font).horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        if (align & Qt::AlignLeft) rect.setLeft(rect.left() + indent);
        if (align & Qt::AlignRight) rect.setRight(rect.right() - indent);
        if (align & Qt::AlignTop) rect.setTop(rect.top() + indent);
        if (align & Qt::AlignBottom) rect.setBottom(rect.bottom() - indent);
    }
    return {rect, int(align) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0)};
}

// As the style lays a push button's caption out: centred in the button's contents, beside its
// icon when it has one.
Room buttonRoom(const QPushButton* button, const QFont& font) {
    if (button->text().isEmpty()) return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.fontMetrics = QFontMetrics(font);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    option.features = button->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
    QRect rect = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    if (!option.icon.isNull()) rect.setLeft(rect.left() + option.iconSize.width() + 4);
    return {rect, int(Qt::AlignCenter | Qt::TextShowMnemonic)};
}

class Keeper : public QObject {
public:
    explicit Keeper(QWidget* widget) : QObject(widget), widget_(widget), design_(widget->font()) {
        setObjectName(QLatin1String(kKeeperName));
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::FontChange && !adjusting_) {
            design_ = widget_->font();
            fittedFor_ = {};
        } else if (event->type() == QEvent::Paint) {
            adjust();
        }
        return false;
    }

private:
    struct Layout {
        QString text;
        QSize size;
        bool operator==(const Layout&) const = default;
    };

    void adjust() {
        const Layout now{textOf(widget_), widget_->size()};
        if (now == fittedFor_) return;
        fittedFor_ = now;
        const QFont font = fitted(design_, now.text, widget_);
        if (font == widget_->font()) return;
        adjusting_ = true;
        widget_->setFont(font);
        adjusting_ = false;
    }

    QWidget* widget_;
    QFont design_;
    Layout fittedFor_;
    bool adjusting_ = false;
};

void adopt(QWidget* widget) {
    if (!qobject_cast<QLabel*>(widget) && !qobject_cast<QPushButton*>(widget)) return;
    if (widget->findChild<QObject*>(QLatin1String(kKeeperName), Qt::FindDirectChildrenOnly)) return;
    new Keeper(widget);
}

}  // namespace

Room roomOf(const QWidget* widget, const QFont& font) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return labelRoom(label, font);
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) return buttonRoom(button, font);
    return {};
}

QSize needed(const QString& text, const QFont& font, const Room& room) {
    return QFontMetrics(font).boundingRect(room.rect, room.flags, text).size();
}

bool fits(const QString& text, const QFont& font, const Room& room) {
    if (room.rect.isEmpty()) return true;
    const QSize size = needed(text, font, room);
    return size.width() <= room.rect.width() && size.height() <= room.rect.height();
}

QFont fitted(const QFont& design, const QString& text, const QWidget* widget) {
    const QList<QFont> sizes = sizesOf(design);
    for (const QFont& font : sizes)
        if (fits(text, font, roomOf(widget, font))) return font;
    return sizes.last();
}

QFont readable(const QFont& design) {
    QFont smallest = design;
    for (const QFont& font : sizesOf(design)) {
        if (QFontInfo(font).pixelSize() < kReadablePixels) break;
        smallest = font;
    }
    return smallest;
}

void keep(QWidget* root) {
    adopt(root);
    for (QWidget* widget : root->findChildren<QWidget*>()) adopt(widget);
}

}  // namespace textfit
