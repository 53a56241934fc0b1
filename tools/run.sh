#!/usr/bin/env bash
# Installs what is missing, builds Zenthor and starts it on the shipped
# collection, in the folder that holds it. Arguments are passed on.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j"$(nproc)" --target zenthor >/dev/null
cd sample
if (($# == 0)); then set -- Trial.txt; fi
exec ../build/release/shell/zenthor "$@"
