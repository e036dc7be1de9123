#!/usr/bin/env bash
# Serves build-web/site/ on 127.0.0.1 and plays it in the distribution's chromium, headless,
# through puppeteer-core (the npm package that brings no browser of its own), kept under
# build-web/npm/. scripts/build-web.sh builds the site first.
set -euo pipefail
cd "$(dirname "$0")/../.."
site=build-web/site
npm_dir=build-web/npm
puppeteer_version=24.10.0
[ -f "$site/index.html" ] || { echo "run-browser-test: no site in $site; run scripts/build-web.sh" >&2; exit 1; }
if [ ! -f "$npm_dir/node_modules/puppeteer-core/package.json" ] ||
  ! grep -q "\"version\": \"$puppeteer_version\"" "$npm_dir/node_modules/puppeteer-core/package.json"; then
  mkdir -p "$npm_dir"
  PUPPETEER_SKIP_DOWNLOAD=1 npm install --prefix "$npm_dir" --no-audit --no-fund --silent \
    "puppeteer-core@$puppeteer_version"
fi
port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
python3 -m http.server "$port" --bind 127.0.0.1 -d "$site" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/index.html')" 2>/dev/null && break
  sleep 0.1
done
node tests/web/browser-test.mjs "http://127.0.0.1:$port/index.html" "$npm_dir/node_modules/puppeteer-core"
