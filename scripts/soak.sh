#!/usr/bin/env bash
# A long random walk through the real frame, outside the test suite: the board compared with
# a fresh load (and the database with what the ERP holds) after every action, on one engine
# or both, ending with a short report (actions by kind, comparisons made, time per action).
#   bash scripts/soak.sh --steps N --seed S [--engine sqlite|postgresql|both] [--report FILE]
# The walk stops at the first difference with the seed, the step and the actions so far; the
# same seed walks the same way again. Builds the walk's test program first (incrementally).
set -euo pipefail
cd "$(dirname "$0")/.."

steps=20000
seed=1
engines="sqlite postgresql"
report=""
while [ $# -gt 0 ]; do
  case "$1" in
    --steps) steps="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    --engine) engines="$2"; [ "${engines}" = both ] && engines="sqlite postgresql"; shift 2 ;;
    --report) report="$2"; shift 2 ;;
    *) echo "usage: $0 --steps N --seed S [--engine sqlite|postgresql|both] [--report FILE]" >&2; exit 2 ;;
  esac
done
report="${report:-var/soak-seed${seed}-steps${steps}.txt}"
case "${report}" in /*) ;; *) report="${PWD}/${report}" ;; esac
mkdir -p "$(dirname "${report}")"
: > "${report}"

export QT_QPA_PLATFORM=offscreen
bash scripts/build.sh test_shell_walk >/dev/null
case " ${engines} " in *" postgresql "*) bash scripts/start-test-services.sh ;; esac

status=0
for engine in ${engines}; do
  # Any walk of the engine carries the seed and the steps given.
  PLANDORA_WALK_SEED="${seed}" PLANDORA_WALK_STEPS="${steps}" PLANDORA_WALK_REPORT="${report}" \
    build/tests/shell/walk/test_shell_walk --gtest_filter="Walks/RandomWalk.*/${engine}_seed1" \
    || status=$?
done
echo "--- report (${report})"
cat "${report}"
exit "${status}"
