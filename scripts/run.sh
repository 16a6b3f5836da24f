#!/usr/bin/env bash
# Sets up, builds the terminal (not the tests and benchmarks) and starts it on its embedded
# demo database.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --build build --target terminal
cd build/bin
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting the terminal under a virtual display (Xvfb)."
  exec xvfb-run -a ./terminal
fi
exec ./terminal
