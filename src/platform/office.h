#pragma once
// The LibreOffice that fills and prints the terminal's spreadsheets, kept running in the
// background so that a print does not wait for it to start. One helper process
// (spreadsheet_uno.py beside the program, run by the Python that carries LibreOffice's UNO
// bridge) holds one headless LibreOffice of its own and takes jobs one at a time.
//
// The helper starts with startInBackground() or the first job; when the helper or its
// LibreOffice has died, the next job starts them anew. The helper leads a process group of its
// own, which its LibreOffice shares, and keeps LibreOffice's profile in a folder the terminal
// made for it: a helper that dies or is killed is ended with its whole group, and its folder is
// removed. shutDown() ends both, and the application object's end calls it; when the terminal
// ends in any other way, the helper notices that its input has closed and ends its LibreOffice
// itself.
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace office {

// Starts the helper and has it start LibreOffice, without waiting for either. Nothing when the
// helper already runs or cannot be started (the next job reports why).
void startInBackground();

// Hands the job to the helper (see spreadsheet_uno.py for what a job holds) and waits for its
// answer in a local event loop, so that timers, painting and input that reaches a window go on:
// at most timeoutMs from now, whatever the helper does meanwhile (a start of LibreOffice
// included; -1: no limit), after which the helper and its LibreOffice are ended, and the next
// job starts them anew. False, with the reason, when LibreOffice, its Python or the helper is
// missing, the helper ends without an answer or answers nonsense, the time runs out ("printing
// took longer than N seconds"), or the job fails. One job at a time: a job handed in while
// another waits is refused.
bool run(const QJsonObject& job, int timeoutMs, QString* error);

// Ends LibreOffice and the helper, waiting a few seconds at most; the next job starts them anew.
void shutDown();

// The helper's process id, which is also the process group of the helper and its LibreOffice
// (0: none runs).
qint64 helperProcessId();

// Test hooks, until end(): the helper is this program, started with these arguments; a job's time
// runs `factor` times faster (a job given timeoutMs fails after timeoutMs / factor, and its reason
// names timeoutMs).
namespace script {
void useHelper(const QString& program, const QStringList& arguments);
void speedUpTime(int factor);
void end();
}  // namespace script

}  // namespace office
