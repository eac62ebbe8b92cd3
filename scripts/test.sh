#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test twice: the
# RelWithDebInfo build in ./build, then the Debug build with AddressSanitizer and
# UndefinedBehaviorSanitizer in ./build-asan, whose suite also runs each fuzz target
# for a few seconds (ctest label "fuzz").
#
# The sanitizer build is compiled while the first suite runs, at the lowest priority: many
# tests wait for other processes (the stand-ins, the database server, a program starting or
# ending), and the compiler takes the processor time they leave. Its output is shown once
# the suite has run.
#
# Each phase starts with a line "--- phase: <name>" (install, build, tests, sanitizer-build,
# sanitizer-tests) that names the previous phase's wall time; scripts/time-ci.sh reads them.
# The sanitizer-build phase is what remains of that build after the first suite.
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
mkdir -p build-asan
nice -n 19 bash scripts/build-sanitized.sh >build-asan/build.log 2>&1 &
sanitizer_build=$!
tests_status=0
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)") || tests_status=$?

phase sanitizer-build
sanitizer_build_status=0
wait "${sanitizer_build}" || sanitizer_build_status=$?
cat build-asan/build.log
if [ "${tests_status}" -ne 0 ] || [ "${sanitizer_build_status}" -ne 0 ]; then
  [ "${tests_status}" -eq 0 ] || echo "The tests of ./build failed." >&2
  [ "${sanitizer_build_status}" -eq 0 ] || echo "The sanitizer build in ./build-asan failed." >&2
  exit 1
fi
phase sanitizer-tests
# shellcheck source=scripts/sanitizer-env.sh
. scripts/sanitizer-env.sh
(cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")
phase
