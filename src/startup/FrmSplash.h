#pragma once
// The start-up screen, the program's first form. Loading it runs the start: it refuses a
// second copy, writes and reads the settings and checks the update source, handing over to
// the updater when the terminal is out of date. A second after it shows, its timer connects to
// the database, saying what the connection does while it takes long (the first opening of a
// database prepares the lots' balances), and opens the work-order board. Every failure on this
// road ends the program.
#include <QWidget>

class DownLoad;
class HttpTransfer;
class QLabel;
class QTimer;

class FrmSplash : public QWidget {
    Q_OBJECT
public:
    FrmSplash();

    QLabel* Image1;
    QLabel* lbl_msg_1;
    QLabel* Label1;
    QTimer* Timer1;
    HttpTransfer* Inet1;
    DownLoad* DN;

    void Form_Load();
    void Timer1_Timer();

private:
    // Returns normally (true) or ends the program (false).
    bool lsCheckUpdate();
    // Fetches one file of the update source over its local copy; a file the source cannot
    // give, or that is larger than sizeLimit, leaves the local copy as it was.
    void fetch(const QString& address, const QString& localPath, qint64 sizeLimit);
};
