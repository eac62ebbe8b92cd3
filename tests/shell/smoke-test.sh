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
dialog 178
set 1198 smoke-secret-9
press 1
dialog 174
press 1
wait-frame
answer yes
close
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

# A further view: login, data source and settings code with blanks and a password that
# starts with "-". New View starts the child with the password on its standard input,
# never on its command line; the child opens its window; Yes at close ends it.
printf '[%s]\nDriver=%s\nDatabase=%s\nTimeout=30000\n' "plandora smoke" "$(find_driver)" "${DATABASE}" >> "${ODBCINI}"
for table in tslmt001 tslmt002 tslmt003; do
  sqlite3 "${DATABASE}" "CREATE TEMP TABLE copy AS SELECT * FROM ${table} WHERE seco = 'DEMO';
                         UPDATE copy SET seco = 'MY CODE'; INSERT INTO ${table} SELECT * FROM copy;"
done
VIDT_BEFORE="$(sqlite3 "${DATABASE}" "SELECT vidt || '|' || pbst FROM tslmt001 WHERE seco = 'MY CODE'")"
PASSWORD="-secret pw/9"
cat > "${PLANDORA_UI_SCRIPT}" <<SCRIPT
dialog 178
set 1199 smoke user
set 1198 ${PASSWORD}
set 1197 plandora smoke
press 1
dialog 174
set 1151 MY CODE
press 1
wait-frame
command 32922
wait-file ${WORK}/child-shown
sleep 1500
answer yes
close
SCRIPT
export PLANDORA_UI_CHILD_SCRIPT="${WORK}/child.uiscript"
cat > "${PLANDORA_UI_CHILD_SCRIPT}" <<SCRIPT
wait-frame
grab ${WORK}/child-shown
SCRIPT

timeout 120 "${BUILD}/shell/plandora" &
MAIN=$!
CHILD=""
for _ in $(seq 1 600); do
  if [ -f "${WORK}/child-shown" ]; then
    for socket in "${XDG_RUNTIME_DIR}"/plandora-*/child-*.sock; do
      [ -e "${socket}" ] || continue
      CHILD="${socket##*/child-}"
      CHILD="${CHILD%.sock}"
    done
    break
  fi
  sleep 0.1
done
if [ -z "${CHILD}" ] || [ ! -r "/proc/${CHILD}/cmdline" ]; then
  echo "the further view did not open"
  wait "${MAIN}" || true
  exit 1
fi
COMMAND_LINE="$(tr '\0' '\n' < "/proc/${CHILD}/cmdline")"
if grep -q -- "secret" <<< "${COMMAND_LINE}"; then
  echo "the password is on the further view's command line"
  exit 1
fi
for expected in "smoke user" "plandora smoke" "MY CODE" "4"; do
  grep -qx -- "${expected}" <<< "${COMMAND_LINE}" || { echo "argument ${expected} missing"; echo "${COMMAND_LINE}"; exit 1; }
done
status=0
wait "${MAIN}" || status=$?
if [ "${status}" -ne 0 ]; then
  echo "plandora with a further view exited with ${status}"
  exit 1
fi
for _ in $(seq 1 100); do
  [ -d "/proc/${CHILD}" ] || break
  sleep 0.1
done
if [ -d "/proc/${CHILD}" ]; then
  echo "the further view is still running after the main instance closed"
  kill -9 "${CHILD}" || true
  exit 1
fi
if [ "$(sqlite3 "${DATABASE}" "SELECT vidt || '|' || pbst FROM tslmt001 WHERE seco = 'MY CODE'")" != "${VIDT_BEFORE}" ] \
   && [ "$(sqlite3 "${DATABASE}" "SELECT vidt FROM tslmt001 WHERE seco = 'MY CODE'")" = "4" ]; then
  echo "the further view stored its start view in the settings"
  exit 1
fi
grep -q smoke-secret-9 lmt.ini && { echo "lmt.ini holds the password"; exit 1; }
grep -q -- "-secret" lmt.ini && { echo "lmt.ini holds the password"; exit 1; }
echo "smoke test passed"
