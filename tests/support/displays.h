#pragma once
// Tests on simulated displays: the offscreen platform with screens of the given sizes, side by
// side from the left, the first one primary. A test program using them has its own main:
//
//     DISPLAYS_TEST_MAIN(MyTest, {"design", 1280, 1024}, {"wide", 1920, 1080})
#include <QApplication>
#include <QTest>
#include <initializer_list>

class QScreen;

namespace testenv {

struct Display {
    const char* name;
    int width;
    int height;
};

// Before the application is made: the offscreen platform will offer these screens.
void simulateDisplays(std::initializer_list<Display> displays);

// The simulated screen of that name; fails the test when there is none.
QScreen* display(const QString& name);

}  // namespace testenv

#define DISPLAYS_TEST_MAIN(TestObject, ...)                   \
    int main(int argc, char** argv) {                         \
        testenv::simulateDisplays({__VA_ARGS__});             \
        QApplication app(argc, argv);                         \
        TestObject test;                                      \
        QTEST_SET_MAIN_SOURCE_PATH                            \
        return QTest::qExec(&test, argc, argv);               \
    }
