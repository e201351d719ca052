#!/usr/bin/env bash
# Sets everything up and starts the game. Builds only tavo-play and the libraries it needs.
# Extra arguments go to tavo-play.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh release tavo-play
exec build/release/app/tavo-play --content content/sample "$@"
