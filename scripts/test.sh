#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test twice: the
# RelWithDebInfo build in ./build, then the Debug build with AddressSanitizer and
# UndefinedBehaviorSanitizer in ./build-asan, whose suite also runs each fuzz target
# for a few seconds (ctest label "fuzz").
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
[ -f scripts/start-test-services.sh ] && bash scripts/start-test-services.sh
bash scripts/build.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")

bash scripts/build-sanitized.sh
# shellcheck source=scripts/sanitizer-env.sh
. scripts/sanitizer-env.sh
(cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")
