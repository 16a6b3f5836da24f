#include "offpath/login_user.h"

#include <array>

QString gsUserName;
QString gsPowerA;
QString gsPowerB;
QString gsPowerC;
QString gsPowerD;
QString gsPowerE;
QString gsPowerF;
QString gsPowerG;

namespace {
const std::array<QString*, 7> kPowers{&gsPowerA, &gsPowerB, &gsPowerC, &gsPowerD, &gsPowerE, &gsPowerF, &gsPowerG};

qsizetype pairCount(qsizetype length) {
    const qsizetype half = length / 2;
    // An odd length ends in a half pair: rounded up when that makes the count even.
    return length % 2 == 1 && half % 2 == 1 ? half + 1 : half;
}
}  // namespace

void gfSET_POWERS(const QString& permissionText) {
    const qsizetype pairs = pairCount(permissionText.size());
    for (qsizetype i = 0; i < pairs; ++i) {
        const QChar letter = permissionText.at(2 * i);
        const QString value = permissionText.mid(2 * i + 1, 1);
        if (letter >= QLatin1Char('A') && letter <= QLatin1Char('G')) *kPowers[letter.unicode() - 'A'] = value;
    }
}

void gfSET_ALL_POWERS(const QString& value) {
    for (QString* power : kPowers) *power = value;
}
