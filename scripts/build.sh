#!/usr/bin/env bash
# Configures and builds the project in ./build with all cores.
set -euo pipefail
cd "$(dirname "$0")/.."
# The test list is read by running each test program after it is built; Qt needs no display for that.
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
