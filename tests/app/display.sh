# Sourced by tests that run the real game on a display of their own. Their argument is the build folder.
set -euo pipefail
for tool in Xvfb xdotool; do
  command -v $tool >/dev/null || { echo "$tool is not installed"; exit 77; }
done

game=$(realpath "$1")/doctor-pip
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

fail() {
  echo "$1"
  cat "$scratch/log" 2>/dev/null
  exit 1
}

# await <what> <command>... repeats the command until it succeeds.
await() {
  local what=$1 deadline=$((SECONDS + 120))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || fail "Waited in vain for $what"
    sleep 0.05
  done
}

window_is_open() { xdotool search --onlyvisible --name '^Doctor Pip$' >/dev/null 2>&1; }

start_game() {
  "$game" "$@" >"$scratch/log" 2>&1 &
  game_id=$!
  await "the window" window_is_open
}

end_game() {
  kill -TERM "$game_id" || fail "The game had ended by itself"
  wait "$game_id" || fail "The game ended with status $?"
}

# The screen's pixels are kept in $scratch/Xvfb_screen0.
Xvfb -displayfd 3 -screen 0 1024x768x24 -fbdir "$scratch" -noreset 3>"$scratch/display" 2>/dev/null &
display_id=$!
await "the display" test -s "$scratch/display"
DISPLAY=:$(<"$scratch/display")
# With no message bus of the desktop to be found, the bus library starts one by forking the game while its
# other threads run, and under the address sanitizer the child can wait for ever on a lock that one of them
# held. A bus that is named but absent is given up at once.
export DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME=$scratch
export DBUS_SESSION_BUS_ADDRESS=unix:path=$scratch/no-bus
