#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs the tests in two builds: the
# RelWithDebInfo build in ./build, then the Debug build with AddressSanitizer and
# UndefinedBehaviorSanitizer in ./build-asan, whose suite also runs each fuzz target
# for a few seconds (ctest label "fuzz"). The second suite leaves out what would only repeat
# the first: the checks of the source tree (layers, names), and above the database and ERP
# layers the PostgreSQL variants (tests/support/TestDatabase.h says why).
#
# Each phase starts with a line "--- phase: <name>" (install, build, tests, sanitizer-build,
# sanitizer-tests) that names the previous phase's wall time; scripts/time-ci.sh reads them.
set -euo pipefail
cd "$(dirname "$0")/.."

phase=""
phase_start="${SECONDS}"
# phase <name>: marks the start of the next phase (no name: the end of the last one).
phase() {
  local took=""
  if [ -n "${phase}" ]; then
    local s=$((SECONDS - phase_start))
    took="${phase} took $((s / 60)) min $((s % 60)) s"
  fi
  if [ -n "${1:-}" ]; then
    echo "--- phase: $1${took:+ (${took})}"
  else
    echo "--- ${took}"
  fi
  phase="${1:-}"
  phase_start="${SECONDS}"
}

phase install
bash scripts/install-deps.sh
[ -f scripts/start-test-services.sh ] && bash scripts/start-test-services.sh
phase build
bash scripts/build.sh
phase tests
# The release tests leave the cores partly idle while they wait for other processes: the
# sanitizer build starts beside them, one job at the lowest priority, in its own process group.
nice -n 19 env PLANDORA_JOBS=1 setsid bash scripts/build-sanitized.sh > build-sanitized-beside.log 2>&1 &
beside=$!
status=0
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)") || status=$?
kill -INT -- "-${beside}" 2>/dev/null || true
wait "${beside}" 2>/dev/null || true
[ "${status}" -eq 0 ] || exit "${status}"

phase sanitizer-build
bash scripts/build-sanitized.sh
phase sanitizer-tests
# shellcheck source=scripts/sanitizer-env.sh
. scripts/sanitizer-env.sh
(cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")
phase
