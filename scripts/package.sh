#!/usr/bin/env bash
# Builds the game's Debian package, build/courier-city_<version>_amd64.deb: a release build of
# the game in build/, then CPack over its install rules (cmake/Install.cmake), with the
# dependencies worked out from the binary by dpkg-shlibdeps. Prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/install-deps.sh packaging
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build --parallel --target courier-city
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)"
deb="build/courier-city_${version}_amd64.deb"
rm -f "$deb"
(cd build && cpack --config CPackConfig.cmake > /dev/null)
[ -f "$deb" ] || { echo "CPack did not make $deb" >&2; exit 1; }
echo "$deb"
