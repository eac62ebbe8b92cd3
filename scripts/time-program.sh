#!/usr/bin/env bash
# Times what a dispatcher waits for in the real program on a large demo company, with the
# program's own timing mode (PLANDORA_TIMING; see platform/ui/CommandTiming.h): each
# scenario starts the program offscreen with a UI script that answers its dialogs and gives
# the commands, and the program writes the wall and CPU time of the open and of each command
# (input to the next idle, the painting included). Several builds are timed in turn, round
# by round, so that the machine's load falls on all of them alike; the table at the end gives
# the median and the range of each figure per build, and the load before and after.
#
#   bash scripts/time-program.sh [--rounds N] [--engineers N] [--scenarios LIST] [--keep DIR]
#                                [BUILD_FOLDER...]
#
# BUILD_FOLDER  a build folder holding shell/plandora and db/demo/plandora-demo (default
#               build); give two (an older tree's build beside this one's) to compare them
# --rounds      rounds per scenario and build (default 5)
# --engineers   the company's engineers (default 700, the large company); the "growth"
#               scenario opens companies of 700, 1,400 and 2,100 engineers whatever it says
# --scenarios   comma-separated, from (default all but growth):
#                 open          the main instance's open (login and settings code answered)
#                               into orders by engineer over the month, as the demo settings name
#                 switch        on the board just opened, the first switch into activities by
#                               engineer from the View menu, then back and into it again twice
#                               (the later switches)
#                 week          on the board just opened (in the month, as the demo settings name
#                               it), the first switch into Current Week from the Timescale menu,
#                               then back into the month and into the week again twice
#                 open-activities  a further view started straight into activities by engineer
#                 latest        in activities by engineer, another connection changes 500
#                               activities (250 bars and 250 queue rows), then Get Latest Data (F8)
#                 weekly        Options > Capacity Calculator: Calculate, then Calculate Weekly
#                 growth        the open on companies of 700, 1,400 and 2,100 engineers
# --keep        the folder for the companies and raw figures (default var/timing); companies
#               made there are used again by later runs of the same day; each run's figures
#               stay there, its statements' times beside them (PLANDORA_TIMING_STATEMENTS)
#
# Each company is made by the build's demo generator (the first build given) for today.
set -euo pipefail

rounds=5
engineers=700
scenarios="open,switch,open-activities,latest,weekly"
root="$(cd "$(dirname "$0")/.." && pwd)"
folder="${root}/var/timing"
builds=()
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds="$2"; shift 2 ;;
    --engineers) engineers="$2"; shift 2 ;;
    --scenarios) scenarios="$2"; shift 2 ;;
    --keep) folder="$2"; shift 2 ;;
    -h|--help) sed -n '2,34p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "time-program: unknown option $1" >&2; exit 2 ;;
    *) builds+=("$(cd "$1" && pwd)"); shift ;;
  esac
done
[ ${#builds[@]} -gt 0 ] || builds=("${root}/build")
for build in "${builds[@]}"; do
  for program in shell/plandora db/demo/plandora-demo; do
    [ -x "${build}/${program}" ] || { echo "time-program: ${build}/${program} is not built" >&2; exit 2; }
  done
done

mkdir -p "${folder}/odbc" "${folder}/run"
chmod 700 "${folder}/run"
export ODBCINI="${folder}/odbc/odbc.ini" ODBCSYSINI="${folder}/odbc"
touch "${ODBCINI}" "${folder}/odbc/odbcinst.ini"
# Instances of the board find each other here: other boards on the machine stay apart.
export XDG_RUNTIME_DIR="${folder}/run"
export QT_QPA_PLATFORM=offscreen
unset PLANDORA_UI_SCRIPT PLANDORA_PICTURE PLANDORA_TIMING PLANDORA_TIMING_STATEMENTS
driver=""
for dir in /usr/lib/x86_64-linux-gnu/odbc /usr/lib/aarch64-linux-gnu/odbc /usr/lib/odbc; do
  [ -e "${dir}/libsqlite3odbc.so" ] && driver="${dir}/libsqlite3odbc.so"
done
[ -n "${driver}" ] || { echo "time-program: the SQLite ODBC driver is not installed" >&2; exit 2; }

# The company of N engineers made today: its data source name; its folder is the board's.
company() {
  local size="$1" dsn="timing_$1" day
  day="$(date +%F)"
  local database="${folder}/company-${size}.sqlite" demo="${folder}/demo-${size}"
  if [ ! -s "${database}" ] || [ "$(cat "${folder}/company-${size}.day" 2>/dev/null)" != "${day}" ]; then
    rm -f "${database}" "${database}-wal" "${database}-shm"
    grep -q "^\[${dsn}\]" "${ODBCINI}" || printf '[%s]\nDriver=%s\nDatabase=%s\nTimeout=30000\n' "${dsn}" \
      "${driver}" "${database}" >> "${ODBCINI}"
    "${builds[0]}/db/demo/plandora-demo" --engineers "${size}" "dsn=${dsn};uid=;pwd=" > /dev/null
    echo "${day}" > "${folder}/company-${size}.day"
  fi
  bash "${root}/scripts/prepare-demo-folder.sh" "${demo}" "${dsn}" "${database}" "${builds[0]}" > /dev/null
  echo "${dsn}"
}

# The UI scripts. The main instance answers the login and the settings-code dialogs; every
# script ends by closing the board and answering the close question.
scripts="${folder}/scripts"
mkdir -p "${scripts}"
opening='dialog 178: press 1
dialog 174: press 1
wait maximised
wait idle'
closing='wait idle
wait 500
close
messagebox 59544: answer yes'
printf '%s\nwait 500\n%s\n' "${opening}" "${closing}" > "${scripts}/open.uiscript"
cat > "${scripts}/switch.uiscript" <<EOF
${opening}
wait idle
wait 500
menu "View" "Activities by Engineer"
wait idle
wait 500
menu "View" "Service Orders by Engineer"
wait idle
wait 500
menu "View" "Activities by Engineer"
wait idle
wait 500
menu "View" "Service Orders by Engineer"
wait idle
wait 500
menu "View" "Activities by Engineer"
${closing}
EOF
cat > "${scripts}/week.uiscript" <<EOF
${opening}
wait idle
wait 500
menu "Timescale" "Current Week"
wait idle
wait 500
menu "Timescale" "Current Month"
wait idle
wait 500
menu "Timescale" "Current Week"
wait idle
wait 500
menu "Timescale" "Current Month"
wait idle
wait 500
menu "Timescale" "Current Week"
${closing}
EOF
printf 'wait maximised\nwait idle\nwait 500\nclose\n' > "${scripts}/open-activities.uiscript"

# 500 activities of the window (250 on engineer rows, 250 unassigned) get an audit row of now,
# as another board's change would leave them; the board's next Get Latest Data reads them.
stamp_sql() {
  cat <<'SQL'
INSERT OR REPLACE INTO tssoc210_audit (orno, acln, time, action)
SELECT orno, acln, strftime('%Y-%m-%d %H:%M:%S', 'now'), 'U' FROM (
  SELECT * FROM (SELECT DISTINCT a.orno, a.acln FROM tssoc210 a JOIN tssoc206 l ON l.orno = a.orno AND l.acln = a.acln
                 WHERE l.pstm >= date('now', 'start of month') AND l.pstm < date('now', 'start of month', '+1 month')
                 ORDER BY a.orno, a.acln LIMIT 250)
  UNION ALL
  SELECT * FROM (SELECT a.orno, a.acln FROM tssoc210 a
                 WHERE NOT EXISTS (SELECT 1 FROM tssoc206 l WHERE l.orno = a.orno AND l.acln = a.acln)
                   AND a.asta IN (5, 10, 15) ORDER BY a.orno, a.acln LIMIT 250));
SQL
}

weekly_script() {
  cat <<EOF
${opening}
wait 500
menu "Options" "Capacity Calculator"
dialog 181: press 1231
wait idle
wait 500
dialog 181: press 1140
wait idle
wait 500
dialog 181: press 1
${closing}
EOF
}
weekly_script > "${scripts}/weekly.uiscript"

raw="${folder}/raw-$(date +%Y%m%d-%H%M%S)"
mkdir -p "${raw}"

# One run of a scenario with one build; its timing lines go to the file named last.
run_board() {
  local build="$1" script="$2" demo="$3" out="$4"
  shift 4
  ( cd "${demo}" && PLANDORA_ERP_STANDIN_DB_FILE="${demo}/standin-connection" PLANDORA_UI_SCRIPT="${script}" \
      PLANDORA_TIMING="${out}" PLANDORA_TIMING_STATEMENTS="${out}.statements" timeout 300 "${build}/shell/plandora" "$@" < /dev/null > "${out}.log" 2>&1 ) ||
    { echo "time-program: a run failed, see ${out}.log" >&2; cat "${out}.log" >&2; return 1; }
}

run_scenario() {
  local scenario="$1" build="$2" out="$3" size="${4:-${engineers}}"
  local dsn demo
  dsn="$(company "${size}")"
  demo="${folder}/demo-${size}"
  case "${scenario}" in
    open|growth) run_board "${build}" "${scripts}/open.uiscript" "${demo}" "${out}" ;;
    switch) run_board "${build}" "${scripts}/switch.uiscript" "${demo}" "${out}" ;;
    week) run_board "${build}" "${scripts}/week.uiscript" "${demo}" "${out}" ;;
    open-activities)
      printf demo | ( cd "${demo}" && PLANDORA_ERP_STANDIN_DB_FILE="${demo}/standin-connection" \
        PLANDORA_UI_SCRIPT="${scripts}/open-activities.uiscript" PLANDORA_TIMING="${out}" PLANDORA_TIMING_STATEMENTS="${out}.statements" timeout 300 \
        "${build}/shell/plandora" demo "${dsn}" plandora '___|STDIN|___' 2 DEMO "${demo}/plandora.vxc" localhost \
        > "${out}.log" 2>&1 ) || { echo "time-program: a run failed, see ${out}.log" >&2; return 1; }
      ;;
    latest)
      stamp_sql > "${scripts}/stamp-${size}.sql"
      cat > "${scripts}/latest-${size}.uiscript" <<EOF
${opening}
wait idle
wait 500
menu "View" "Activities by Engineer"
wait idle
wait 500
run "sqlite3 '${folder}/company-${size}.sqlite' < '${scripts}/stamp-${size}.sql'"
wait 500
keys "F8"
wait idle
${closing}
EOF
      run_board "${build}" "${scripts}/latest-${size}.uiscript" "${demo}" "${out}"
      ;;
    weekly) run_board "${build}" "${scripts}/weekly.uiscript" "${demo}" "${out}" ;;
    *) echo "time-program: unknown scenario ${scenario}" >&2; exit 2 ;;
  esac
}

# The figures of interest of one run's timing file, as "row<TAB>wall<TAB>cpu<TAB>resident<TAB>faults".
rows_of() {
  local scenario="$1" file="$2" size="$3"
  awk -F'\t' -v scenario="${scenario}" -v size="${size}" '
    NR == 1 { next }
    function out(row) { print row "\t" $2 "\t" $3 "\t" $4 "\t" $5 }
    scenario == "open" && $1 ~ /^open( |$)/ { out("open into orders by engineer") }
    scenario == "growth" && $1 ~ /^open( |$)/ { out("open, " size " engineers") }
    scenario == "open-activities" && $1 ~ /^open( |$)/ { out("open straight into activities by engineer") }
    scenario == "switch" && $1 ~ /\[32789\]/ { n++; out(n == 1 ? "first switch into activities by engineer" : "later switch into activities by engineer") }
    scenario == "week" && $1 ~ /\[32795\]/ { n++; out(n == 1 ? "first switch into Current Week" : "later switch into Current Week") }
    scenario == "latest" && $1 ~ /^key F8 \[32935\]/ { out("Get Latest Data, 500 changed activities") }
    scenario == "weekly" && $1 ~ /Calculate Weekly/ { out("Calculate Weekly") }
    scenario == "weekly" && $1 ~ /button "Calculate" / { out("Calculate") }
  ' "${file}"
}

echo "time-program: load before: $(uptime)"
IFS=',' read -r -a wanted <<<"${scenarios}"
results="${raw}/rows.tsv"
: > "${results}"
for scenario in "${wanted[@]}"; do
  sizes=("${engineers}")
  [ "${scenario}" = growth ] && sizes=(700 1400 2100)
  for size in "${sizes[@]}"; do company "${size}" > /dev/null; done
  for ((round = 1; round <= rounds; round++)); do
    for size in "${sizes[@]}"; do
      for index in "${!builds[@]}"; do
        out="${raw}/${scenario}-${size}-b${index}-r${round}.tsv"
        rm -f "${out}"
        run_scenario "${scenario}" "${builds[${index}]}" "${out}" "${size}"
        rows_of "${scenario}" "${out}" "${size}" | sed "s|^|${index}\t|" >> "${results}"
      done
    done
  done
done
echo "time-program: load after: $(uptime)"

# Median and range per row and build.
for index in "${!builds[@]}"; do echo "build ${index}: ${builds[${index}]}"; done
awk -F'\t' '
  { key = $2 "\t" $1; if (!(key in seen)) { seen[key] = 1; order[++n] = key }
    count[key]++; wall[key, count[key]] = $3; cpu[key, count[key]] = $4; rss[key, count[key]] = $5; flt[key, count[key]] = $6 }
  function median(array, key, c,    i, j, v, t) {
    for (i = 1; i <= c; i++) v[i] = array[key, i] + 0
    for (i = 1; i <= c; i++) for (j = i + 1; j <= c; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
    lo = v[1]; hi = v[c]
    return c % 2 ? v[(c + 1) / 2] : (v[c / 2] + v[c / 2 + 1]) / 2
  }
  END {
    printf "%-45s %5s %22s %22s %9s %9s\n", "what", "build", "wall ms median (range)", "cpu ms median (range)", "rss MB", "faults"
    for (i = 1; i <= n; i++) {
      key = order[i]; split(key, part, "\t"); c = count[key]
      w = median(wall, key, c); wl = lo; wh = hi
      p = median(cpu, key, c); pl = lo; ph = hi
      r = median(rss, key, c); f = median(flt, key, c)
      printf "%-45s %5s %8.0f (%5.0f-%5.0f) %8.0f (%5.0f-%5.0f) %9.0f %9.0f\n", part[1], part[2], w, wl, wh, p, pl, ph, r, f
    }
  }' "${results}"
echo "time-program: raw figures in ${raw}"
