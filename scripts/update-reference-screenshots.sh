#!/usr/bin/env bash
# Regenerates the reference screenshots that the screenshot tests compare against. Run it after a
# deliberate change to how the sample looks, look at the pictures, and commit them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh debug tavo-play
play=build/debug/app/tavo-play
out=tests/fixtures/screenshots
mkdir -p "$out"
"$play" --headless --scene Room --frames 10 --screenshot "$out/room.png"
"$play" --headless --scene Room --frames 180 --replay tests/fixtures/replays/room_taps.replay \
    --screenshot "$out/room_after_taps.png"
# The subtitle typed half-way and whole, with its ruby.
"$play" --headless --scene Room --frames 60 --screenshot "$out/room_half_typed.png"
"$play" --headless --scene Room --frames 200 --screenshot "$out/room_typed.png"
# The room's menus: canvas ones and the framework-drawn status menu.
"$play" --headless --scene Room --frames 30 --screenshot "$out/room_menus.png"
# The pause menu opened by a tap on the in-game menu button.
"$play" --headless --scene Room --frames 45 --replay tests/fixtures/replays/room_pause.replay \
    --screenshot "$out/room_pause.png"
# The detective's first line in the interview, fully typed, with its ruby.
"$play" --headless --scene Interview --frames 150 --screenshot "$out/interview_ruby.png"
# The hall's camera show: half-way through the fade-out, and the close camera after the cross-fade.
"$play" --headless --scene Hall --frames 34 --replay tests/fixtures/replays/hall_camera_show.replay \
    --screenshot "$out/hall_fade_half.png"
"$play" --headless --scene Hall --frames 270 --replay tests/fixtures/replays/hall_camera_show.replay \
    --screenshot "$out/hall_after_crossfade.png"
echo "Wrote $out/room.png, room_after_taps.png, room_half_typed.png, room_typed.png, room_menus.png, room_pause.png, interview_ruby.png, hall_fade_half.png and hall_after_crossfade.png"
