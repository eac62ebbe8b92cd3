#!/usr/bin/env bash
# The real program, offscreen, on a fresh demo database: through the login and
# settings-code dialogs into the maximised main window, closed with Yes. Passes when the
# program exits 0 and has written lmt.ini without the password.
# usage: smoke-test.sh <source dir> <build dir>
set -euo pipefail
SOURCE="$1"
BUILD="$2"
WORK="$(mktemp -d)"
trap 'rm -rf "${WORK}"' EXIT

find_driver() {
  for dir in /usr/lib/x86_64-linux-gnu/odbc /usr/lib/aarch64-linux-gnu/odbc /usr/lib/odbc /usr/local/lib/odbc; do
    for name in libsqlite3odbc.so libsqlite3odbc-0.9998.so; do
      if [ -f "${dir}/${name}" ]; then echo "${dir}/${name}"; return; fi
    done
  done
  echo libsqlite3odbc.so
}
DSN=plandora_smoke
DATABASE="${WORK}/demo.sqlite"
mkdir -p "${WORK}/odbc" "${WORK}/run"
chmod 700 "${WORK}/run"
: > "${WORK}/odbc/odbcinst.ini"
printf '[%s]\nDriver=%s\nDatabase=%s\nTimeout=30000\n' "${DSN}" "$(find_driver)" "${DATABASE}" > "${WORK}/odbc/odbc.ini"
export ODBCINI="${WORK}/odbc/odbc.ini" ODBCSYSINI="${WORK}/odbc"
export XDG_RUNTIME_DIR="${WORK}/run"
export QT_QPA_PLATFORM=offscreen

"${BUILD}/db/demo/plandora-demo" --size demo "dsn=${DSN};uid=;pwd=" > /dev/null
bash "${SOURCE}/scripts/prepare-demo-folder.sh" "${WORK}/demo" "${DSN}" "${DATABASE}"
export PLANDORA_ERP_STANDIN_DB_FILE="${WORK}/demo/standin-connection"
export PLANDORA_UI_SCRIPT="${WORK}/smoke.uiscript"
cat > "${PLANDORA_UI_SCRIPT}" <<'SCRIPT'
dialog 178: set 1198 "smoke-secret-9"; press 1
dialog 174: press 1
wait maximised
close
messagebox 59544: answer yes
SCRIPT

cd "${WORK}/demo"
rm -f lmt.ini.before
cp lmt.ini lmt.ini.before
status=0
timeout 120 "${BUILD}/shell/plandora" || status=$?
if [ "${status}" -ne 0 ]; then
  echo "plandora exited with ${status}"
  exit 1
fi
if grep -q smoke-secret-9 lmt.ini; then
  echo "lmt.ini holds the password"
  exit 1
fi
grep -q '^setting = DEMO$' lmt.ini || { echo "lmt.ini lacks the settings code"; cat lmt.ini; exit 1; }

# A further view, started as New View starts it: login, data source and settings code with
# blanks, the password (starting with "-") on standard input and never on the command line.
# It opens its window in its own view mode without dialogs; the main instance's Yes at close
# ends it, and the settings it was started with stay as they were stored.
printf '[%s]\nDriver=%s\nDatabase=%s\nTimeout=30000\n' "plandora smoke" "$(find_driver)" "${DATABASE}" >> "${ODBCINI}"
for table in tslmt001 tslmt002 tslmt003; do
  sqlite3 "${DATABASE}" "CREATE TEMP TABLE copy AS SELECT * FROM ${table} WHERE seco = 'DEMO';
                         UPDATE copy SET seco = 'MY CODE'; INSERT INTO ${table} SELECT * FROM copy;"
done
STORED_BEFORE="$(sqlite3 "${DATABASE}" "SELECT vidt || '|' || pbst || '|' || pbet FROM tslmt001 WHERE seco = 'MY CODE'")"
PASSWORD="-secret pw/9"
unset PLANDORA_UI_SCRIPT
printf '%s' "${PASSWORD}" | PLANDORA_PICTURE="${WORK}/child.png" timeout 120 "${BUILD}/shell/plandora" \
  "smoke user" "plandora smoke" "plandora" "___|STDIN|___" 4 "MY CODE" "${WORK}/demo/plandora.vxc" \
  "localhost" &
CHILD=$!
trap 'kill -9 "${CHILD}" 2>/dev/null || true; pkill -9 -P "${CHILD}" 2>/dev/null || true; rm -rf "${WORK}"' EXIT
for _ in $(seq 1 600); do
  [ -f "${WORK}/child.png" ] && break
  kill -0 "${CHILD}" 2>/dev/null || break
  sleep 0.1
done
if [ ! -f "${WORK}/child.png" ]; then
  echo "the further view did not open its window"
  wait "${CHILD}" || true
  exit 1
fi
# The shell's timeout runs the program as its child.
PROGRAM="$(pgrep -P "${CHILD}" -f shell/plandora || echo "${CHILD}")"
if tr '\0' '\n' < "/proc/${PROGRAM}/cmdline" | grep -q -- "secret"; then
  echo "the password is on the further view's command line"
  exit 1
fi

export PLANDORA_UI_SCRIPT="${WORK}/close.uiscript"
cat > "${PLANDORA_UI_SCRIPT}" <<'SCRIPT'
dialog 178: set 1197 "plandora_smoke"; press 1
dialog 174: press 1
wait maximised
close
messagebox 59544: answer yes
SCRIPT
status=0
timeout 120 "${BUILD}/shell/plandora" || status=$?
if [ "${status}" -ne 0 ]; then
  echo "plandora with a further view exited with ${status}"
  exit 1
fi
child_status=0
wait "${CHILD}" || child_status=$?
if [ "${child_status}" -ne 0 ]; then
  echo "the further view ended with ${child_status} instead of closing"
  exit 1
fi
if [ "$(sqlite3 "${DATABASE}" "SELECT vidt || '|' || pbst || '|' || pbet FROM tslmt001 WHERE seco = 'MY CODE'")" != "${STORED_BEFORE}" ]; then
  echo "the further view changed the stored settings"
  exit 1
fi
if grep -q -- "secret" lmt.ini; then
  echo "lmt.ini holds the password"
  exit 1
fi
echo "smoke test passed"
