#!/usr/bin/env bash
# Fails when a static library calls into the given shared libraries: any symbol the library's
# objects leave undefined that one of them defines is printed.
#
#   links_no_widgets.sh <library.a> <shared library>...
set -euo pipefail
export LC_ALL=C
library=$1
shift
undefined=$(nm -uP "$library" | cut -d' ' -f1 | sort -u)
status=0
for shared in "$@"; do
    used=$(comm -12 <(echo "$undefined") <(nm -DP --defined-only "$shared" | cut -d' ' -f1 | cut -d@ -f1 | sort -u))
    if [[ -n $used ]]; then
        echo "$library uses $(basename "$shared"):"
        echo "$used" | c++filt | sed 's/^/  /'
        status=1
    fi
done
exit $status
