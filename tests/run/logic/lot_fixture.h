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
