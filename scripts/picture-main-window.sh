#!/usr/bin/env bash
# Pictures of the maximised main window as a dispatcher's screen shows it: the board in
# orders by engineer on the demo database, on a virtual X display with a window manager
# (Xvfb, openbox), taken from the screen itself (window frame, title bar and all) at
# 1366 x 768 and at 1920 x 1080.
#
# usage (from the repository root, after scripts/setup.sh):
#   bash scripts/picture-main-window.sh [output folder]     (default: var/pictures)
# writes main-window-1366x768.png and main-window-1920x1080.png there.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT="${PWD}"
OUT="${1:-${ROOT}/var/pictures}"
APP="${ROOT}/build/shell/plandora"
DEMO="${ROOT}/var/demo"

for tool in xvfb-run openbox import xdotool; do
  if ! command -v "${tool}" >/dev/null; then
    echo "${tool} is missing (scripts/install-deps.sh installs xvfb, openbox, imagemagick and xdotool)" >&2
    exit 1
  fi
done
if [ ! -x "${APP}" ] || [ ! -f "${DEMO}/lmt.ini" ]; then
  echo "run scripts/setup.sh first: it builds ${APP} and makes the demo folder ${DEMO}" >&2
  exit 1
fi
mkdir -p "${OUT}"
OUT="$(cd "${OUT}" && pwd)"

# One display per size. The board starts as a further view in view mode 0 (login values on
# its command line, the password on standard input), so no dialog stands in front of it; its
# UI script closes it a while after it is maximised, and the picture is taken in between.
picture() {
  local width="$1" height="$2" file="$3"
  xvfb-run -a -s "-screen 0 ${width}x${height}x24" bash -c '
    set -euo pipefail
    app="$1"; demo="$2"; file="$3"; width="$4"
    openbox >/dev/null 2>&1 &
    wm=$!
    script=$(mktemp)
    printf "wait maximised\nwait 15000\nclose\n" > "${script}"
    cd "${demo}"
    printf demo | ODBCINI="${demo}/../odbc/odbc.ini" ODBCSYSINI="${demo}/../odbc" \
      PLANDORA_ERP_STANDIN_DB_FILE="${demo}/standin-connection" PLANDORA_UI_SCRIPT="${script}" \
      QT_QPA_PLATFORM=xcb "${app}" demo plandora_demo plandora "___|STDIN|___" 0 DEMO \
      "${demo}/plandora.vxc" localhost >/dev/null 2>&1 &
    board=$!
    # Maximised: the window manager has given the board the whole screen width.
    for _ in $(seq 120); do
      window=$(xdotool search --name "Zef Service Plandora" 2>/dev/null | head -1 || true)
      if [ -n "${window}" ]; then
        shown=$(xdotool getwindowgeometry "${window}" 2>/dev/null | sed -n "s/.*Geometry: \([0-9]*\)x.*/\1/p")
        [ "${shown:-0}" -ge "${width}" ] && break
      fi
      sleep 0.5
    done
    # The first paint of the chart and the queue after the load.
    sleep 4
    import -window root "${file}"
    wait "${board}" || true
    kill "${wm}" 2>/dev/null || true
    rm -f "${script}"
  ' _ "${APP}" "${DEMO}" "${file}" "${width}"
  echo "${file}"
}

picture 1366 768 "${OUT}/main-window-1366x768.png"
picture 1920 1080 "${OUT}/main-window-1920x1080.png"
