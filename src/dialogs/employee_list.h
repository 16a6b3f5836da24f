#pragma once
// The employees the pickers list, as their grids bind them: idx, employee_no and employee_Name,
// ordered by name.
#include "core/db/statement.h"

#include <QString>

namespace employees {

struct Filter {
    enum class Who {
        Employed,    // the workers still employed (no leaving date)
        Inspectors,  // the employees marked as inspectors, those who left included
    };
    Who who;
    // Parts of the name and of the number the listed employees contain; empty: no condition.
    // They are data: quotes and LIKE wildcards in them match only themselves.
    QString name;
    QString number;
};

Statement list(const Filter& filter);

}  // namespace employees
