#!/usr/bin/env bash
# Runs clang-tidy with the committed .clang-tidy on the C++ sources changed
# since a base revision (default: the previous commit).
#   tools/tidy.sh <build dir with compile_commands.json> [base revision]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?build folder}
base=${2:-HEAD~1}
git rev-parse -q --verify "$base^{commit}" >/dev/null || { echo "tidy: no base $base, nothing to check"; exit 0; }
mapfile -t files < <(git diff --name-only --diff-filter=AMR "$base" -- \
  'app/*.cpp' 'corelib/*.cpp' 'records/*.cpp' 'zrforms/*.cpp' 'vdx/*.cpp')
if [ ${#files[@]} -eq 0 ]; then
  echo "tidy: no changed sources"
  exit 0
fi
# clang cannot read gcc's precompiled headers: give it the commands without them.
db="$build/tidy"
mkdir -p "$db"
python3 - "$build/compile_commands.json" "$db/compile_commands.json" <<'PY'
import json, re, sys
entries = json.load(open(sys.argv[1]))
for e in entries:
    e["command"] = re.sub(r" -Winvalid-pch| -include \S*cmake_pch\.hxx", "", e["command"])
json.dump(entries, open(sys.argv[2], "w"))
PY
echo "tidy: ${#files[@]} changed sources"
printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -n 4 clang-tidy -p "$db" --quiet
