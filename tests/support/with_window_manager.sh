#!/usr/bin/env bash
# Runs a command on a private virtual X display (Xvfb) under the openbox window manager, as the
# terminal runs on a shop-floor PC, then stops both. Xvfb picks a free display number itself,
# so any number of these may run at once.
#
#   with_window_manager.sh <program> [arguments...]
set -euo pipefail

workdir=$(mktemp -d)
xvfb_pid=""
wm_pid=""
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$workdir"
}
trap cleanup EXIT

wait_for() {  # wait_for <description> <command...>: up to 10 s
  local what=$1
  shift
  for _ in $(seq 100); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "with_window_manager: $what did not come up" >&2
  exit 1
}

# Xvfb writes the display number it took to the descriptor once it accepts connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$workdir/display" 2>"$workdir/xvfb.log" &
xvfb_pid=$!
wait_for "Xvfb" test -s "$workdir/display"
export DISPLAY=":$(head -n 1 "$workdir/display")"

# Openbox keeps its session files under the home and cache folders: give it its own.
HOME="$workdir" XDG_CACHE_HOME="$workdir/cache" XDG_CONFIG_HOME="$workdir/config" \
  openbox --sm-disable >"$workdir/openbox.log" 2>&1 &
wm_pid=$!
# A window manager that manages the display announces itself on the root window.
wait_for "openbox" sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"

XDG_RUNTIME_DIR="$workdir" QT_QPA_PLATFORM=xcb "$@"
