#!/usr/bin/env bash
# A click with a real mouse in a real window changes the picture, and nothing else does.
source "$(dirname "$0")/display.sh"

# Pixels from the top left of the window, which fills the screen: the menu's rate button, whose prompt dims
# the scene, and three still points of the backdrop.
button="167 710"
probes=("40 110" "984 110" "512 755")

# The screen's file ends with its rows of blue, green, red and one unused byte.
colours() {
  local file=$scratch/Xvfb_screen0 probe x y
  for probe in "${probes[@]}"; do
    read -r x y <<<"$probe"
    od -An -tx1 -N3 -j $(($(stat -c%s "$file") - 4 * (1024 * (768 - y) - x))) "$file"
  done
}

# Longer than any picture of the start-up stands.
menu_stands_still() {
  menu=$(colours)
  [[ $menu != *"00 00 00"* ]] || return 1
  for _ in {1..25}; do
    sleep 0.2
    [[ $(colours) == "$menu" ]] || return 1
  done
}

picture_has_changed() { [[ $(colours) != "$menu" ]]; }

start_game --size 1024x768
xdotool mousemove $button
await "the menu" menu_stands_still
xdotool click 1
await "the click to change the picture" picture_has_changed
end_game
