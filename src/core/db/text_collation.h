#pragma once
// How the plant's SQL Server compares texts, for the embedded database: letter case does not
// count, and the shorter text is padded with blanks first, so 'X' = 'x ' (trailing blanks never
// decide equality). Registered on every SQLite connection under kName; the text columns of the
// embedded schema are declared with it.
#include <string_view>

namespace text_collation {

inline constexpr char kName[] = "NOCASE_RTRIM";

// <0, 0, >0 as a sorts before, with or after b; both are UTF-8.
int compare(std::string_view a, std::string_view b);

// compare() in the form SQLite calls a collation with (sqlite3_create_collation_v2).
int sqliteCompare(void*, int lengthA, const void* a, int lengthB, const void* b);

}  // namespace text_collation
