#pragma once
// SQL Server's precision and scale of decimal results ("Precision, scale, and length"), for the
// SQLite side: the scale decides where a result is rounded or cut and how many decimals its
// text shows. Whole numbers (int) take part as decimal(10,0).
namespace sqlite_dialect {

struct DecimalType {
    int precision = 18;
    int scale = 0;
};

inline constexpr DecimalType kIntAsDecimal{10, 0};

// The type of a op b for '+', '-', '*', '/' and '%'; past 38 digits the scale gives way as
// SQL Server's rules say.
DecimalType decimalResult(DecimalType a, DecimalType b, char16_t op);

// The type of a column that takes the values of both (the branches of a UNION).
DecimalType decimalUnion(DecimalType a, DecimalType b);

}  // namespace sqlite_dialect
