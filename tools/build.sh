# shellcheck shell=bash
# What ./play, ./check and .ci/run share. They source it, and set `root` to the checkout first.

listed_packages() {
  sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$root/packages.txt"
}

say_what_is_needed() {
  echo "Doctor Pip needs these packages, by their Debian names:" "$@" >&2
}

has_apt() {
  command -v apt-get >/dev/null && command -v dpkg-query >/dev/null
}

install_packages() {
  has_apt || return 0
  local package missing=() as_root=()
  for package in $(listed_packages); do
    [[ $(dpkg-query -W -f='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if (($(id -u) != 0)); then
    if ! command -v sudo >/dev/null; then
      say_what_is_needed "${missing[@]}"
      echo "There is no sudo here: install them as root, then try again." >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  # One unreachable source fails the update, yet the others may hold all that is needed.
  "${as_root[@]}" apt-get update || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get -o DPkg::Lock::Timeout=300 install -y --no-install-recommends "${missing[@]}"
}

# configure <folder> [cmake option...] sets a build folder up, unless it is ready for this checkout.
configure() {
  local folder=$root/$1
  shift
  if [[ -f $folder/build.ninja ]] &&
    grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$folder/CMakeCache.txt"; then
    return 0
  fi
  cmake --fresh -S "$root" -B "$folder" -G Ninja "$@" && return 0
  # shellcheck disable=SC2046
  has_apt || say_what_is_needed $(listed_packages)
  exit 1
}

# run_tests <folder> [ctest option...]
run_tests() {
  local folder=$root/$1
  shift
  ctest --test-dir "$folder" --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --output-on-failure \
    --no-tests=error "$@"
}
