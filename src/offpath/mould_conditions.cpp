#include "offpath/mould_conditions.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace mould {

namespace {

struct Row {
    QString array;
    QString column;  // column name without its number
    QString title;
    QStringList headings;
};

// The four moulding-condition rows, each of five cells.
const QList<Row>& conditionRows() {
    static const QList<Row> rows{
        {QStringLiteral("lbl_cylinder"), QStringLiteral("cylinder"), QStringLiteral("실린더 온도"),
         {QStringLiteral("HN"), QStringLiteral("H1"), QStringLiteral("H2"), QStringLiteral("H3"), QStringLiteral("쿠션량")}},
        {QStringLiteral("lbl_sacul"), QStringLiteral("sacul"), QStringLiteral("사출 압력"),
         {QStringLiteral("1차"), QStringLiteral("2차"), QStringLiteral("3차"), QStringLiteral("보압1차"),
          QStringLiteral("보압2차")}},
        {QStringLiteral("lbl_speed"), QStringLiteral("speed"), QStringLiteral("속도"),
         {QStringLiteral("1차"), QStringLiteral("2차"), QStringLiteral("3차"), QStringLiteral("4차"), QStringLiteral("5번째 칸")}},
        {QStringLiteral("lbl_mm"), QStringLiteral("mm"), QStringLiteral("계량 거리"),
         {QStringLiteral("1차"), QStringLiteral("2차"), QStringLiteral("3차"), QStringLiteral("4차"), QStringLiteral("석백")}},
    };
    return rows;
}

QList<Cell> buildCells() {
    QList<Cell> out;
    // The moulding conditions column by column: cylinder1, sacul1, speed1, mm1, cylinder2, ...
    for (int i = 0; i < 5; ++i)
        for (const Row& row : conditionRows())
            out.append({row.array, i, row.column + QString::number(i + 1), row.title + QLatin1Char(' ') + row.headings.at(i)});
    // The shift times, day before night.
    const QList<std::pair<QString, QString>> times{{QStringLiteral("s"), QStringLiteral("사출 시간")},
                                                   {QStringLiteral("n"), QStringLiteral("냉각 시간")},
                                                   {QStringLiteral("h"), QStringLiteral("행정 시간")}};
    for (const auto& [letter, title] : times) {
        out.append({QStringLiteral("lbltime_") + letter, 0, QStringLiteral("time_%1_ju").arg(letter), title + QStringLiteral(" 주간")});
        out.append({QStringLiteral("lbltime_") + letter, 1, QStringLiteral("time_%1_ya").arg(letter), title + QStringLiteral(" 야간")});
    }
    // The production rows: row by row, the day shift's three counts before the night's.
    const QList<std::pair<QString, QString>> counts{{QStringLiteral("cv"), QStringLiteral("생산 C/V 수")},
                                                    {QStringLiteral("shot"), QStringLiteral("생산 SHOT수")},
                                                    {QStringLiteral("gadong"), QStringLiteral("가동 시간")}};
    const QList<std::pair<QString, QString>> shifts{{QStringLiteral("ju"), QStringLiteral("주간")},
                                                    {QStringLiteral("ya"), QStringLiteral("야간")}};
    for (int i = 0; i < 3; ++i)
        for (const auto& [shift, shiftName] : shifts)
            for (const auto& [count, title] : counts)
                out.append({QStringLiteral("lbl_%1_%2").arg(count, shift), i, QStringLiteral("%1_%2%3").arg(count, shift).arg(i + 1),
                            QStringLiteral("%1 %2 %3행").arg(title, shiftName).arg(i + 1)});
    return out;
}

QStringList columns() {
    QStringList out;
    for (const Cell& cell : cells()) out.append(cell.column);
    return out;
}

QVariant bound(const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text.toDouble()); }

}  // namespace

const QList<Cell>& cells() {
    static const QList<Cell> all = buildCells();
    return all;
}

bool isNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    return number.match(text).hasMatch();
}

std::optional<Cell> firstNonNumber(const Values& values) {
    for (const Cell& cell : cells()) {
        const QString text = values.value(cell.column);
        if (!text.isEmpty() && !isNumber(text)) return cell;
    }
    return std::nullopt;
}

QString valueText(const QVariant& stored) {
    if (stored.isNull()) return {};
    if (stored.typeId() == QMetaType::Double || stored.typeId() == QMetaType::Float)
        return QLocale::c().toString(stored.toDouble(), 'f', QLocale::FloatingPointShortest);
    return stored.toString();
}

Statement loadStatement(const QString& workOrder) {
    return {QStringLiteral("\nSELECT TOP 1 %1\nFROM Q_MOLDTEST_RESULT\nWHERE op_seq_sub = ?\nORDER BY test_date DESC")
                .arg(columns().join(QStringLiteral("\n        ,"))),
            {workOrder}};
}

Statement countStatement(const QString& workOrder, const QString& testDate) {
    return {QStringLiteral("\nSELECT COUNT(*) FROM Q_MOLDTEST_RESULT\nWHERE op_seq_sub = ? AND test_date = ?"),
            {workOrder, testDate}};
}

Statement updateStatement(const QString& workOrder, const QString& testDate, const Values& values) {
    Statement st{QStringLiteral("\nUPDATE Q_MOLDTEST_RESULT\nSET\n    test_date = ?"), {testDate}};
    for (const Cell& cell : cells()) {
        const QString text = values.value(cell.column);
        if (text.isEmpty()) continue;
        st.text += QStringLiteral("\n    ,%1 = ?").arg(cell.column);
        st.params.append(bound(text));
    }
    st.text += QStringLiteral("\nWHERE op_seq_sub = ? AND test_date = ?");
    st.params << workOrder << testDate;
    return st;
}

Statement insertStatement(const QString& workOrder, const QString& productCode, const QString& testDate,
                          const Values& values) {
    const QStringList names = QStringList{QStringLiteral("op_seq_sub"), QStringLiteral("product_code"),
                                          QStringLiteral("test_date")} +
                              columns();
    Statement st{QStringLiteral("\nINSERT INTO Q_MOLDTEST_RESULT(\n    %1\n    )VALUES(\n    %2\n)")
                     .arg(names.join(QStringLiteral("\n    ,")),
                          QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral("\n    ,"))),
                 {workOrder, productCode, testDate}};
    for (const Cell& cell : cells()) st.params.append(bound(values.value(cell.column)));
    return st;
}

}  // namespace mould
