#!/usr/bin/env bash
# Prepares the folder the board is started in, for a demo database made by plandora-demo:
#   lmt.ini          the login values (data source, settings code DEMO, SQL Server dialect;
#                    never a password)
#   plandora.vxc     the ERP client configuration that the DEMO settings name (vxpa)
#   standin-connection  how the ERP client stand-in reaches the database (mode 0600)
#   assistant/       the scheduling assistant's folder with its wizard program
#                    ZEFWizard.exe (the stand-in of build/simulators/assistant, when built),
#                    named by the DEMO settings (zefpath); its engine is registered in the
#                    program's server registry (build/shell/plandora-servers-assistant.reg)
#   ZARIRA.INI       where the synchronisation server runs (this machine: the stand-in that the
#                    program's server registry names) and its poll interval in tenths of a second
# usage: prepare-demo-folder.sh <folder> <data source name> <SQLite database file> [build folder]
set -euo pipefail
FOLDER="$1"
DSN="$2"
DATABASE="$3"
BUILD="${4:-$(cd "$(dirname "$0")/.." && pwd)/build}"

mkdir -p "${FOLDER}"
cat > "${FOLDER}/lmt.ini" <<INI
# login
login = demo

# dsn
dsn = ${DSN}

# database 
database = plandora
# setting
setting = DEMO
# platform
platform = 1
dbservername = localhost
INI
cat > "${FOLDER}/plandora.vxc" <<VXC
# ERP client configuration of the demo
host=demo-erp
progid=Vorn.Application
VXC
( umask 077 && printf 'dsn=%s;uid=;pwd=\n' "${DSN}" > "${FOLDER}/standin-connection" )
chmod 600 "${FOLDER}/standin-connection"
VXC_PATH="$(cd "${FOLDER}" && pwd)/plandora.vxc"
sqlite3 "${DATABASE}" "UPDATE tslmt003 SET vxpa = '${VXC_PATH//\'/\'\'}' WHERE seco = 'DEMO'"
cat > "${FOLDER}/ZARIRA.INI" <<ZARIRA
localhost 10
ZARIRA

# The scheduling assistant: its folder holds the wizard program, executable.
mkdir -p "${FOLDER}/assistant"
WIZARD="${BUILD}/simulators/assistant/ZEFWizard.exe"
if [ -x "${WIZARD}" ]; then
  cp "${WIZARD}" "${FOLDER}/assistant/ZEFWizard.exe"
  chmod 755 "${FOLDER}/assistant/ZEFWizard.exe"
fi
ASSISTANT_PATH="$(cd "${FOLDER}/assistant" && pwd)"
sqlite3 "${DATABASE}" "UPDATE tslmt003 SET zefpath = '${ASSISTANT_PATH//\'/\'\'}' WHERE seco = 'DEMO'"
