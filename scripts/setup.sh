#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine and starts the planning board
# (installs packages and builds on first use). It builds what the board needs alone: the
# program, the stand-ins of its outside programs and the demo generator; the test command
# (scripts/test.sh) builds the rest in the same build folder.
#
# The demo ERP database is an SQLite file under var/, reached through the ODBC data source
# "plandora_demo" of a project-local ODBC configuration (var/odbc/odbc.ini, selected with
# the ODBCINI and ODBCSYSINI variables); the machine's own /etc/odbc*.ini stay untouched.
# The demo data are made around today, so the file is made anew on every run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh plandora plandora-erp-standin plandora-sync-standin \
  plandora-assistant-engine zef-wizard plandora-demo

ROOT="${PWD}"
VAR="${ROOT}/var"
DSN=plandora_demo
DATABASE="${VAR}/plandora-demo.sqlite"
SIZE="${PLANDORA_DEMO_SIZE:-demo}"

find_driver() {
  for dir in /usr/lib/x86_64-linux-gnu/odbc /usr/lib/aarch64-linux-gnu/odbc /usr/lib/odbc /usr/local/lib/odbc; do
    for name in "$@"; do
      if [ -f "${dir}/${name}" ]; then echo "${dir}/${name}"; return; fi
    done
  done
  echo "$1"
}
DRIVER="$(find_driver libsqlite3odbc.so libsqlite3odbc-0.9998.so)"

mkdir -p "${VAR}/odbc"
: > "${VAR}/odbc/odbcinst.ini"
cat > "${VAR}/odbc/odbc.ini" <<INI
[${DSN}]
Description=Plandora demo ERP database (SQLite)
Driver=${DRIVER}
Database=${DATABASE}
Timeout=30000
INI
export ODBCINI="${VAR}/odbc/odbc.ini"
export ODBCSYSINI="${VAR}/odbc"

DEMO="${VAR}/demo"
APP="${ROOT}/build/shell/plandora"

# A board of this user that runs already keeps its database: making the demo anew would
# delete the file under it. The program started below brings that board to the front and ends.
instance_dir="${XDG_RUNTIME_DIR:-}"
[ -n "${instance_dir}" ] && [ -d "${instance_dir}" ] || instance_dir=/tmp
main_lock="${instance_dir}/plandora-$(id -u)/main.lock"
if [ -f "${main_lock}" ] && ! flock -n -s "${main_lock}" true 2>/dev/null; then
  cat <<TEXT

A planning board of this user is running already (process $(head -c 20 "${main_lock}" | tr -dc 0-9)).
It is brought to the front; its demo database ${DATABASE} is left as it is.
To make the demo anew, close that board (General > Exit) and run this command again.
TEXT
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "(No display here: bring it forward from its own desktop session.)"
    exit 0
  fi
  export PLANDORA_ERP_STANDIN_DB_FILE="${DEMO}/standin-connection"
  cd "${DEMO}"
  exec "${APP}"
fi

rm -f "${DATABASE}" "${DATABASE}-wal" "${DATABASE}-shm"
build/db/demo/plandora-demo --size "${SIZE}" "dsn=${DSN};uid=;pwd="

# The board's working folder: lmt.ini (login values without password), the ERP client
# configuration file that the DEMO settings name, and the file that tells the ERP client
# stand-in how to reach the database (readable by the user alone).
bash scripts/prepare-demo-folder.sh "${DEMO}" "${DSN}" "${DATABASE}"
export PLANDORA_ERP_STANDIN_DB_FILE="${DEMO}/standin-connection"

cat <<TEXT

Demo ERP database created:
  file         ${DATABASE}
  schema       db/schema/sqlite.sql
  data         build/db/demo/plandora-demo --size ${SIZE} "dsn=${DSN};uid=;pwd="
  data source  ${DSN} in ${ODBCINI}
  environment  export ODBCINI=${ODBCINI} ODBCSYSINI=${ODBCSYSINI}
               export PLANDORA_ERP_STANDIN_DB_FILE=${DEMO}/standin-connection
  login        data source ${DSN}, any user and password, settings code DEMO
  board        started in ${DEMO} (lmt.ini, plandora.vxc)
TEXT

if [ ! -x "${APP}" ]; then
  echo
  echo "The planning board program is not built yet; setup stops after creating the demo database."
  exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
  cat <<TEXT

No display is available, so the board cannot open its window here. Either
  - run this script in a desktop session (or with ssh -X), or
  - start a virtual display:  sudo apt-get install -y xvfb && xvfb-run -a bash scripts/setup.sh, or
  - take a picture of the main window without any display (see README, "Developer notes").
TEXT
  exit 0
fi
cd "${DEMO}"
exec "${APP}"
