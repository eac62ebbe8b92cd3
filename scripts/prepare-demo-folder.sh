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
#   lang/hlpPD22.chm the help file that Help opens: a short page on the board, written as
#                    HTML (a desktop without an HTML Help viewer opens it in the browser)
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

# The help file of every language without its own (Help names the path when it is missing).
mkdir -p "${FOLDER}/lang"
cat > "${FOLDER}/lang/hlpPD22.chm" <<'HELP'
<!DOCTYPE html>
<html lang="en">
<head><meta charset="utf-8"><title>Zef Service Plandora - Help</title></head>
<body>
<h1>Zef Service Plandora</h1>
<p>The planning board shows the engineers' work as bars on a Gantt chart above the queue of
unassigned service orders or activities. Every change is carried out in the ERP system.</p>
<h2>Planning</h2>
<ul>
<li>Drag a row of the queue onto an engineer's row to assign it; drag a bar to move it.</li>
<li>Cut, Copy and Paste move or copy bars between engineers, or back into the queue.</li>
<li>The Actions menu sets and removes appointments and interruptions and releases the work.</li>
</ul>
<h2>Views and time</h2>
<ul>
<li>The View menu and the toolbar switch between orders, activities and planned activities by
engineer, configuration or object.</li>
<li>The Timescale menu shows today, the current week, month, quarter or year, or a range of
your own.</li>
<li>F5 reloads all data, F6 the calendars, F8 fetches what changed since the last load.</li>
</ul>
</body>
</html>
HELP

# The scheduling assistant: its folder holds the wizard program, executable.
mkdir -p "${FOLDER}/assistant"
WIZARD="${BUILD}/simulators/assistant/ZEFWizard.exe"
if [ -x "${WIZARD}" ]; then
  cp "${WIZARD}" "${FOLDER}/assistant/ZEFWizard.exe"
  chmod 755 "${FOLDER}/assistant/ZEFWizard.exe"
fi
ASSISTANT_PATH="$(cd "${FOLDER}/assistant" && pwd)"
sqlite3 "${DATABASE}" "UPDATE tslmt003 SET zefpath = '${ASSISTANT_PATH//\'/\'\'}' WHERE seco = 'DEMO'"
