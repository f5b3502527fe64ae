#!/usr/bin/env bash
# SIGTERM ends the game cleanly, early or late, and it runs without a sound device. Losing the display is
# a plain failure, not a crash.
source "$(dirname "$0")/display.sh"

for delay in 0 0.3 2; do
  start_game --size 640x480
  sleep $delay
  end_game
done

SDL_AUDIODRIVER=none start_game --fullscreen
await "the notice of silence" grep -q "No sound device" "$scratch/log"
sleep 2
# No window manager is here to stretch the window.
xdotool search --name '^Doctor Pip$' getwindowgeometry | grep -q 1024x768 || fail "The window is not the screen's size"
end_game

start_game
await "the menu's atlases" grep -q "Atlas count" "$scratch/log"
kill -TERM "$display_id"
status=0
wait "$game_id" || status=$?
((status == 1)) || fail "Without its display the game ended with status $status"
