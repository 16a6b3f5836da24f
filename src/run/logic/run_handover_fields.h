#pragma once
// The run the work-order board hands to the run screen when it starts or opens work: the key
// fields of the run context, from which the screen loads the rest.
#include <QString>

struct RunHandover {
    QString prodNo;       // the work order's prod_no
    QString seq;          // the work order's seq
    QString machineCode;  // the machine of the run
    QString processCode;  // the board row's process code
    QString endYn;        // the status text of the board row
    QString moldNo;       // empty: no mold
    QString runKey;       // P_SANGSAN_MASTER.op_seq_sub; empty for a run not started yet
};
