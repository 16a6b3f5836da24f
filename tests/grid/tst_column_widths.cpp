// Column widths from the font: the designed characters are characters of the grid's font, a
// column is wide enough for its header and cells, and a crowded grid gives up the room beyond
// its texts so that its columns stay inside it.
#include "grid/clsSpread.h"
#include "grid/column_widths.h"
#include "grid/gridheader.h"

#include <QStyle>
#include <QTest>
#include <QtMath>

using Type = clsSpread::CellType;
using H = clsSpread::HAlign;
using V = clsSpread::VAlign;
using Widths = QList<int>;

namespace {

// A shown grid of the given width with one edit column per caption, `characters` wide.
struct Grid {
    QTableWidget table;
    clsSpread spread;

    Grid(int width, double points, const QStringList& captions, int characters) {
        spread.Spr(&table);
        spread.SetInit(1, int(captions.size()), 30, 0, points, true, true, false, QStringLiteral("1"), false);
        for (int c = 1; c <= captions.size(); ++c)
            spread.SetColType(c, captions[c - 1], captions[c - 1], characters, QString(), Type::Edit, 60, 0, false,
                              H::Left, V::Center, false, true, false, false, 0xFFFFFF, QStringLiteral("-1000"));
        table.resize(width, 200);
        table.show();
        if (!QTest::qWaitForWindowExposed(&table)) qWarning("grid not exposed");
        settle();
    }

    static void settle() { QCoreApplication::processEvents(); }

    // What a cell's text needs: its advance and the item view's margins and grid line.
    int cellNeeds(const QString& text) const {
        return qCeil(QFontMetricsF(table.font()).horizontalAdvance(text)) +
               2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1) + 1;
    }
    int captionNeeds(int col) const {
        const auto* header = static_cast<const GridHeader*>(table.horizontalHeader());
        return QFontMetrics(header->rowFont(0)).boundingRect(QRect(), 0, header->text(0, col - 1)).width() + 4;
    }
    int width(int col) const { return table.columnWidth(col - 1); }
    int total() const {
        int sum = 0;
        for (int c = 1; c <= spread.MaxCols(); ++c) sum += width(c);
        return sum;
    }
};

}  // namespace

class TestColumnWidths : public QObject {
    Q_OBJECT
private slots:
    void fit_data() {
        QTest::addColumn<Widths>("design");
        QTest::addColumn<Widths>("content");
        QTest::addColumn<int>("available");
        QTest::addColumn<Widths>("expected");
        QTest::newRow("room to spare") << Widths{100, 50} << Widths{80, 20} << 200 << Widths{100, 50};
        QTest::newRow("exactly full") << Widths{100, 50} << Widths{80, 20} << 150 << Widths{100, 50};
        QTest::newRow("text wider than designed") << Widths{50, 40} << Widths{90, 10} << 200 << Widths{90, 40};
        // 50 too many: the 100 and 50 pixels of room beyond the texts give up 34 and 17.
        QTest::newRow("crowded") << Widths{200, 100} << Widths{100, 50} << 250 << Widths{166, 83};
        QTest::newRow("texts alone too wide") << Widths{200, 100} << Widths{150, 120} << 200 << Widths{150, 120};
        QTest::newRow("no columns") << Widths{} << Widths{} << 100 << Widths{};
    }
    void fit() {
        QFETCH(Widths, design);
        QFETCH(Widths, content);
        QFETCH(int, available);
        QFETCH(Widths, expected);
        QList<columnwidths::Column> columns;
        for (qsizetype i = 0; i < design.size(); ++i) columns << columnwidths::Column{design[i], content[i]};
        QCOMPARE(columnwidths::fit(columns, available), expected);
    }

    // Designed widths count characters of the grid's font, whatever its size.
    void designFollowsTheFont_data() {
        QTest::addColumn<double>("points");
        QTest::newRow("10 pt") << 10.0;
        QTest::newRow("12 pt") << 12.0;
        QTest::newRow("18 pt") << 18.0;
    }
    void designFollowsTheFont() {
        QFETCH(double, points);
        const Grid grid(1200, points, {QStringLiteral("A")}, 10);
        QCOMPARE(grid.width(1), 10 * QFontMetrics(grid.table.font()).averageCharWidth());
    }

    // A column is at least as wide as its caption and its cells need, and a crowded grid keeps
    // its columns inside it as long as their texts allow.
    void textsStayWhole_data() {
        QTest::addColumn<int>("gridWidth");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<int>("characters");
        QTest::addColumn<QString>("cell");
        QTest::newRow("long cell") << 800 << QStringList{"품명"} << 3 << QStringLiteral("리어 플로어 크로스 멤버 ASSY");
        QTest::newRow("long caption") << 800 << QStringList{"작업지시수량"} << 3 << QStringLiteral("1");
        QTest::newRow("two-line caption") << 800 << QStringList{"지시\n수량"} << 1 << QStringLiteral("1");
        QTest::newRow("crowded") << 400 << QStringList{"품번", "품명", "완료여부"} << 40 << QStringLiteral("2024-03-05");
    }
    void textsStayWhole() {
        QFETCH(int, gridWidth);
        QFETCH(QStringList, captions);
        QFETCH(int, characters);
        QFETCH(QString, cell);
        Grid grid(gridWidth, 12, captions, characters);
        for (int c = 1; c <= captions.size(); ++c) grid.spread.SetText(c, 1, cell);
        Grid::settle();
        for (int c = 1; c <= captions.size(); ++c) {
            QVERIFY2(grid.width(c) >= grid.cellNeeds(cell), qPrintable(QString::number(grid.width(c))));
            QVERIFY2(grid.width(c) >= grid.captionNeeds(c), qPrintable(QString::number(grid.width(c))));
        }
        QVERIFY(grid.total() <= grid.table.viewport()->width());
    }

    // Hidden columns take no room. A several-line column is as wide as its text needs to take no
    // more lines than its row holds: it wraps where the row holds several lines, and keeps its
    // text whole on one line where the row holds one, crowded or not. Wrapping breaks no word:
    // one word stays whole on its line.
    void wrappedColumns_data() {
        QTest::addColumn<int>("lines");  // the row holds
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wraps");      // the column is narrower than the text on one line
        QTest::addColumn<bool>("fitsTheGrid");
        const QString longText = QStringLiteral("크랙, 찍힘, 버 없을 것 그리고 스크래치 없을 것");
        QTest::newRow("row of three lines") << 3 << longText << true << true;
        QTest::newRow("row of one line") << 1 << longText << false << false;
        QTest::newRow("one word in a row of three lines") << 3 << QStringLiteral("LOT20240501ABCDEFGH") << false << true;
    }
    void wrappedColumns() {
        QFETCH(int, lines);
        QFETCH(QString, text);
        QFETCH(bool, wraps);
        QFETCH(bool, fitsTheGrid);
        Grid grid(300, 12, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, 10);
        grid.spread.SetColType(3, "c", "c", 10, QString(), Type::Edit, 60, 0, false, H::Left, V::Center, false, true,
                               false, true, 0xFFFFFF, QStringLiteral("-1000"));
        const QFontMetrics metrics(grid.table.font());
        const auto wrapped = [&](int width) {
            return metrics.boundingRect(QRect(0, 0, width, 0), Qt::TextWordWrap, text);
        };
        grid.table.setRowHeight(0, lines * wrapped(10000).height());
        grid.spread.SetText(3, 1, text);
        grid.spread.SetText(1, 1, text);
        grid.spread.SetColHidden(1, true);
        Grid::settle();
        const int textRoom = grid.width(3) - grid.cellNeeds(QString());
        QVERIFY(wrapped(textRoom).height() <= grid.table.rowHeight(0));
        QVERIFY(wrapped(textRoom).width() <= textRoom);
        QCOMPARE(grid.width(3) < grid.cellNeeds(text), wraps);
        QCOMPARE(grid.width(2) + grid.width(3) <= grid.table.viewport()->width(), fitsTheGrid);
    }

    // A cell written later, and a narrower grid, resize the columns.
    void columnsFollowChanges() {
        Grid grid(1000, 12, {QStringLiteral("a"), QStringLiteral("b")}, 5);
        const int designed = grid.width(1);
        const QString longText = QStringLiteral("프론트 사이드 멤버 ASSY LH");
        grid.spread.SetText(1, 1, longText);
        Grid::settle();
        QCOMPARE(grid.width(1), grid.cellNeeds(longText));
        grid.spread.SetText(1, 1, QString());
        Grid::settle();
        QCOMPARE(grid.width(1), designed);

        grid.spread.SetColType(2, "b", "b", 200, QString(), Type::Edit, 60, 0, false, H::Left, V::Center, false, true,
                               false, false, 0xFFFFFF, QStringLiteral("-1000"));
        Grid::settle();
        const int wide = grid.width(2);
        grid.table.resize(500, 200);
        QTRY_VERIFY(grid.total() <= grid.table.viewport()->width());
        QVERIFY(grid.width(2) < wide);
    }
};

QTEST_MAIN(TestColumnWidths)
#include "tst_column_widths.moc"
