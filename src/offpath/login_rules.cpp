#include "offpath/login_rules.h"

#include "dialogs/password_check.h"

namespace login {

QString comparedForm(const QString& typed) { return typed.toUpper(); }

bool isMasterCode(const QString& code, const QString& password, const QString& masterCode) {
    if (masterCode.isEmpty()) return false;
    const QVariant master(comparedForm(masterCode));
    // Both comparisons always run, so the time does not tell which of the two was wrong.
    const bool codeMatches = passwordEquals(master, comparedForm(code));
    const bool passwordMatches = passwordEquals(master, comparedForm(password));
    return codeMatches && passwordMatches;
}

QString failureMessage(int count) {
    return QStringLiteral("로그인실패! (%1회) 다시 확인하여 주시기 바랍니다.").arg(count);
}

}  // namespace login
