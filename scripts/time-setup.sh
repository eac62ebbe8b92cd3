#!/usr/bin/env bash
# Times the README's first command (scripts/setup.sh) as a fresh machine runs it: the
# committed HEAD (or the given commit) is cloned into a temporary folder and set up there with
# a new, empty CCACHE_DIR, phase by phase:
#   packages    scripts/install-deps.sh (nothing to do when the packages are installed already:
#               for a fresh machine's figure, run it before anything else is installed)
#   configure   cmake -S ... (the build's configuration)
#   build       cmake --build ... (the program, its stand-ins and the demo generator)
#   demo        the demo database and the board's working folder
#   board       the board started offscreen, its login and settings-code dialogs answered by a
#               UI script, until its maximised main window is painted
# For each phase it prints the wall time and the processor time of the whole machine, user and
# system apart (so the machine should be quiet: everything that runs counts), and at the end a
# table with the number of cores.
#
#   bash scripts/time-setup.sh [--keep] [COMMIT]
#
# The phases are read from a trace of the commands that setup.sh and the scripts it calls run
# (bash's xtrace on a file descriptor of its own), so older commits are timed the same way.
set -euo pipefail

keep=0
commit=HEAD
while [ $# -gt 0 ]; do
  case "$1" in
    --keep) keep=1; shift ;;
    -h|--help) sed -n '2,19p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "time-setup: unknown option $1" >&2; exit 2 ;;
    *) commit="$1"; shift ;;
  esac
done

repo="$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)"
sha="$(git -C "${repo}" rev-parse --verify "${commit}^{commit}")"
work="$(mktemp -d "${TMPDIR:-/tmp}/plandora-time-setup.XXXXXX")"
board_pid=""
cleanup() {
  [ -z "${board_pid}" ] || kill -9 "${board_pid}" 2>/dev/null || true
  if [ "${keep}" -eq 0 ]; then rm -rf "${work}"; else echo "time-setup: kept ${work}"; fi
}
trap cleanup EXIT

git clone -q --no-checkout "${repo}" "${work}/src"
git -C "${work}/src" checkout -q --detach "${sha}"
mkdir -p "${work}/ccache"

hz="$(getconf CLK_TCK)"
now() { local t="${EPOCHREALTIME}"; echo "${t/./}"; }   # microseconds
# "user system" jiffies of the whole machine (user + nice; system + irq + softirq).
machine_cpu() { awk '$1 == "cpu" { print $2 + $3, $4 + $7 + $8 }' /proc/stat; }

names=()
walls=()
users=()
systems=()
phase=""
phase_start=0
phase_user=0
phase_system=0
seconds() { awk -v us="$1" 'BEGIN { printf "%.1f", us / 1e6 }'; }
cpu_seconds() { awk -v j="$1" -v hz="${hz}" 'BEGIN { printf "%.1f", j / hz }'; }
end_phase() {
  [ -n "${phase}" ] || return 0
  local t u s
  t="$(now)"
  read -r u s < <(machine_cpu)
  names+=("${phase}")
  walls+=("$((t - phase_start))")
  users+=("$((u - phase_user))")
  systems+=("$((s - phase_system))")
  echo "time-setup: ${phase} took $(seconds $((t - phase_start))) s wall," \
    "$(cpu_seconds $((u - phase_user))) s user, $(cpu_seconds $((s - phase_system))) s system"
  phase=""
}
start_phase() {
  end_phase
  phase="$1"
  phase_start="$(now)"
  read -r phase_user phase_system < <(machine_cpu)
}

echo "time-setup: ${sha} in ${work}/src, $(nproc) cores, CCACHE_DIR ${work}/ccache"
run_start="$(now)"
read -r run_user run_system < <(machine_cpu)

# The trace arrives on a pipe and marks the phases as the commands start.
mkfifo "${work}/trace"
start_phase packages
(
  cd "${work}/src"
  unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
  exec 7>"${work}/trace"
  code=0
  env CCACHE_DIR="${work}/ccache" BASH_XTRACEFD=7 SHELLOPTS=xtrace bash scripts/setup.sh \
    >"${work}/setup.log" 2>&1 || code=$?
  echo "+ --- exit: ${code}" >&7
) &
setup_pid=$!
status=""
while IFS= read -r line; do
  case "${line}" in
    "+ --- exit: "*) status="${line#+ --- exit: }" ;;
    # Each phase once, in this order.
    *"cmake -S "*) [ "${phase}" != packages ] || start_phase configure ;;
    *"cmake --build "*) [ "${phase}" != configure ] || start_phase build ;;
    *"/plandora-demo --size"*) [ "${phase}" != build ] || start_phase demo ;;
  esac
done <"${work}/trace"
wait "${setup_pid}" || true
end_phase
if [ "${status}" != 0 ]; then
  tail -n 30 "${work}/setup.log"
  echo "time-setup: scripts/setup.sh ended with status ${status:-unknown}"
  exit 1
fi

# The board in its demo folder, as the set-up command would start it on a display.
demo="${work}/src/var/demo"
cat >"${work}/open.uiscript" <<'SCRIPT'
dialog 178: press 1
dialog 174: press 1
wait maximised
wait 3000
close
messagebox 59544: answer yes
SCRIPT
start_phase board
# A folder of its own for the single-instance lock, so that a board running elsewhere on the
# machine does not take this start over.
mkdir -p "${work}/run"
(
  cd "${demo}"
  export XDG_RUNTIME_DIR="${work}/run"
  ODBCINI="${demo}/../odbc/odbc.ini" ODBCSYSINI="${demo}/../odbc" \
    PLANDORA_ERP_STANDIN_DB_FILE="${demo}/standin-connection" PLANDORA_UI_SCRIPT="${work}/open.uiscript" \
    PLANDORA_PICTURE="${work}/board.png" QT_QPA_PLATFORM=offscreen \
    exec "${work}/src/build/shell/plandora" >"${work}/board.log" 2>&1
) &
board_pid=$!
opened=0
for _ in $(seq 1 1200); do
  if [ -s "${work}/board.png" ]; then opened=1; break; fi
  kill -0 "${board_pid}" 2>/dev/null || break
  sleep 0.05
done
end_phase
# The window closes by its script; what it takes to end is not part of the start.
for _ in $(seq 1 300); do kill -0 "${board_pid}" 2>/dev/null || break; sleep 0.05; done
kill -9 "${board_pid}" 2>/dev/null || true
board_pid=""
if [ "${opened}" -ne 1 ]; then
  cat "${work}/board.log"
  echo "time-setup: the board did not open its main window"
  exit 1
fi

t="$(now)"
read -r u s < <(machine_cpu)
echo
echo "time-setup: ${sha:0:12} on $(nproc) cores, cold compiler cache"
printf 'time-setup: %-10s %9s %9s %9s\n' phase "wall s" "user s" "system s"
for i in "${!names[@]}"; do
  printf 'time-setup: %-10s %9s %9s %9s\n' "${names[$i]}" "$(seconds "${walls[$i]}")" \
    "$(cpu_seconds "${users[$i]}")" "$(cpu_seconds "${systems[$i]}")"
done
printf 'time-setup: %-10s %9s %9s %9s\n' total "$(seconds $((t - run_start)))" \
  "$(cpu_seconds $((u - run_user)))" "$(cpu_seconds $((s - run_system)))"
