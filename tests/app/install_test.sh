#!/usr/bin/env bash
# The installed game holds every resource, and runs on them wherever it is moved to and started from.
source "$(dirname "$0")/display.sh"

cmake --install "$1" --prefix "$scratch/prefix" >/dev/null
mv "$scratch/prefix" "$scratch/moved here"
resources="$scratch/moved here/share/doctor-pip/resources"
diff -r "$1/resources/" "$resources" || fail "The installed resources differ from the built ones"

game=$scratch/link
ln -s "$scratch/moved here/bin/doctor-pip" "$game"
cd /
start_game --size 640x400
end_game

rm -r "$resources"
timeout 60 "$game" >"$scratch/log" 2>&1 || true
grep -q "no resource folder" "$scratch/log" || fail "The installed game does not depend on its own resources"
