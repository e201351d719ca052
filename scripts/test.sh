#!/usr/bin/env bash
# Sets everything up and runs the whole test suite. Usage: scripts/test.sh [preset]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-debug}
scripts/setup.sh "$preset"
ctest --preset "$preset" -j "$(nproc)"
