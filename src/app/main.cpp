#include "app/screens.h"
#include "core/db/full_disk.h"
#include "platform/forms.h"
#include "platform/office.h"
#include "platform/standard_texts.h"
#include "startup/FrmSplash.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // From the first write on: one that crosses a file-size limit fails instead of ending the
    // program.
    full_disk::install();
    QApplication app(argc, argv);
    if (!standardtexts::installKorean(app)) qWarning("Qt's Korean texts (qtbase_ko.qm) are missing: its boxes say OK");
    app::registerScreens();
    // Loading the start-up screen runs the start; it shows once the update check has passed.
    Forms::get<FrmSplash>().show();
    // The start went on (a second copy or an update ends it above): LibreOffice starts in the
    // background now, so that the first ticket need not wait for it.
    office::startInBackground();
    return app.exec();
}
