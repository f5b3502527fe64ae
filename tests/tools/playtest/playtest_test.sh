#!/usr/bin/env bash
# The playtest program: its last line, its hash, its pictures and its refusals.
set -euo pipefail
playtest=$1/playtest
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*" && exit 1; }

first=$("$playtest" --world Afrika --seed 5 --toddler | tail -n 1)
[[ $first == "$("$playtest" --world Afrika --seed 5 --toddler | tail -n 1)" ]] || fail "one seed gave two runs"
[[ $first != "$("$playtest" --world Afrika --seed 6 --toddler | tail -n 1)" ]] || fail "two seeds gave one run"
shape='^\{"world": "Afrika", "healed": \[.*\], "figures": 3, "items": [5-9], "arrived": "Sea", "errors": 0, "hash": "[0-9a-f]+"\}$'
[[ $first =~ $shape ]] || fail "the last line is $first"

plain=$("$playtest" --world Sea --size 512x384)
[[ $plain == "$("$playtest" --world Sea --size 512x384 --shots "$scratch")" ]] || fail "drawing changed the run"
ls "$scratch"/*-menu.png "$scratch"/*-arrival.png "$scratch"/*-backpack-fitted.png >/dev/null

for options in "" "--world Moon" "--world Sea --size 3" "--world Sea --pointer pen" "--world Sea --loud"; do
  # shellcheck disable=SC2086
  ! "$playtest" $options 2>/dev/null || fail "playtest $options was accepted"
done
