// Which components each process lists, and where the lots are allocated first in, first out.
#include "run/logic/bom_rules.h"

#include <QTest>

Q_DECLARE_METATYPE(bom::ComponentList)
Q_DECLARE_METATYPE(bom::CoilListing)

class TestBomRules : public QObject {
    Q_OBJECT
private slots:
    void componentList_data();
    void componentList();
    void coilListing_data();
    void coilListing();
    void allocation_data();
    void allocation();
};

void TestBomRules::componentList_data() {
    QTest::addColumn<QString>("process");
    QTest::addColumn<bom::ComponentList>("list");
    QTest::newRow("coil lists one") << "003" << bom::ComponentList::FirstComponent;
    QTest::newRow("blanking asks the type") << "029" << bom::ComponentList::ByComponentType;
    QTest::newRow("inspection keeps the grids") << "028" << bom::ComponentList::Untouched;
    QTest::newRow("press") << "010" << bom::ComponentList::DirectComponents;
    QTest::newRow("empty code") << "" << bom::ComponentList::DirectComponents;
    QTest::newRow("no prefix match") << "0030" << bom::ComponentList::DirectComponents;
}

void TestBomRules::componentList() {
    QFETCH(QString, process);
    QFETCH(bom::ComponentList, list);
    QCOMPARE(bom::componentListFor(process), list);
}

void TestBomRules::coilListing_data() {
    QTest::addColumn<QString>("firstType");
    QTest::addColumn<QString>("node");
    QTest::addColumn<bom::CoilListing>("listing");
    QTest::newRow("material first") << "자재" << "B1" << bom::CoilListing::DirectComponents;
    QTest::newRow("semi-finished first") << "반제품" << "B1" << bom::CoilListing::CoilNodes;
    QTest::newRow("finished first") << "완제품" << "B1" << bom::CoilListing::CoilNodes;
    QTest::newRow("no node of its own") << "" << "" << bom::CoilListing::Nothing;
    QTest::newRow("type without node") << "반제품" << "" << bom::CoilListing::Nothing;
}

void TestBomRules::coilListing() {
    QFETCH(QString, firstType);
    QFETCH(QString, node);
    QFETCH(bom::CoilListing, listing);
    QCOMPARE(bom::coilListing(firstType, node), listing);
}

void TestBomRules::allocation_data() {
    QTest::addColumn<QString>("process");
    QTest::addColumn<double>("good");
    QTest::addColumn<double>("defects");
    QTest::addColumn<bool>("allocates");
    QTest::newRow("press with good") << "010" << 5.0 << 0.0 << true;
    QTest::newRow("press with defects only") << "010" << 0.0 << 2.0 << true;
    QTest::newRow("press, nothing made") << "010" << 0.0 << 0.0 << false;
    QTest::newRow("empty code") << "" << 1.0 << 0.0 << true;
    QTest::newRow("coil picks by hand") << "003" << 5.0 << 0.0 << false;
    QTest::newRow("blanking picks by hand") << "029" << 5.0 << 1.0 << false;
    QTest::newRow("inspection picks by hand") << "028" << 5.0 << 0.0 << false;
}

void TestBomRules::allocation() {
    QFETCH(QString, process);
    QFETCH(double, good);
    QFETCH(double, defects);
    QFETCH(bool, allocates);
    QCOMPARE(bom::allocatesLots(process, good, defects), allocates);
}

QTEST_APPLESS_MAIN(TestBomRules)
#include "tst_bom_rules.moc"
