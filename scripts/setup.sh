#!/usr/bin/env bash
# Installs what the terminal needs on Debian 12 (when missing) and configures the build in
# build/. Every name below is a real package (not a virtual one, which dpkg never reports as
# installed), so a second run installs nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libqt6sql6-sqlite libqt6sql6-odbc qt6-serialport-dev
  qt6-charts-dev libqt6opengl6-dev
  libsqlite3-dev sqlite3 unixodbc unixodbc-dev odbcinst tdsodbc libsqliteodbc libzint-dev libbenchmark-dev
  fonts-noto-cjk xvfb xauth
  openbox x11-utils qt6-qpa-plugins qt6-translations-l10n libxcb1-dev
  libreoffice-calc-nogui python3-uno
  socat zbar-tools poppler-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
