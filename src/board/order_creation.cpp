#include "board/order_creation.h"

#include "core/settings.h"

#include <cmath>

namespace creation {

Statement productsStatement(const QDate& today, const QString& processCode, const QString& machineCode,
                            const QString& partFilter) {
    // The plan column of the day is the program's own choice (day_1 .. day_31), never typed.
    const QString dayColumn = QStringLiteral("day_") + QString::number(today.day());
    Statement st{QStringLiteral("\nSELECT"
                                "\n    B_CAR.car_code,"
                                "\n    B_CAR.car_name,"
                                "\n    B_PM.product_code,"
                                "\n    B_PM.pumbun,"
                                "\n    B_PM.product_name,"
                                "\n    CASE WHEN ISNULL(S_PT.jisi_su,0) - ISNULL(P_SM.qty,0)> 0 THEN ISNULL(S_PT.jisi_su,0) - "
                                "ISNULL(P_SM.qty,0)"
                                "\n    ELSE 0 END as jisi_su"
                                "\nFROM B_EQUIPMENT_TIME B_ET"
                                "\nJOIN B_PRODUCT_MASTER B_PM ON B_PM.product_code = B_ET.product_code"
                                "\nJOIN B_CAR B_CAR ON B_CAR.car_code = B_PM.car_code"
                                "\nLEFT JOIN ("
                                "\n    SELECT product_code,"
                                "\n    ISNULL(") +
                     dayColumn +
                     QStringLiteral(",0) As jisi_su"
                                    "\n    FROM S_PRODUCTIONPLAN_TOTAL"
                                    "\n    WHERE productionplan_month = ?"
                                    "\n) S_PT ON S_PT.product_code = B_PM.product_code"
                                    "\nLEFT JOIN ("
                                    "\n    SELECT Product_Code,"
                                    "\n    SUM(IsNull(qty, 0)) As qty"
                                    "\n    FROM P_SangSan_Master"
                                    "\n    WHERE Jakup_Date = ?"
                                    "\n    GROUP BY Product_Code"
                                    "\n) P_SM ON P_SM.product_code = B_PM.product_code"
                                    "\nWHERE B_ET.process_code = ?"
                                    "\n    AND B_ET.equipment_code = ?"),
                 {today.toString(QStringLiteral("yyyy-MM")), today.toString(QStringLiteral("yyyy-MM-dd")), processCode,
                  machineCode}};
    // Bound as typed: its "%" and "_" stay wildcards ("FG%10" finds FG-100 and FG-A10).
    if (!partFilter.isEmpty()) {
        st.text += QStringLiteral("\n    AND B_PM.pumbun LIKE ?");
        st.params << QLatin1Char('%') + partFilter + QLatin1Char('%');
    }
    return st;
}

Statement productLinkStatement(const QString& address, const QString& processCode, const QString& machineCode,
                               const QString& productCode) {
    return {QStringLiteral("\nSELECT B_ET.product_code"
                           "\nFROM B_EQUIPMENT_TIME B_ET"
                           "\nJOIN B_EQUIPMENT B_E ON B_E.equipment_code = B_ET.equipment_code"
                           "\nWHERE B_E.ipaddress = ?"
                           "\n    AND B_ET.process_code = ?"
                           "\n    AND B_ET.equipment_code = ?"
                           "\n    AND B_ET.product_code = ?"),
            {address, processCode, machineCode, productCode}};
}

qint64 orderQuantity(double openQuantity) { return openQuantity > 0 ? std::llround(openQuantity) : 1; }

Batch createBatch(const NewOrder& order, const QDateTime& now) {
    const QString today = now.date().toString(QStringLiteral("yyyy-MM-dd"));
    Batch batch;
    batch.draw = NumberDraw{QStringLiteral("B_JAKUPJISI_MASTER"), QStringLiteral("prod_no"),
                            now.date().toString(QStringLiteral("yyyyMMdd")), {}, {}};
    batch << Statement{QStringLiteral("\nInsert into B_JAKUPJISI_MASTER"
                                      "\n ( prod_no,"
                                      "\n   seq,"
                                      "\n   process_code,"
                                      "\n   jisi_date,"
                                      "\n   equipment_code,"
                                      "\n   cproduct_code,"
                                      "\n   product_code,"
                                      "\n   pumbun,"
                                      "\n   palette_code,"
                                      "\n   Plan_Qty,"
                                      "\n   order_qty,"
                                      "\n   end_yn,"
                                      "\n   employee_Su,"
                                      "\n   employee,"
                                      "\n   employee_No,"
                                      "\n   Bom_Code,"
                                      "\n   Juya_Gubun,"
                                      "\n   jisi_time,"
                                      "\n   sunbun,"
                                      "\n   last_date,"
                                      "\n   last_time,"
                                      "\n   user_id)"
                                      "\nValues"
                                      "\n(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {drawnNumber(), drawnNumber(QStringLiteral("001")), order.processCode, today,
                        order.machineCode.trimmed(), order.productCode, order.productCode, order.pumbun, QString(), 0,
                        order.orderQty, QStringLiteral("1"), 1, QString(), QString(), QString(), QStringLiteral("1"),
                        QString(), 1, today, now.time().toString(QStringLiteral("HHmmss")), gsUserID}};
    return batch;
}

}  // namespace creation
