#pragma once
// The database the terminal processes act on: the plant with the open run 20240304091001 that
// race_terminal's run-screen actions load.
#include "support/testenv.h"

#include <QString>

// The open run of the fixture, its work order and what an end of it books.
inline const QString kRunState = QStringLiteral(
    "SELECT (SELECT end_yn FROM B_JAKUPJISI_MASTER WHERE seq = '20240304011001')"
    " || ' run:' || (SELECT COUNT(*) FROM P_SANGSAN_MASTER WHERE Op_Seq_sub = '20240304091001')"
    " || ' ledger:' || ((SELECT COUNT(*) FROM S_PRODUCT_STORE WHERE '20240304091001' IN (IPGO_NO_SUB, CULGO_NO_SUB))"
    "                 + (SELECT COUNT(*) FROM S_MATERIAL_STORE WHERE '20240304091001' IN (IPGO_NO_SUB, CULGO_NO_SUB))"
    "                 + (SELECT COUNT(*) FROM P_PRODUCT_STORE WHERE '20240304091001' IN (IPGO_NO_SUB, CULGO_NO_SUB)))"
    " || ' links:' || (SELECT COUNT(*) FROM S_LOT_HISTORY WHERE ipgo_no_sub = '20240304091001')"
    " || ' shots:' || (SELECT COUNT(*) FROM B_METALLIC_COUNT WHERE Op_Seq_sub = '20240304091001')"
    " || ' defects:' || ((SELECT COUNT(*) FROM P_BADQTY WHERE Op_seq_sub = '20240304091001')"
    "                  + (SELECT COUNT(*) FROM P_BIGADONG WHERE Op_seq_sub = '20240304091001'))");
// kRunState once the run is ended.
inline const QString kEndBooked = QStringLiteral("3 run:1 ledger:3 links:2 shots:1 defects:2");

// The scripts of the fixture, after the schema.
inline QStringList openRunFixture() {
    return {testenv::readSource(QStringLiteral("tests/fixtures/plant.sql")),
            testenv::readSource(QStringLiteral("tests/fixtures/endrun_runs.sql")),
            testenv::readSource(QStringLiteral("tests/fixtures/conflicting_actions.sql"))};
}
