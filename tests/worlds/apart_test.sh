#!/usr/bin/env bash
# A world sees its own headers and none of another world's: the build refuses such an include.
# The argument is the build folder.
set -euo pipefail
commands=$1/compile_commands.json
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*" && exit 1; }
worlds=(africa autumn sea winter)

# sees <world> <header>: whether a source of that world's folder finds the header.
sees() {
  local command
  command=$(grep -m1 "\"command\": .* -c [^ ]*/src/worlds/$1/[^ \"]*\.cpp\"" "$commands") ||
    fail "no source of $1 is built"
  echo "#include \"$2\"" >"$scratch/probe.cpp"
  # The compiler and the include folders of that source, and nothing of what it writes.
  # shellcheck disable=SC2046
  $(sed -E 's/^ *"command": "([^ ]+) .*/\1/' <<<"$command") $(grep -o -- '-I[^ ]*' <<<"$command") \
    -std=c++20 -E -o /dev/null "$scratch/probe.cpp" 2>/dev/null
}

for world in "${worlds[@]}"; do
  sees "$world" "worlds/$world/${world}_scene.h" || fail "$world does not see its own scene"
  for other in "${worlds[@]}"; do
    [[ $other == "$world" ]] && continue
    ! sees "$world" "worlds/$other/${other}_scene.h" || fail "$world sees the $other"
  done
done
