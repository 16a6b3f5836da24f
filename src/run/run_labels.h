#pragma once
// The labels that show a run screen's run context: one per field, none (nullptr) where a screen
// has no label for the field. Both run screens show their run through the one mapping below.
#include "run/logic/run_context.h"

class QLabel;

struct RunLabels {
    QLabel* runKey = nullptr;            // lblOp_seq_sub
    QLabel* orderSeq = nullptr;          // lblseq
    QLabel* orderNumber = nullptr;       // lbl_jakupjisi_num
    QLabel* prodNo = nullptr;            // lblProd_no
    QLabel* boardProcessCode = nullptr;  // lblProcess_code
    QLabel* processCode = nullptr;       // lblWC_code
    QLabel* processMachine = nullptr;    // lblWC_name
    QLabel* machineCode = nullptr;       // lblequipment_code
    QLabel* boardStatus = nullptr;       // lblEnd_Yn
    QLabel* moldNo = nullptr;            // lblMold_No
    QLabel* moldAllowedShots = nullptr;  // lblMold_chk
    QLabel* moldShots = nullptr;         // lblMold_cnt
    QLabel* workOrderDate = nullptr;     // lblJakupdate
    QLabel* shift = nullptr;             // lbl_juya
    QLabel* productCode = nullptr;       // lblProduct_code
    QLabel* partNumber = nullptr;        // lblPumbun
    QLabel* productName = nullptr;       // lblProduct_name
    QLabel* carName = nullptr;           // lblCar_name
    QLabel* carCode = nullptr;           // lblCar_code
    QLabel* standard = nullptr;          // lblStandard
    QLabel* productType = nullptr;       // lblProduct_Gubun
    QLabel* productTypeCode = nullptr;   // lblProduct_type_code
    QLabel* boxQuantity = nullptr;       // lblBox_Ea
    QLabel* unitCode = nullptr;          // lblUnit_Code
    QLabel* remaining = nullptr;         // lblJisi_Cnt
    QLabel* production = nullptr;        // lblJakup_Cnt
    QLabel* good = nullptr;              // lblOk_Cnt
    QLabel* goodAtLoad = nullptr;        // lblOk_Cnt2
    QLabel* defects = nullptr;           // lblBad_Cnt
    QLabel* defectsAtLoad = nullptr;     // lblBad_Cnt2
    QLabel* orderGood = nullptr;         // lbl_okcnt2
    QLabel* orderDefects = nullptr;      // lbl_badcnt2
    QLabel* headcount = nullptr;         // lblJakupsu
    QLabel* progress = nullptr;          // lblProgress
    QLabel* workerName = nullptr;        // lblEmployee_name
    QLabel* workerNo = nullptr;          // lblemployee_no
    QLabel* startDate = nullptr;         // lblStDate
    QLabel* startTime = nullptr;         // lblStTime
    QLabel* endTime = nullptr;           // lblEdTime
    QLabel* elapsed = nullptr;           // lblMin
    QLabel* clockDate = nullptr;         // lblDate
    QLabel* lot = nullptr;               // lblLotno
};

// The labels show the run: texts as they are, counts as numbers (none as the empty text), the
// typed counts as typed.
void showRun(const RunContext& run, const RunLabels& labels);
