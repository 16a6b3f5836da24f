#include "dialogs/entry_refusal.h"

#include "dialogs/frm_MSG_001.h"

namespace entered {

void showRefusal(const QString& refusal) { frm_MSG_001::showMessage(refusal); }

QString tooLong(const TextColumn& column) {
    const QString most = QStringLiteral("입력할 수 있는 글자 수는 최대 %1자입니다.").arg(column.size);
    if (!column.countsBytes) return most;
    return most + QStringLiteral("\n한글은 한 글자를 2자로 셉니다.");
}

QString textRefusal(const QList<ColumnText>& texts) {
    for (const ColumnText& t : texts) {
        const TextColumn column = textColumn(t.table, t.column);
        if (column.holds(t.text)) continue;
        return t.place.isEmpty() ? tooLong(column) : tooLong(column) + QLatin1Char('\n') + t.place;
    }
    return {};
}

bool textsFit(const QList<ColumnText>& texts) {
    const QString refusal = textRefusal(texts);
    if (refusal.isEmpty()) return true;
    showRefusal(refusal);
    return false;
}

}  // namespace entered
