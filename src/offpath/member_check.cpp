#include "offpath/member_check.h"

#include "core/db/database.h"
#include "dialogs/password_check.h"
#include "platform/pointer.h"

std::optional<Member> findMember(const QString& code, const QString& password, const QString& location) {
    const Statement lookup{QStringLiteral("\nSELECT EMP.idx, emp.emp_power,emp.employee_name, emp.pwd "
                                          "\nFROM B_EMPLOYEE EMP"
                                          "\nWHERE employee_no = ?"),
                           {code}};
    if (!gfOPEN_RECORDSET(lookup, false)) {
        // The query function has shown and logged the cause; this records where it happened.
        gfERR_LOG(DbError{}, QString(), location);
        return std::nullopt;
    }
    std::optional<Member> found;
    const QString typed = password.toUpper();
    for (gRs.moveFirst(); !gRs.eof(); gRs.moveNext()) {
        const QVariant stored = gRs[QStringLiteral("pwd")];
        const QVariant compared = stored.isNull() ? stored : QVariant(stored.toString().toUpper());
        if (passwordEquals(compared, typed) && !found)
            found = Member{gRs[QStringLiteral("employee_name")].toString(), gRs[QStringLiteral("emp_power")].toString()};
    }
    gRs.close();
    pointer::normal();
    return found;
}
