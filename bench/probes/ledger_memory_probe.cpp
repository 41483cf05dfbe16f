// The resident memory of a ledger in the program's document, against the file's size, run
// once on a file of your choice (ledger_file_bench --make writes a sample ledger):
//   bench_ledger_memory_probe CODE LEDGER
// It prints the resident memory and its peak after the load and after the first entry put in
// (which sorts a ledger that is not in date order and keeps that order for an undo), each with
// its ratio to the file's size; a ledger is meant to stay within 1.5 times its size. The exit
// status says whether the file was read.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/categories/category_table.h"
#include "core/document/ledger_document.h"

namespace velmora::bench {
namespace {

// A figure of /proc/self/status in KiB, such as "VmRSS".
double StatusMiB(const char* name) {
  std::ifstream status("/proc/self/status");
  const std::string prefix = std::string(name) + ":";
  for (std::string line; std::getline(status, line);) {
    if (line.compare(0, prefix.size(), prefix) == 0) {
      return std::stod(line.substr(prefix.size())) / 1024;
    }
  }
  return 0;
}

void Print(const char* stage, double fileMiB, double baseMiB) {
  const double resident = StatusMiB("VmRSS") - baseMiB;
  const double peak = StatusMiB("VmHWM") - baseMiB;
  std::printf("%-12s resident %8.1f MiB (%.2fx)  peak %8.1f MiB (%.2fx)\n", stage, resident,
              resident / fileMiB, peak, peak / fileMiB);
}

}  // namespace
}  // namespace velmora::bench

int main(int argc, char** argv) {
  using namespace velmora;
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s CODE LEDGER\n", argv[0]);
    return 2;
  }
  const CategoryTable table = LoadCategoryTable(argv[1]);
  const double fileMiB = static_cast<double>(std::filesystem::file_size(argv[2])) / (1 << 20);
  // What the process holds before the ledger: its code, libraries and the table.
  const double baseMiB = bench::StatusMiB("VmRSS");
  std::printf("file %.1f MiB, process before the load %.1f MiB\n", fileMiB, baseMiB);
  LedgerDocument document;
  if (!document.Open(argv[2], table)) return 1;
  bench::Print("load", fileMiB, baseMiB);
  document.Add("2026/12/15,101,probe,1", u"");
  bench::Print("first add", fileMiB, baseMiB);
  return 0;
}
