#pragma once
// The look the shared dialogs and keypads have in common: the screens' Hangul font, rectangles
// given in twips, and large buttons whose face is a word or symbol drawn in two colours (the
// touch screen's picture buttons).
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

class QPushButton;
class QWidget;

namespace look {

// "굴림" at the given size, falling back to a Hangul-capable family where it is not installed.
QFont gulim(qreal points, bool bold = true);

// A rectangle given in twips, in pixels.
QRect twips(const QRect& rectTwips);

// The background of the keypads and pickers (0x00BBGGRR).
constexpr quint32 kBlue = 0xE39613;

// A keypad's or picker's window: its client area at its design size, in kBlue, at its design
// place or, without one, over the middle of the screen, and moved as little as it takes to lie
// whole on the screen.
void shapeWindow(QWidget& window, const QSize& sizeTwips, std::optional<QPoint> placeTwips);

// Where rect comes to lie when it is moved as little as it takes to lie whole inside area (its
// top left corner in area's when it is larger).
QPoint wholeWithin(const QRect& rect, const QRect& area);

struct Face {
    QColor background;
    QColor ink;
    qreal points;
};

// Faces the dialogs and keypads share.
namespace faces {
Face confirm();  // 확인: white on blue-violet
Face enter();    // 등록: white on blue
Face cancel();   // 취소 and 닫기: white on pink
Face key();      // digit and symbol keys: dark glyph on a light key
Face clear();    // C: red on a light key
Face back();     // the left arrow: blue on a light key
Face letter();   // letter keys: dark letter on grey
}  // namespace faces

// A child button named `name` at `rectTwips`, showing `word` on `face`.
QPushButton* button(QWidget* parent, const QString& name, const QString& word, const QRect& rectTwips,
                    const Face& face);

}  // namespace look
