#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when some are missing.
# Usage: scripts/deps.sh [build|desktop|all|fuzz|format|soak]
set -euo pipefail

build_pkgs=(g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev libglm-dev)
desktop_pkgs=(libsdl2-dev libsdl2-mixer-dev libx11-dev libepoxy-dev libfreetype-dev libfontconfig-dev
              fonts-noto-cjk fonts-dejavu-core libstb-dev libgl1-mesa-dri libegl-mesa0 libcurl4-openssl-dev)

# clang++ for the second compiler of the test script and for libFuzzer.
clang_pkgs=(clang libclang-rt-14-dev clang-format)

# scripts/soak: a virtual X display for the game's window, and the input it is played with.
soak_pkgs=(xvfb xdotool)

case "${1:-all}" in
  build) wanted=("${build_pkgs[@]}") ;;
  desktop) wanted=("${build_pkgs[@]}" "${desktop_pkgs[@]}") ;;
  all) wanted=("${build_pkgs[@]}" "${desktop_pkgs[@]}" "${clang_pkgs[@]}" "${soak_pkgs[@]}") ;;
  fuzz) wanted=("${build_pkgs[@]}" "${clang_pkgs[@]}") ;;
  format) wanted=(clang-format) ;;
  soak) wanted=("${build_pkgs[@]}" "${desktop_pkgs[@]}" "${soak_pkgs[@]}") ;;
  *) echo "usage: $0 [build|desktop|all|fuzz|format|soak]" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "These packages are missing and installing them needs root: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
