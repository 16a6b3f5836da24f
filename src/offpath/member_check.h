#pragma once
// Looking an employee up in the employee master B_EMPLOYEE for the login.
#include <QString>
#include <optional>

struct Member {
    QString name;        // employee_name
    QString permission;  // emp_power: letter-and-value pairs
};

// The employee whose code is `code` and whose stored password equals `password`, both compared
// without regard to case as the plant's database compares texts; the password comparison takes
// the same time wherever the texts differ. The code is bound as a parameter. Nothing for an
// unknown code, a wrong or null password, or a failed query (reported, and logged under
// `location`). The shared gRs is closed afterwards.
std::optional<Member> findMember(const QString& code, const QString& password, const QString& location);
