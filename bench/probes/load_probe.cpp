// One load of a ledger file with its names looked up, run once, for timing a whole process
// side by side with other tools on the same files (bench_reports_bench --write-samples writes
// them):
//   bench_load_probe CODE LEDGER
// The exit status says whether the file was read.
#include <cstdio>

#include "core/categories/category_table.h"
#include "core/ledger/ledger_file.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s CODE LEDGER\n", argv[0]);
    return 2;
  }
  const velmora::CategoryTable table = velmora::LoadCategoryTable(argv[1]);
  const std::optional<velmora::Ledger> ledger = velmora::ReadLedgerFile(argv[2], table);
  if (!ledger) return 1;
  std::printf("entries %zu\n", ledger->size());
  return 0;
}
