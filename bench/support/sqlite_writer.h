#pragma once
// Bulk writing into an open SQLite database through prepared statements: each statement is
// prepared once and stepped once per row. The first failure is kept; every later call does
// nothing, so a generator checks once at the end.
#include <QString>

#include <functional>
#include <initializer_list>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace sqlwriter {

class Database {
public:
    explicit Database(sqlite3* db) : db_(db) {}
    sqlite3* handle() const { return db_; }
    bool failed() const { return !error_.isEmpty(); }
    const QString& error() const { return error_; }
    // Keeps the database's last message, with what was being done, unless a failure is kept already.
    void fail(const QString& what);

    // Runs statements without results.
    void exec(const char* sql);
    // Calls row for each result row of the query.
    void forEachRow(const char* sql, const std::function<void(sqlite3_stmt*)>& row);

private:
    sqlite3* db_;
    QString error_;
};

// One bound value: NULL, a whole number, a number or a text.
class Value {
public:
    Value(std::nullptr_t) {}
    Value(int v) : kind_(Kind::Integer), integer_(v) {}
    Value(long long v) : kind_(Kind::Integer), integer_(v) {}
    Value(double v) : kind_(Kind::Real), real_(v) {}
    Value(const std::string& v) : kind_(Kind::Text), text_(&v) {}
    Value(const char* v) : kind_(Kind::Literal), literal_(v) {}
    void bind(sqlite3_stmt* statement, int index) const;

private:
    enum class Kind { Null, Integer, Real, Text, Literal };
    Kind kind_ = Kind::Null;
    long long integer_ = 0;
    double real_ = 0;
    const std::string* text_ = nullptr;
    const char* literal_ = nullptr;
};

// An INSERT (or any statement without result) run once per call with the values bound in order.
class Insert {
public:
    Insert(Database& db, const char* sql);
    ~Insert();
    Insert(const Insert&) = delete;
    Insert& operator=(const Insert&) = delete;
    void operator()(std::initializer_list<Value> values);

private:
    Database& db_;
    sqlite3_stmt* statement_ = nullptr;
};

// Column i of the current row as text ("" for NULL).
std::string text(sqlite3_stmt* row, int column);

}  // namespace sqlwriter
