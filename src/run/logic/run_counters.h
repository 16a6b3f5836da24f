#pragma once
// The run's counts: whole numbers, or none where the screen shows nothing. These functions read,
// combine and write them; the run context holds them and the screen only shows the results.
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <optional>

namespace runcount {

// A count of the run; none where the screen shows nothing.
using Count = std::optional<qint64>;

// A count as the screen shows it: the number, or the empty text for none.
QString countText(const Count& count);

// A count as the database gives it: a whole number (a fraction rounds to the nearest whole
// number, halves to the even one) that 64 bits hold; none for NULL, the empty text, a text that
// is no number and a number beyond 64 bits.
Count countOf(const QVariant& field);

// A count's text as a 32-bit whole number: a fraction rounds to the nearest whole number,
// halves to the even one. Nothing for an empty text, a text that is no number, or a number
// outside the 32-bit range.
std::optional<qint32> toCount(const QString& text);

// The count as a 32-bit whole number; nothing for none or a number outside the 32-bit range.
std::optional<qint32> toCount(const Count& count);

// good + defects, the production of the run; nothing when a count is unreadable or the sum
// leaves the 32-bit range.
std::optional<qint32> production(const Count& good, const Count& defects);

// The largest good count beside the defect count, or the largest defect count beside a good
// count: together they make the run's production and its mold shots, which stay in the 32-bit
// count range. An unreadable count counts 0.
qint64 largestBeside(const Count& otherCount);

// production - defects, the good count while the totals are polled; nothing as above.
std::optional<qint32> goodFromProduction(const Count& production, const Count& defects);

// The clock's counting rule. Connected (polling on), the good count follows production minus
// defects; disconnected, production follows good plus defects.
struct CountUpdate {
    enum class Target { Good, Production };
    Target target;
    qint32 value;
};
std::optional<CountUpdate> countingRule(bool connected, const Count& good, const Count& defects,
                                        const Count& production);

// The progress text: the whole part (toward zero) of good / planned * 100 followed by "%";
// "0%" while the planned quantity is none or zero, or the good count is none.
QString progressText(const Count& good, const Count& planned);

// A text read as a number (blanks around it allowed); nothing when it is no number.
std::optional<double> toNumber(const QString& text);

}  // namespace runcount
