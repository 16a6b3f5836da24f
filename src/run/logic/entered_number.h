#pragma once
// Numbers an operator types or a scanner reads on the run screens, checked before anything
// shows or saves them. Each kind of number has the range that its column's type and its
// meaning allow, and one check serves every entry: the keypad's figures, the numbers typed into
// the grids of the defect and downtime dialogs, the good count, the headcount, the quantity of
// a scanned ticket. A refusal is shown as every entry's (dialogs/entry_refusal.h).
#include <QString>
#include <QtGlobal>
#include <optional>

namespace entered {

struct Range {
    qint64 least;
    qint64 most;
};

// Counts, defect quantities and downtime minutes: 32-bit whole-number columns, and nothing
// counts below zero. A run's production (good + defects, also its mold shots) stays in it too.
inline constexpr Range kCount{0, 2147483647};
// A run's headcount: a 16-bit whole number.
inline constexpr Range kHeadcount{0, 32767};

// The text (blanks around it allowed) as a number within range; nothing when it is no number
// or lies outside, with *refusal telling the operator what can be entered.
std::optional<double> number(const QString& text, Range range, QString* refusal = nullptr);

// Whether the number lies within range; *refusal as above when it does not.
bool fits(double value, Range range, QString* refusal = nullptr);

// As number, read as a whole number: a fraction rounds to the nearest whole number, halves to
// the even one, as a whole-number cell shows it.
std::optional<qint64> wholeNumber(const QString& text, Range range, QString* refusal = nullptr);

}  // namespace entered
