#include "run/logic/lot_scan.h"

#include "run/logic/entered_number.h"

#include <QRegularExpression>

namespace lotscan {

QString strip(const QString& scanned) {
    QString text = scanned;
    text.remove(QLatin1Char('*'));
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\t'));
    return text;
}

Reading read(const QString& scanned) {
    const QString text = strip(scanned);
    if (text.isEmpty()) return {Fault::Empty, {}};

    const qsizetype dollar = text.lastIndexOf(QLatin1Char('$'));
    const qsizetype percent = text.lastIndexOf(QLatin1Char('%'));
    if (dollar < 0 || percent < dollar) return {Fault::NotATicket, {}};

    // A ticket prints the run's good count; the quantity becomes a row's input quantity, which
    // the end of run books as consumption, so nothing but a plain non-negative number passes.
    static const QRegularExpression plainNumber(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    const QString quantity = text.mid(percent + 1);
    if (!plainNumber.match(quantity).hasMatch()) return {Fault::BadQuantity, {}};
    const std::optional<double> value = entered::number(quantity, entered::kCount);
    if (!value) return {Fault::TooLarge, {}};

    return {Fault::None, {text.left(dollar), text.mid(dollar + 1, percent - dollar - 1), *value}};
}

}  // namespace lotscan
