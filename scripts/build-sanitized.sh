#!/usr/bin/env bash
# Configures and builds the project in ./build-asan: Debug (so the debug-only checks run; at -O1, see CMakeLists.txt)
# with AddressSanitizer and UndefinedBehaviorSanitizer, built by clang together with the
# fuzz targets. Source scripts/sanitizer-env.sh before running anything built here.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
# shellcheck source=scripts/sanitizer-env.sh
. scripts/sanitizer-env.sh
# shellcheck source=scripts/ccache-env.sh
. scripts/ccache-env.sh
plandora_generator_for build-asan
cmake -S . -B build-asan "${plandora_generator[@]}" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DPLANDORA_SANITIZE=ON -DPLANDORA_BUILD_FUZZ=ON -DPLANDORA_BUILD_BENCH=OFF "${plandora_ccache_launcher[@]}" >/dev/null
cmake --build build-asan -j "${PLANDORA_JOBS:-$(nproc)}"
