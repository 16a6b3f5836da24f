#pragma once
// The employee login's rules that need no screen: how the typed texts are compared, the master
// code, and the failure message.
#include <QString>

namespace login {

// The texts as the login compares them: the code and the password both in upper case.
QString comparedForm(const QString& typed);

// True when the code and the password both equal the master code, whatever their case. The
// comparison takes the same time wherever the texts differ. An empty master code (none set)
// admits nothing.
bool isMasterCode(const QString& code, const QString& password, const QString& masterCode);

// The message of the count-th failed attempt (before the last).
QString failureMessage(int count);

// Attempts allowed: the failure with this count ends the program.
constexpr int kLastAttempt = 3;

}  // namespace login
