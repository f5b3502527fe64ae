#!/usr/bin/env bash
# What cannot start says why in one line and fails. The argument is the build folder.
set -euo pipefail
game=$1/doctor-pip
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_CONFIG_HOME=$scratch XDG_RUNTIME_DIR=$scratch

# refuses <words expected> <command>...
refuses() {
  local words=$1 status=0 said
  shift
  said=$(timeout 60 "$@" 2>&1) || status=$?
  if [[ $status != 1 || $said != *"$words"* || $said == *$'\n'* ]]; then
    echo "$*: expected one line with '$words' and status 1, got status $status and: $said"
    exit 1
  fi
}

[[ $("$game" --help) == *"--size WxH"* ]]
refuses frobnicate "$game" --frobnicate
refuses stray "$game" stray
refuses size "$game" --size
refuses size "$game" --size 800by600
refuses "no display" "$game"
refuses "no display" env SDL_VIDEODRIVER=dummy "$game"

# An installed game gets as far as the display, once its resources are there.
mkdir -p "$scratch/bin" "$scratch/share/doctor-pip"
cp "$game" "$scratch/bin"
refuses "no resource folder" "$scratch/bin/doctor-pip"
ln -s "$(realpath "$1/resources")" "$scratch/share/doctor-pip/resources"
refuses "no display" "$scratch/bin/doctor-pip"
