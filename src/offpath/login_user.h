#pragma once
// Who is logged in: the employee login sets these next to gsUserID (core/settings.h). Nothing
// in the terminal reads them.
#include <QString>

extern QString gsUserName;
// One permission value for each of the letters A to G.
extern QString gsPowerA;
extern QString gsPowerB;
extern QString gsPowerC;
extern QString gsPowerD;
extern QString gsPowerE;
extern QString gsPowerF;
extern QString gsPowerG;

// Reads a permission text of letter-and-value pairs ("A2B1"): each pair whose letter is A to G
// sets that letter's permission to the value; any other letter is skipped. The number of pairs
// is half the text's length rounded half to even, so a last single letter of a text of 3, 7,
// 11 ... characters is read with an empty value.
void gfSET_POWERS(const QString& permissionText);

// Every permission set to the same value.
void gfSET_ALL_POWERS(const QString& value);
