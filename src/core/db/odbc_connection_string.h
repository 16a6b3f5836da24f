#pragma once
// Values put into an ODBC connection string ("KEY=value;KEY={value};...") from the settings, so
// that no value can end its attribute early and add others ("Server=x;Database=other"), and the
// string's password kept out of what the terminal writes down or shows.
#include <QString>

namespace odbc {

// A value as an attribute carries it: as it is when the string's syntax reads nothing in it,
// otherwise in braces with every closing brace doubled ("a;b}" -> "{a;b}}}").
QString attributeValue(const QString& value);

// A value in braces with every closing brace doubled, as DRIVER={...} takes a driver's name.
QString braced(const QString& value);

// The text with the value of every PWD (or PASSWORD) attribute replaced by "***", for a driver's
// message that repeats the connection string it was given.
QString withoutPassword(const QString& text);

}  // namespace odbc
