#!/usr/bin/env bash
# The synchronisation's question on a virtual X display with a window manager (Xvfb, openbox),
# through Qt's xcb platform: whether a box stays in front of the main window after a click on
# the main window is the window manager's decision, which only a real one shows. x_screen_run
# starts both, waits until openbox has taken the screen, and starts them again when they do
# not come up.
set -euo pipefail
screen="$1"
program="$2"
for tool in Xvfb openbox xdotool xprop; do
  if ! command -v "${tool}" >/dev/null; then
    echo "${tool} is missing (scripts/install-deps.sh installs xvfb, openbox, xdotool and x11-utils)" >&2
    exit 1
  fi
done
export QT_QPA_PLATFORM=xcb
export PLANDORA_TEST_WINDOW_MANAGER=openbox
# In the sanitizer build: the X keyboard library copies atom names with strndup out of the X
# server's reply and bounds the copy itself; the sanitizer's strndup check is off for it.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_strndup=0"
exec "$screen" --size 1920x1080x24 --window-manager "openbox --sm-disable" -- "$program" --gtest_filter="*SyncQuestionInput.*"
