#!/usr/bin/env bash
# A record cut in one program process is pasted in another, through the X clipboard of a
# virtual display (Xvfb started by x_screen_run, Qt's xcb platform). After the paste the
# clipboard is empty, and the first process, which served the record, ends.
set -euo pipefail
screen="$1"
peer="$2"
if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is missing (scripts/install-deps.sh installs the Debian package xvfb)" >&2
  exit 1
fi
export QT_QPA_PLATFORM=xcb
# In the sanitizer build: the X keyboard library copies atom names with strndup out of the X
# server's reply and bounds the copy itself, but the sanitizer's strndup check reads up to the
# terminator it never finds there. No code of ours is involved, so that one check is off for
# these two processes.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_strndup=0"
"$screen" --size 1280x1024x24 -- bash -c '
  set -euo pipefail
  peer="$1"
  out=$(mktemp)
  "$peer" cut SO1000042 E00017 >"$out" &
  server=$!
  # A minute at most: on a loaded machine a program may take long to start.
  for _ in $(seq 600); do grep -q offered "$out" && break; sleep 0.1; done
  grep -q offered "$out" || { echo "the first process did not offer the record" >&2; exit 1; }
  pasted=$("$peer" paste)
  echo "$pasted"
  [ "$pasted" = "pasted SO1000042 E00017 cut=1" ] || { echo "unexpected: $pasted" >&2; exit 1; }
  # The cut record left the clipboard: nothing to paste any more, and its server ends.
  if "$peer" paste; then echo "the cut record was pasted twice" >&2; exit 1; fi
  wait "$server"
  rm -f "$out"
' _ "$peer"
