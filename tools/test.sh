#!/usr/bin/env bash
# Installs what is missing, checks the format, builds from scratch with
# warnings as errors, runs clang-tidy on the last commit's sources, then runs
# every test once: the unit and database tests in a build with AddressSanitizer
# and UBSan, the window, server, end-to-end and package tests in the release
# build, then the fuzz targets.
# The compiler cache (ccache, outside the checkout) makes repeated runs short.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
jobs=$(nproc)
# Style first: an unformatted change fails before anything is built.
tools/check-format.sh

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build-test -j "$jobs"
tools/tidy.sh build-test
tools/fbserver.sh start build-test
trap 'tools/fbserver.sh stop build-test' EXIT
# Server-mode tests read the server's address and test login from the environment.
set -a; . build-test/fbserver.env; set +a
(cd build-test && ctest --output-on-failure -j "$jobs" --timeout 600 -LE 'unit|db')

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTERVANA_SANITIZE=ON -DTERVANA_BUILD_BENCH=OFF \
    -DTERVANA_TEST_SHARDS=4
cmake --build build-asan -j "$jobs" --target tervana_tests_unit tervana_tests_db
(cd build-asan && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j "$jobs" --timeout 900 -L 'unit|db')

# Fuzz targets (libFuzzer, clang) for the readers of outside files, each for a bounded time.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DTERVANA_FUZZ=ON -DTERVANA_BUILD_BENCH=OFF
cmake --build build-fuzz -j "$jobs" --target fuzz_tips fuzz_rtf fuzz_ini fuzz_session fuzz_psg fuzz_filter fuzz_photo
(cd build-fuzz && ctest --output-on-failure -j "$jobs" -L fuzz --timeout 300)
