#pragma once
// The run the work-order board hands to the run screen when it starts or opens work: the key
// fields of the run context, from which the screen loads the rest.
#include <QString>

struct RunHandover {
    QString prodNo;       // lblProd_no: work-order prod_no
    QString seq;          // lblseq: work-order seq
    QString machineCode;  // lblequipment_code
    QString processCode;  // lblProcess_code
    QString endYn;        // lblEnd_Yn: the status text of the board row
    QString moldNo;       // lblMold_No
    QString runKey;       // lblOp_seq_sub; empty for a run not started yet
};
