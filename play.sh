#!/usr/bin/env bash
# Installs what is missing, makes a release build in build/ and starts the game.
# Any arguments go to the game (see ./play.sh --help).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build --parallel --target courier-city
exec build/courier-city "$@"
