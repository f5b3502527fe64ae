#!/usr/bin/env bash
# SIGTERM ends the game cleanly, early or late, and it runs without a sound device.
source "$(dirname "$0")/display.sh"

for delay in 0 0.3 2; do
  start_game --size 640x480
  sleep $delay
  end_game
done

SDL_AUDIODRIVER=none start_game --fullscreen
await "the notice of silence" grep -q "No sound device" "$scratch/log"
sleep 2
end_game
