#!/usr/bin/env bash
# Sets up everything and starts Velmora. Its settings and category files live next to the
# program, in build/release/app.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DVELMORA_WITH_TESTS=OFF
cmake --build build/release --target velmora -j "$(nproc)"
exec build/release/app/velmora
