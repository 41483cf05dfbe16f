#!/usr/bin/env bash
# Sets up everything, checks the layout of the C++ files and runs every test: the whole suite,
# the Debian package built from the same tree, checked and started, the same suite built with
# AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzz target for a short time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check_format.sh
jobs=$(nproc)

cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_WERROR=ON -DVELMORA_WITH_BENCH=ON
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"
# The Debian package of the same tree, unpacked and started as an installed program.
scripts/check_package.sh build/test

cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DVELMORA_WERROR=ON -DVELMORA_WITH_ASAN=ON
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/asan --output-on-failure -j "$jobs"

CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELMORA_WITH_FUZZ=ON -DVELMORA_WITH_GUI=OFF -DVELMORA_WITH_TESTS=OFF
cmake --build build/fuzz -j "$jobs"
for target in build/fuzz/fuzz/fuzz_*; do
  name=$(basename "$target")
  corpus=build/fuzz/corpus/$name
  mkdir -p "$corpus"
  # The test fixtures of the file a target reads make its first inputs.
  case "$name" in
    fuzz_ledger_reader | fuzz_cp932_decode | fuzz_completion_index | fuzz_search_query)
      seeds=tests/fixtures/ledger ;;
    fuzz_fixed_entries) seeds=tests/fixtures/fixed_entries ;;
    fuzz_category_reader) seeds=tests/fixtures/categories ;;
    fuzz_settings_reader | fuzz_settings_writer | fuzz_placement_and_path) seeds=tests/fixtures/settings ;;
    fuzz_reports) seeds=tests/fixtures/reports ;;
    fuzz_yearly_reader) seeds=tests/fixtures/yearly ;;
    fuzz_budget_reader) seeds=tests/fixtures/budgets ;;
    fuzz_journal_record) seeds=tests/fixtures/journal ;;
    fuzz_statement_reader | fuzz_qif_reader | fuzz_ofx_statement) seeds=tests/fixtures/statements ;;
    fuzz_import_settings_reader) seeds=tests/fixtures/rules ;;
    *) seeds= ;;
  esac
  if [ -n "$seeds" ]; then cp -n "$seeds"/* "$corpus"/; fi
  echo "== $name"
  # The suppressions name leaks of libraries, such as libofx's on a statement it cannot finish.
  LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
    "$target" -max_total_time=20 -rss_limit_mb=2048 -print_final_stats=1 "$corpus"
done
