#pragma once
// The fixture the tests of the lots share: the pinned clock with the plant and fixture lots, and
// a sandbox per test function.
#include "core/clock.h"
#include "support/testenv.h"

#include <QTest>
#include <memory>

namespace lotsteps {

inline const QDateTime kNow(QDate(2024, 3, 4), QTime(9, 30, 0));

// The clock pinned to kNow, the plant and the fixture files (under tests/fixtures), in order.
inline void openPlantWith(const QStringList& fixtures) {
    Clock::pin(kNow);
    QStringList sql{testenv::readSource(QStringLiteral("tests/fixtures/plant.sql"))};
    for (const QString& fixture : fixtures) sql << testenv::readSource(QStringLiteral("tests/fixtures/") + fixture);
    QVERIFY(testenv::openFixtureDatabase(sql));
}

// One ledger row written as "[product|]lot:receipt:issue[:date]": product CP-SF unless named,
// an empty quantity NULL, the date today unless given.
inline void book(const QString& row, const QString& ledger = QStringLiteral("S_PRODUCT_STORE")) {
    const bool named = row.contains(QLatin1Char('|'));
    const QString product = named ? row.section(QLatin1Char('|'), 0, 0) : QStringLiteral("CP-SF");
    const QStringList f = row.section(QLatin1Char('|'), -1).split(QLatin1Char(':'));
    const auto number = [](const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t.toDouble()); };
    testenv::exec(
        QStringLiteral("INSERT INTO %1 (PRODUCT_CODE, lot_no, IPGO_SU, CULGO_SU, REG_DATE) VALUES (?, ?, ?, ?, ?)").arg(ledger),
        {product, f[0], number(f[1]), number(f[2]), f.value(3, Clock::today().toString(Qt::ISODate))});
}

// A test class's fixture: a sandbox for each test function, the clock unpinned after it.
class Fixture {
public:
    void begin() { sandbox_ = std::make_unique<testenv::Sandbox>(); }
    void end() {
        sandbox_.reset();
        Clock::unpin();
    }

private:
    std::unique_ptr<testenv::Sandbox> sandbox_;
};

}  // namespace lotsteps
