#pragma once
// Qt's own texts (the buttons of message and input boxes, the print dialogs: "OK", "Yes",
// "Cancel", ...) in Korean, as every other text of the terminal is.
class QCoreApplication;

namespace standardtexts {

// Installs Qt's Korean translation of its own texts (qtbase_ko.qm in Qt's translations folder)
// for the application's life. False when it cannot be loaded: Qt's texts stay English.
bool installKorean(QCoreApplication& app);

}  // namespace standardtexts
