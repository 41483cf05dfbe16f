#!/usr/bin/env bash
# Fails when a tracked C++ file differs from the layout clang-format gives it under the
# repository's .clang-format, naming each difference. Runs before the builds, so that a
# difference fails the test command at once.
set -euo pipefail
cd "$(dirname "$0")/.."

git ls-files -z '*.cpp' '*.h' | xargs -0 --no-run-if-empty clang-format --dry-run -Werror
