#!/usr/bin/env bash
# Installs the Debian packages the game builds and tests with, only when some are missing.
# `scripts/install-deps.sh packaging` installs instead the tools that build and check the game's
# Debian package (scripts/package.sh, scripts/check-package.sh), which the tests do not need.
# `scripts/install-deps.sh web` installs the browser build's tools (scripts/build-web.sh): the
# compiler to WebAssembly, the browser its test drives, and what fetching and preparing the
# libraries' source packages takes.
# Given package names, installs those instead (as the measuring scripts do), the same way.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config clang-format
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev
  libbullet-dev librecast-dev libglm-dev
  libsqlite3-dev nlohmann-json3-dev libspdlog-dev libcli11-dev libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-dejavu-core xvfb xauth libgl1-mesa-dri libglx-mesa0 libegl1 libegl-mesa0
)
[ $# -gt 0 ] && packages=("$@")

packaging=(dpkg-dev file lintian desktop-file-utils appstream)
if [ "${1:-}" = "packaging" ]; then
  packages=("${packaging[@]}")
fi
web=(emscripten chromium tcl dpkg-dev xz-utils)
if [ "${1:-}" = "web" ]; then
  packages=("${web[@]}")
  # The browser test's one npm package needs an npm client; a node that brings its own keeps it.
  command -v npm >/dev/null 2>&1 || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 || { echo "Need root (or sudo) to install: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
