#!/usr/bin/env bash
# Runs the main window's on-screen tests on a virtual X display through Qt's xcb platform:
# the window is a real X window and QTest's mouse moves warp the server's pointer, so the
# events reach the board as a dispatcher's mouse would send them. x_screen_run starts the
# display (Xvfb) and starts it again when it does not come up.
set -euo pipefail
screen="$1"
program="$2"
if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is missing (scripts/install-deps.sh installs the Debian package xvfb)" >&2
  exit 1
fi
export QT_QPA_PLATFORM=xcb
# In the sanitizer build: the X keyboard library copies atom names with strndup out of the X
# server's reply and bounds the copy itself; the sanitizer's strndup check is off for it.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_strndup=0"
exec "$screen" --size 1920x1080x24 -- "$program" --gtest_filter='BoardOnScreen.*:QueueOnScreen.*:ClipboardOnScreen.*'
