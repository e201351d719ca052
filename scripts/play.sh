#!/usr/bin/env bash
# Sets everything up and starts the game. Extra arguments go to tavo-play.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh release
exec build/release/app/tavo-play --content content/sample "$@"
