#include "app/start.h"
#include "platform/forms.h"
#include "platform/office.h"
#include "startup/FrmSplash.h"

int main(int argc, char* argv[]) {
    const std::unique_ptr<QApplication> application = app::start(argc, argv);
    // Loading the start-up screen runs the start; it shows once the update check has passed.
    Forms::get<FrmSplash>().show();
    // The start went on (a second copy or an update ends it above): LibreOffice starts in the
    // background now, so that the first ticket need not wait for it.
    office::startInBackground();
    return application->exec();
}
