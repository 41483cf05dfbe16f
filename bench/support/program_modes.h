#pragma once

#include <string_view>

namespace velmora::bench {

// Whether the benchmark program was started in one of its own modes (--make FILE and the
// like, for timing whole processes beside other tools) rather than to run its benchmarks,
// whose options all begin with --benchmark.
inline bool AsksForAMode(int argc, char** argv) {
  if (argc < 2) return false;
  const std::string_view first(argv[1]);
  return first.starts_with("--") && !first.starts_with("--benchmark");
}

}  // namespace velmora::bench
