#!/usr/bin/env bash
# Fails when a tracked C++ file differs from the committed .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! git ls-files -z '*.cpp' '*.h' '*.c' | grep -zv '/corpus/' |
    xargs -0 -n 64 -P "$(nproc)" clang-format --dry-run -Werror --ferror-limit=1; then
  echo "format: files above differ from .clang-format (clang-format -i them)" >&2
  exit 1
fi
echo "format: clean"
