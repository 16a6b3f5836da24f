#pragma once
// A stand-in for the spreadsheet helper, so that a test can see how the terminal waits for a
// print without starting LibreOffice: a shell loop that refuses a start at once and answers every
// job after the given seconds (however long the helper takes for it, a start of LibreOffice
// included), as the answer asks:
//   "ok"        the job is done
//   "error"     the job failed with the reason "paper jam"
//   "nonsense"  a line that is no answer
//   "die"       the helper says "helper broke down" on its error output and ends
//   "hang"      no answer, ever
#include "platform/office.h"

#include <QStringList>

namespace standin {

inline const QString kScript = QStringLiteral(R"(
while IFS= read -r job; do
  case "$job" in *'"start":true'*) echo '{"ok":false,"error":"no office"}'; continue ;; esac
  sleep "$1"
  case "$2" in
    ok) echo '{"ok":true}' ;;
    error) echo '{"ok":false,"error":"paper jam"}' ;;
    nonsense) echo 'PC LOAD LETTER' ;;
    die) echo 'helper broke down' >&2; exit 3 ;;
    hang) exec sleep 60 ;;
  esac
done
)");

// The stand-in is the helper while the object lives.
class Office {
public:
    Office(double seconds, const QString& answer) {
        office::script::useHelper(QStringLiteral("/bin/sh"),
                                  {QStringLiteral("-c"), kScript, QStringLiteral("stand-in"), QString::number(seconds), answer});
    }
    ~Office() { office::script::end(); }
    Office(const Office&) = delete;
    Office& operator=(const Office&) = delete;
};

}  // namespace standin
