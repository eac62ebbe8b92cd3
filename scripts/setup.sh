#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine and starts the planning board
# (installs packages and builds on first use).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
