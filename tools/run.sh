#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on the embedded databases.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTERVANA_BUILD_TESTS=OFF -DTERVANA_BUILD_BENCH=OFF
cmake --build build --target tervana tvdbtool
exec build/bin/tervana "$@"
