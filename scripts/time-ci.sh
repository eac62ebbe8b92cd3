#!/usr/bin/env bash
# Times the README's test command (.ci/run) as a two-core CI machine with a cold compiler
# cache would run it: the committed HEAD (or the given commit) is cloned into a temporary
# folder and run there pinned to cores 0 and 1, with a new, empty CCACHE_DIR. The output of
# .ci/run passes through; when each phase ends, a line "time-ci: <phase> ..." gives its wall
# time, and a table at the end gives all of them.
#
#   bash scripts/time-ci.sh [--cores LIST] [--limit MINUTES] [--keep] [COMMIT]
#
# --cores   the CPU list for taskset (default 0,1)
# --limit   stop the run after that many minutes (the phases finished so far are still shown)
# --keep    leave the temporary folder (source, both build folders, compiler cache) in place
#
# Phases: install, build, tests, sanitizer-build, sanitizer-tests. scripts/test.sh marks the
# start of each with a line "--- phase: <name>"; for commits from before those marks the
# phases are recognised by what the scripts print (the test server's line, ctest's first and
# last lines). The "cpu" column is the processor time of the run's own processes in the
# phase (that of scripts/test.sh's finished commands); "busy" is the time the pinned cores
# were busy, whoever used them (the shared test database server counts there, and so does
# any program that other people run on those cores: then "busy" exceeds "cpu"). The machine's
# load (uptime) is shown at the start and at the end.
set -euo pipefail

cores=0,1
limit=""
keep=0
commit=HEAD
while [ $# -gt 0 ]; do
  case "$1" in
    --cores) cores="$2"; shift 2 ;;
    --limit) limit="$2"; shift 2 ;;
    --keep) keep=1; shift ;;
    -h|--help) sed -n '2,18p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "time-ci: unknown option $1" >&2; exit 2 ;;
    *) commit="$1"; shift ;;
  esac
done

repo="$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)"
sha="$(git -C "${repo}" rev-parse --verify "${commit}^{commit}")"
work="$(mktemp -d "${TMPDIR:-/tmp}/plandora-time-ci.XXXXXX")"
cleanup() {
  if [ "${keep}" -eq 0 ]; then rm -rf "${work}"; else echo "time-ci: kept ${work}"; fi
}
trap cleanup EXIT

git clone -q --no-checkout "${repo}" "${work}/src"
git -C "${work}/src" checkout -q --detach "${sha}"
mkdir -p "${work}/ccache"

# Busy jiffies (user, nice, system, irq, softirq, steal) summed over the pinned cores.
cpu_list=()
IFS=',' read -r -a parts <<<"${cores}"
for part in "${parts[@]}"; do
  if [[ "${part}" == *-* ]]; then
    for ((c = ${part%-*}; c <= ${part#*-}; c++)); do cpu_list+=("cpu${c}"); done
  else
    cpu_list+=("cpu${part}")
  fi
done
busy_jiffies() {
  awk -v want=" ${cpu_list[*]} " 'index(want, " " $1 " ") { sum += $2 + $3 + $4 + $7 + $8 + $9 } END { print sum + 0 }' /proc/stat
}
hz="$(getconf CLK_TCK)"

# Processor time (ticks) of scripts/test.sh in the clone and of its finished commands; empty
# while it does not run.
test_sh_pid=""
own_ticks() {
  if [ -z "${test_sh_pid}" ] || [ ! -e "/proc/${test_sh_pid}" ]; then
    test_sh_pid=""
    local pid
    for pid in $(pgrep -f 'scripts/test\.sh' || true); do
      if [ "$(readlink "/proc/${pid}/cwd" 2>/dev/null)" = "${work}/src" ]; then test_sh_pid="${pid}"; fi
    done
  fi
  [ -n "${test_sh_pid}" ] || return 0
  sed 's/^.*) //' "/proc/${test_sh_pid}/stat" 2>/dev/null | awk '{ print $12 + $13 + $14 + $15 }'
}

now() { local t="${EPOCHREALTIME}"; echo "${t%.*}"; }
clock() {
  if [ "$1" = "?" ]; then echo "?"; return; fi
  printf '%d:%02d:%02d' $(($1 / 3600)) $(($1 % 3600 / 60)) $(($1 % 60))
}

names=()
walls=()
cpus=()
busies=()
phase=""
phase_start=0
phase_busy=0
phase_own=0
run_start="$(now)"
run_busy="$(busy_jiffies)"

# end_phase [own ticks at the end]
end_phase() {
  [ -n "${phase}" ] || return 0
  local wall=$(($(now) - phase_start))
  local busy=$((($(busy_jiffies) - phase_busy) / hz))
  local own="${1:-$(own_ticks)}"
  local cpu="?"
  if [ -n "${own}" ]; then
    cpu=$(((own - phase_own) / hz))
    phase_own="${own}"
  fi
  names+=("${phase}")
  walls+=("${wall}")
  cpus+=("${cpu}")
  busies+=("${busy}")
  echo "time-ci: ${phase} took $(clock "${wall}") wall, $(clock "${cpu}") cpu, $(clock "${busy}") busy"
  phase=""
}
start_phase() {
  end_phase
  phase="$1"
  phase_start="$(now)"
  phase_busy="$(busy_jiffies)"
}

echo "time-ci: ${sha} in ${work}/src, cores ${cores}, CCACHE_DIR ${work}/ccache"
# The machine's load: on a shared machine the pinned cores also run other people's programs.
echo "time-ci: load at the start: $(uptime 2>/dev/null || cat /proc/loadavg)"
runner=(/usr/bin/time -f '%U %S' -o "${work}/cpu-total" taskset -c "${cores}")
if [ -n "${limit}" ]; then
  runner=(timeout --kill-after=30 "${limit}m" "${runner[@]}")
fi

marked=0
status=""
start_phase install
while IFS= read -r line; do
  if [[ "${line}" =~ ^---\ exit:\ ([0-9]+)$ ]]; then
    status="${BASH_REMATCH[1]}"
    continue
  fi
  printf '%s\n' "${line}"
  if [[ "${line}" =~ ^---\ phase:\ ([a-z-]+) ]]; then
    # The first mark names the phase that is already being timed.
    if [ "${marked}" -eq 1 ] || [ "${BASH_REMATCH[1]}" != "${phase}" ]; then
      start_phase "${BASH_REMATCH[1]}"
    fi
    marked=1
  elif [ "${marked}" -eq 0 ]; then
    case "${phase}:${line}" in
      install:PostgreSQL*test\ server:*) start_phase build ;;
      build:Test\ project\ */build) start_phase tests ;;
      tests:Total\ Test\ time*) start_phase sanitizer-build ;;
      sanitizer-build:Test\ project\ */build-asan) start_phase sanitizer-tests ;;
    esac
  fi
done < <(
  cd "${work}/src"
  code=0
  CCACHE_DIR="${work}/ccache" "${runner[@]}" .ci/run 2>&1 || code=$?
  echo "--- exit: ${code}"
)
# The last phase ends with .ci/run: its share is the run's whole processor time less the
# phases before it.
total_own=""
if [ -s "${work}/cpu-total" ]; then
  total_own="$(tail -n 1 "${work}/cpu-total" | awk '{ printf "%d", ($1 + $2) * '"${hz}"' }')"
fi
end_phase "${total_own}"

total=$(($(now) - run_start))
total_busy=$((($(busy_jiffies) - run_busy) / hz))
total_cpu="?"
[ -z "${total_own}" ] || total_cpu=$((total_own / hz))
echo
echo "time-ci: load at the end: $(uptime 2>/dev/null || cat /proc/loadavg)"
echo "time-ci: ${sha:0:12} on cores ${cores}, cold compiler cache, .ci/run exit status ${status:-unknown}"
printf 'time-ci: %-16s %9s %9s %9s\n' phase wall cpu busy
for i in "${!names[@]}"; do
  printf 'time-ci: %-16s %9s %9s %9s\n' "${names[$i]}" "$(clock "${walls[$i]}")" "$(clock "${cpus[$i]}")" "$(clock "${busies[$i]}")"
done
printf 'time-ci: %-16s %9s %9s %9s\n' total "$(clock "${total}")" "$(clock "${total_cpu}")" "$(clock "${total_busy}")"
[ "${status:-1}" = 0 ]
