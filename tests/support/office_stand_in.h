#pragma once
// A stand-in for the spreadsheet helper, so that a test can see how the terminal waits for a
// print without starting LibreOffice: a shell loop that answers a start at once and every job
// after the given seconds, as the answer asks:
//   "ok"        the job is done
//   "error"     the job failed with the reason "paper jam"
//   "nonsense"  a line that is no answer
//   "die"       the helper says "helper broke down" on its error output and ends
//   "hang"      no answer, ever
//   "start then ok", "start then hang"
//               says that it starts LibreOffice, and after the seconds that it has started it;
//               then the job is done at once, or never
//   "start hangs"  says that it starts LibreOffice, and nothing more
#include "platform/office.h"

#include <QStringList>

namespace standin {

inline const QString kScript = QStringLiteral(R"(
while IFS= read -r job; do
  case "$job" in *'"start":true'*) echo '{"ok":false,"error":"no office"}'; continue ;; esac
  case "$2" in start*) echo '{"notice":"starting"}' ;; esac
  sleep "$1"
  case "$2" in
    ok) echo '{"ok":true}' ;;
    error) echo '{"ok":false,"error":"paper jam"}' ;;
    nonsense) echo 'PC LOAD LETTER' ;;
    die) echo 'helper broke down' >&2; exit 3 ;;
    hang|"start hangs") exec sleep 60 ;;
    "start then ok") echo '{"notice":"started"}'; echo '{"ok":true}' ;;
    "start then hang") echo '{"notice":"started"}'; exec sleep 60 ;;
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
