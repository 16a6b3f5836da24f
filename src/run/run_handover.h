#pragma once
// The run the work-order board hands to the run screen when it starts or opens work: the key
// fields of the run context, from which the screen's lsQuery loads the rest.
//
//     RunHandover run{...};
//     if (!runhandover::mayTake(run)) return;   // before anything is written
//     ...
//     runhandover::take(run);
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

namespace runhandover {

// Whether the run screen may take the run: yes when it shows that run already or holds no
// typed counts that are not saved yet; otherwise only when the operator agrees to drop them.
bool mayTake(const RunHandover& run);

// The run screen shows the run and comes to the front. The run it shows already stays as it is,
// typed counts and all; another run is written into its context and loaded.
void take(const RunHandover& run);

}  // namespace runhandover
