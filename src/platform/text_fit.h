#pragma once
// Texts that stay whole: a label or push button too small for its text shows it in a smaller
// font instead of cutting it, and returns to its own font once the text fits again.
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace textfit {

// Where a widget lays its text out, with the alignment and wrapping flags it uses.
struct Room {
    QRect rect;
    int flags = 0;
};

// The room of a label's or push button's text; an empty rect for other widgets, pictures and
// rich text, which are left alone.
Room roomOf(const QWidget* widget, const QFont& font);

// The size text laid out in font with the room's flags takes, at most the room's width when it
// wraps.
QSize needed(const QString& text, const QFont& font, const Room& room);

// True when text laid out in font with the room's flags stays inside the room.
bool fits(const QString& text, const QFont& font, const Room& room);

// The design font when text fits in it, else the largest smaller size of it that fits (at
// least a third of the design size).
QFont fitted(const QFont& design, const QString& text, const QWidget* widget);

// The smallest size of design that fitted() gives and that still reads well beside a machine
// (about 14 pixels high); design itself when it is no larger. A widget that grows until its
// text fits in this size keeps the text readable.
QFont readable(const QFont& design);

// Keeps the texts of root and every label and push button inside it whole: before each paint
// the widget gets the font its text fits in. A font set on the widget becomes its design font.
void keep(QWidget* root);

}  // namespace textfit
