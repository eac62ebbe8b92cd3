#!/usr/bin/env bash
# Prepares the folder the board is started in, for a demo database made by plandora-demo:
#   lmt.ini          the login values (data source, settings code DEMO, SQL Server dialect;
#                    never a password)
#   plandora.vxc     the ERP client configuration that the DEMO settings name (vxpa)
#   standin-connection  how the ERP client stand-in reaches the database (mode 0600)
#   ZARIRA.INI       where the synchronisation server runs (this machine: the stand-in that the
#                    program's server registry names) and its poll interval in tenths of a second
# usage: prepare-demo-folder.sh <folder> <data source name> <SQLite database file>
set -euo pipefail
FOLDER="$1"
DSN="$2"
DATABASE="$3"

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
