#pragma once
// Judging the readings of inspection items against their limits, and the inspection as a
// whole. Plain functions over the grid's texts; the screen only reads and paints cells.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace judgement {

// The item judgements as the record stores them.
inline const QString kPass = QStringLiteral("합격");
inline const QString kFail = QStringLiteral("불합격");

// A text that reads as a number: an optional sign, digits with thousands separators, one
// decimal point, an exponent, blanks around it. Anything else ("1.2.", ".", "OK") is text.
std::optional<double> number(const QString& text);

// The first, middle and last article readings of one item.
using Readings = std::array<QString, 3>;

struct RowResult {
    QString verdict;               // kPass or kFail
    std::array<bool, 3> marked{};  // which readings are shown red
};

// One item row. A limit counts only when its text is a number; both limits belong to the
// passing range. A number fails outside the limits that count, and fails when no limit counts.
// A text fails unless it is "", "OK" or "양호" (compared in upper case). Any failing reading
// fails the row, whichever order the readings came in. Only a number outside both limits and
// a failing text are marked; a number failing a single limit, or no limit, fails the row only.
RowResult judgeRow(const QString& min, const QString& max, const Readings& readings);

// True when no reading of any row is empty.
bool complete(const QList<Readings>& rows);

// The inspection passes unless some row's verdict is kFail (rows not yet judged pass).
bool passes(const QStringList& verdicts);

}  // namespace judgement
