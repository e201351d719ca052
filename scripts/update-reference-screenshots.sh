#!/usr/bin/env bash
# Regenerates the reference screenshots that the screenshot tests compare against. Run it after a
# deliberate change to how the sample looks, look at the pictures, and commit them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh debug
play=build/debug/app/tavo-play
out=tests/fixtures/screenshots
mkdir -p "$out"
"$play" --headless --scene Room --frames 10 --screenshot "$out/room.png"
"$play" --headless --scene Room --frames 180 --replay tests/fixtures/replays/room_taps.replay \
    --screenshot "$out/room_after_taps.png"
# The subtitle typed half-way and whole, with its ruby.
"$play" --headless --scene Room --frames 60 --screenshot "$out/room_half_typed.png"
"$play" --headless --scene Room --frames 200 --screenshot "$out/room_typed.png"
# The detective's first line in the interview, fully typed, with its ruby.
"$play" --headless --scene Interview --frames 150 --screenshot "$out/interview_ruby.png"
echo "Wrote $out/room.png, room_after_taps.png, room_half_typed.png, room_typed.png and interview_ruby.png"
