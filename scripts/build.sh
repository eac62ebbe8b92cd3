#!/usr/bin/env bash
# Configures the project in ./build (RelWithDebInfo) and builds it with all cores: the
# targets given, or everything (tests and benchmarks included) when none is given.
#   bash scripts/build.sh [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
# The test list is read by running each test program after it is built; Qt needs no display for that.
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
# shellcheck source=scripts/ccache-env.sh
. scripts/ccache-env.sh
plandora_generator_for build
cmake -S . -B build "${plandora_generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${plandora_compiler[@]}" "${plandora_ccache_launcher[@]}" >/dev/null
targets=()
for target in "$@"; do targets+=(--target "${target}"); done
cmake --build build -j "${PLANDORA_JOBS:-$(nproc)}" "${targets[@]}"
