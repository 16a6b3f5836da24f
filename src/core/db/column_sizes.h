#pragma once
// The sizes of the plant database's text columns, and its identity columns, as SQL Server
// declares them. The embedded
// database declares its texts TEXT and would store any length; SQL Server refuses a text longer
// than its column. So everything that must know whether a text fits asks here, and the answers
// come from db/mssql/schema.sql (built into the program), never from sizes copied elsewhere.
#include <QString>

struct TextColumn {
    // Characters (NVARCHAR, NCHAR) or bytes (VARCHAR, CHAR) the column holds; 0 when the column
    // is no sized text (a number, a MAX text, a column the schema does not list).
    int size = 0;
    // VARCHAR and CHAR count bytes in the database's Korean code page: a character outside
    // ASCII (a Hangul syllable) takes two.
    bool countsBytes = false;

    // The text's length as the column counts it.
    int length(const QString& text) const;
    // Whether SQL Server stores the text in the column: it fits, or what does not fit is blanks
    // alone, which SQL Server cuts without error. Any text fits a column that is no sized text.
    bool holds(const QString& text) const;
    // The longest start of the text within the column's size.
    QString cut(QString text) const;
};

// The column of a table; table and column names in any letter case.
TextColumn textColumn(const QString& table, const QString& column);

// textColumn(table, column).size.
int textColumnSize(const QString& table, const QString& column);

// Whether SQL Server numbers the column itself (IDENTITY): no statement names it in an INSERT.
bool isIdentityColumn(const QString& table, const QString& column);
