// Reading the settings the program reads at start-up: the settings file as the program writes
// it, and the same settings at the end of a file that also holds a thousand lines of other
// sections (a file shared with hand-written notes). The yardstick is reading the same file's
// bytes and nothing more, the least any reader of the file can cost.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "core/files/line_file.h"
#include "core/settings/settings_file.h"
#include "support/sample_files.h"

namespace velmora::bench {
namespace {

Settings StartupSettings() {
  Settings settings;
  settings.autoOpen = true;
  settings.saveWindowSize = true;
  settings.lastSaveFile = u"/home/利用者/家計簿/2026年/202612.vlm";
  settings.placement = {1200, 2400, 8775, 5475, WindowState::Normal};
  return settings;
}

// Other sections before the program's own, of `lines` key lines in all.
std::string OtherSections(size_t lines) {
  std::string text;
  for (size_t i = 0; i < lines; ++i) {
    if (i % 20 == 0) text += "[Notes" + std::to_string(i / 20) + "]\r\n";
    text += "Item" + std::to_string(i) + "=memo text " + std::to_string(i * 7) + "\r\n";
  }
  return text;
}

// The settings file the program writes for StartupSettings(), after `otherLines` lines of
// other sections.
const std::filesystem::path& SampleSettings(size_t otherLines) {
  static std::map<size_t, std::filesystem::path> files;
  auto found = files.find(otherLines);
  if (found == files.end()) {
    const std::filesystem::path file =
        WriteSample(std::filesystem::temp_directory_path() /
                        ("velmora-bench-settings-" + std::to_string(otherLines) + ".ini"),
                    OtherSections(otherLines));
    if (SaveSettingsFile(file, StartupSettings()) != SaveOutcome::Saved) std::abort();
    found = files.emplace(otherLines, file).first;
  }
  return found->second;
}

void LoadStartupSettings(benchmark::State& state) {
  const std::filesystem::path& file = SampleSettings(static_cast<size_t>(state.range(0)));
  const Settings expected = StartupSettings();
  for (auto _ : state) {
    const Settings settings = LoadSettingsFile(file);
    if (settings.lastSaveFile != expected.lastSaveFile ||
        settings.placement.left != expected.placement.left) {
      state.SkipWithError("settings not read back");
    }
    benchmark::DoNotOptimize(settings);
  }
  state.SetBytesProcessed(
      static_cast<int64_t>(state.iterations() * std::filesystem::file_size(file)));
}
BENCHMARK(LoadStartupSettings)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

void ReadSettingsBytes(benchmark::State& state) {
  const std::filesystem::path& file = SampleSettings(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    std::optional<std::string> bytes = ReadWholeFile(file);
    if (!bytes) state.SkipWithError("file not read");
    benchmark::DoNotOptimize(bytes);
  }
  state.SetBytesProcessed(
      static_cast<int64_t>(state.iterations() * std::filesystem::file_size(file)));
}
BENCHMARK(ReadSettingsBytes)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The settings from bytes already in memory: the parse and the lookups alone.
void SettingsFromBytes(benchmark::State& state) {
  const std::optional<std::string> bytes =
      ReadWholeFile(SampleSettings(static_cast<size_t>(state.range(0))));
  if (!bytes) state.SkipWithError("file not read");
  for (auto _ : state) {
    const Settings settings = SettingsFromProfile(ProfileFile::Parse(*bytes));
    benchmark::DoNotOptimize(settings);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes->size()));
}
BENCHMARK(SettingsFromBytes)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora::bench

BENCHMARK_MAIN();
