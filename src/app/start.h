#pragma once
// The program's start up to its first screen, as main() runs it. A test starts its application
// the same way and sees what the operator sees.
#include <QApplication>
#include <memory>

namespace app {

// Makes the application from the program's arguments (argc and argv must outlive it) and
// readies it: a write that crosses a file-size limit fails instead of ending the program, Qt's
// own texts (the buttons of its boxes: 확인, 예, 아니요, ...) are Korean, the screens are
// wired together.
std::unique_ptr<QApplication> start(int& argc, char** argv);

}  // namespace app
