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
echo "smoke test passed"
