#!/usr/bin/env bash
# The synchronisation's question on a virtual X display with a window manager (Xvfb, openbox),
# through Qt's xcb platform: whether a box stays in front of the main window after a click on
# the main window is the window manager's decision, which only a real one shows.
set -euo pipefail
program="$1"
for tool in xvfb-run openbox xdotool xprop; do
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
exec xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
  openbox --sm-disable >/dev/null 2>&1 &
  manager=$!
  # The window manager announces itself on the root window. On a loaded machine that can
  # take long; without it the stacking test would only fail for want of a window manager.
  deadline=$((SECONDS + 120))
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    if ! kill -0 "${manager}" 2>/dev/null || [ "${SECONDS}" -ge "${deadline}" ]; then
      echo "openbox did not start on the virtual display" >&2
      kill "${manager}" 2>/dev/null || true
      exit 1
    fi
    sleep 0.1
  done
  status=0
  "$0" --gtest_filter="*SyncQuestionInput.*" || status=$?
  kill "${manager}" 2>/dev/null || true
  exit "${status}"
' "${program}"
