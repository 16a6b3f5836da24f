// The board and the run screen fill the display they are shown on, at the 1280 x 1024 they
// are designed for and on a wider display, and their controls follow in proportion: the list
// and the input grid keep spanning the screen, and nothing lies outside it.
#include "app/screens.h"
#include "board/frm_S_jakupjisi_list.h"
#include "platform/forms.h"
#include "run/frm_S_dayReport.h"
#include "support/displays.h"
#include "support/testenv.h"

#include <QScreen>
#include <QTableWidget>

namespace {

QWidget& openScreen(const QString& screen) {
    if (screen == QLatin1String("board")) {
        if (!testenv::openFixtureDatabase({testenv::readSource(QStringLiteral("tests/fixtures/plant.sql"))}))
            qFatal("fixture database");
        return Forms::get<frm_S_jakupjisi_list>();
    }
    return Forms::get<frm_S_dayReport>();
}

// Distance of the child's edge from the form's edge, as a share of the form's size.
double gapRight(const QWidget& child, const QWidget& form) {
    return double(form.width() - child.geometry().right() - 1) / form.width();
}
double gapBottom(const QWidget& child, const QWidget& form) {
    return double(form.height() - child.geometry().bottom() - 1) / form.height();
}

}  // namespace

class TestScreenDisplay : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { app::registerScreens(); }

    void fillsTheDisplay_data() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("screen");
        for (const char* display : {"1280x1024", "1920x1080"})
            for (const char* screen : {"board", "run"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(screen, display))) << display << screen;
    }
    void fillsTheDisplay() {
        QFETCH(QString, display);
        QFETCH(QString, screen);
        testenv::Sandbox sandbox;
        QScreen* shownOn = testenv::display(display);
        QVERIFY(shownOn);
        QWidget& form = openScreen(screen);
        form.setScreen(shownOn);
        form.move(shownOn->geometry().topLeft());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        QVERIFY(form.isMaximized());
        QCOMPARE(form.frameGeometry(), shownOn->availableGeometry());

        auto* grid = form.findChild<QTableWidget*>(QStringLiteral("ss"));
        QVERIFY(grid);
        QVERIFY2(gapRight(*grid, form) < 0.01, qPrintable(QString::number(gapRight(*grid, form))));
        QVERIFY2(gapBottom(*grid, form) < 0.01, qPrintable(QString::number(gapBottom(*grid, form))));
        for (const QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isWindow() || !child->isVisibleTo(&form)) continue;
            QVERIFY2(form.rect().contains(child->geometry()), qPrintable(child->objectName()));
        }
    }
};

DISPLAYS_TEST_MAIN(TestScreenDisplay, {"1280x1024", 1280, 1024}, {"1920x1080", 1920, 1080})
#include "tst_screen_display.moc"
