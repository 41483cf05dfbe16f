// The main window with a ledger of a million entries: putting the loaded entries into the
// list, and adding one entry to it, against the core's reading of the same file. The windows
// are given the keyboard by the benchmarks themselves, so that they run alike with or without
// a window manager.

#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "core/categories/category_table.h"
#include "core/document/ledger_document.h"
#include "core/ledger/ledger_file.h"
#include "core/program/program_state.h"
#include "support/sample_context.h"
#include "support/sample_files.h"
#include "ui/main/entry_list_model.h"
#include "ui/main/frm_main.h"
#include "ui/toolkit/app_context.h"
#include "ui/toolkit/report_list_view.h"

namespace velmora::bench {
namespace {

constexpr size_t kEntries = 1'000'000;
constexpr size_t kCategories = 21;

// A document shown in the main window's list, sized as a small window, already painted once.
struct ShownDocument {
  ShownDocument() {
    document.SetListener(&model);
    view.setModel(&model);
    view.SetColumnWidths(EntryListModel::Columns());
    view.resize(400, 300);
    view.show();
    QApplication::processEvents();
  }
  // The list as the user next sees it.
  void Repaint() {
    view.viewport()->repaint();
    QApplication::processEvents();
  }
  LedgerDocument document;
  EntryListModel model{document};
  ReportListView view;
};

struct Sample {
  std::filesystem::path folder;
  std::filesystem::path ledger;
  CategoryTable table;
};

const Sample& TheSample() {
  static const Sample sample = [] {
    std::random_device random;
    Sample s;
    s.folder =
        std::filesystem::temp_directory_path() / ("velmora-bench-" + std::to_string(random()));
    std::filesystem::create_directories(s.folder);
    WriteSample(s.folder / "vlmcode.ini", MakeCategoryFile(kCategories));
    s.ledger = WriteSample(s.folder / "202612.vlm", MakeLedgerFile(kEntries, kCategories));
    // The month before, of the same size, which the suggestions learn too.
    WriteSample(s.folder / "202611.vlm", MakeLedgerFile(kEntries, kCategories));
    std::ofstream(s.folder / "vlm.ini", std::ios::binary)
        << "[Setting]\r\nAutoOpen=True\r\n[Path]\r\nLastSaveFile=" << s.ledger.string() << "\r\n";
    s.table = LoadCategoryTable(s.folder / "vlmcode.ini");
    return s;
  }();
  return sample;
}

// The ledger of TheSample() with its lines shuffled out of date order.
const std::filesystem::path& UnorderedLedger() {
  static const std::filesystem::path file = WriteSample(
      TheSample().folder / "unordered.vlm", ShuffledLines(MakeLedgerFile(kEntries, kCategories)));
  return file;
}

// Runs the event loop until `done`, for at most ten seconds; false when it never came.
bool WaitFor(const std::function<bool()>& done) {
  QElapsedTimer waited;
  waited.start();
  while (!done()) {
    if (waited.hasExpired(10'000)) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 1);
  }
  return true;
}

// Shows the window and gives it the keyboard, as the user's click on it would: without a
// window manager nobody else does. False when the window system gives it none.
bool ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  return WaitFor([&window] { return window.isActiveWindow(); });
}

void BM_CoreReadsTheLedger(benchmark::State& state) {
  const Sample& sample = TheSample();
  for (auto _ : state) {
    std::optional<Ledger> entries = ReadLedgerFile(sample.ledger, sample.table);
    benchmark::DoNotOptimize(entries);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kEntries));
}
BENCHMARK(BM_CoreReadsTheLedger)->Unit(benchmark::kMillisecond);

// What a load adds to the reading: the document's load of the file, the list's model told
// and the shown list laid out and painted.
void BM_OpenTheLedgerIntoTheList(benchmark::State& state) {
  const Sample& sample = TheSample();
  ShownDocument shown;
  for (auto _ : state) {
    state.PauseTiming();
    shown.document.New();
    QApplication::processEvents();
    state.ResumeTiming();
    shown.document.Open(sample.ledger, sample.table);
    shown.Repaint();
  }
}
BENCHMARK(BM_OpenTheLedgerIntoTheList)->Unit(benchmark::kMillisecond);

// The whole start-up of the window with the automatic load of the ledger, to its first
// showing; closing the window is not timed.
void BM_StartWithTheLedger(benchmark::State& state) {
  const Sample& sample = TheSample();
  SampleContext windowContext(sample.folder);
  AppContext& context = windowContext.context;
  for (auto _ : state) {
    ProgramState program;
    auto window = std::make_unique<frmMain>(context, program, QIcon());
    window->show();
    QApplication::processEvents();
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartWithTheLedger)->Unit(benchmark::kMillisecond);

// The first entry put into a list of a million loaded entries that are not in date order: the
// list finds that out, sorts them all and is shown again.
void BM_FirstAddToAnUnorderedMillion(benchmark::State& state) {
  const Sample& sample = TheSample();
  ShownDocument shown;
  for (auto _ : state) {
    state.PauseTiming();
    shown.document.Open(UnorderedLedger(), sample.table);
    shown.Repaint();
    state.ResumeTiming();
    shown.document.Add("2026/12/15,101,x,1280", u"");
    shown.Repaint();
  }
}
BENCHMARK(BM_FirstAddToAnUnorderedMillion)->Unit(benchmark::kMillisecond);

// The same first add as the user makes it: the entry typed into the main window that opened
// the unordered ledger from its command line, cmdAdd clicked, the journal written, the list
// told and repainted. Each add is made in a new window that loads the ledger afresh, so that
// it meets the memory of a fresh load, as the user's first add does.
void BM_FirstAddInTheWindowToAnUnorderedMillion(benchmark::State& state) {
  const Sample& sample = TheSample();
  const QString unordered = QString::fromStdString(UnorderedLedger().string());
  SampleContext windowContext(sample.folder);
  for (auto _ : state) {
    state.PauseTiming();
    ProgramState program;
    auto window = std::make_unique<frmMain>(windowContext.context, program, QIcon(), unordered);
    window->show();
    QApplication::processEvents();
    window->findChild<QLineEdit*>(QStringLiteral("txtDate"))->setText(QStringLiteral("2026/12/15"));
    window->findChild<QComboBox*>(QStringLiteral("cmbCode"))->setCurrentIndex(3);
    window->findChild<QLineEdit*>(QStringLiteral("txtContents"))
        ->setText(QStringLiteral("スーパー買い物"));
    window->findChild<QLineEdit*>(QStringLiteral("txtPrice"))->setText(QStringLiteral("1280"));
    auto& list = *window->findChild<ReportListView*>(QStringLiteral("lvList"));
    state.ResumeTiming();
    window->findChild<QPushButton*>(QStringLiteral("cmdAdd"))->click();
    list.viewport()->repaint();
    QApplication::processEvents();
    state.PauseTiming();
    if (list.model()->rowCount() != static_cast<int>(kEntries) + 1) {
      state.SkipWithError("the entry was not added");
      break;
    }
    window.reset();
    // The unsaved add is no change to offer to the next window.
    std::filesystem::remove(sample.folder / "vlm.journal");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstAddInTheWindowToAnUnorderedMillion)->Unit(benchmark::kMillisecond);

// Scrolling the shown list of a million loaded entries by a page, from the top to the bottom
// and back: each page is drawn from the entries' fields, decoded as they are shown.
void BM_ScrollAMillionEntries(benchmark::State& state) {
  const Sample& sample = TheSample();
  ShownDocument shown;
  shown.document.Open(sample.ledger, sample.table);
  QApplication::processEvents();
  QScrollBar& bar = *shown.view.verticalScrollBar();
  int step = bar.pageStep();
  for (auto _ : state) {
    if (bar.value() + step > bar.maximum() || bar.value() + step < 0) step = -step;
    bar.setValue(bar.value() + step);
    shown.Repaint();
  }
}
BENCHMARK(BM_ScrollAMillionEntries)->Unit(benchmark::kMillisecond);

// One entry typed and added in the middle of the month: date order kept by a binary search,
// the list view told of the one new row and repainted.
void BM_AddOneEntryToAMillion(benchmark::State& state) {
  const Sample& sample = TheSample();
  SampleContext windowContext(sample.folder);
  AppContext& context = windowContext.context;
  ProgramState program;
  frmMain window(context, program, QIcon());
  window.show();
  QApplication::processEvents();
  auto& date = *window.findChild<QLineEdit*>(QStringLiteral("txtDate"));
  auto& category = *window.findChild<QComboBox*>(QStringLiteral("cmbCode"));
  auto& description = *window.findChild<QLineEdit*>(QStringLiteral("txtContents"));
  auto& amount = *window.findChild<QLineEdit*>(QStringLiteral("txtPrice"));
  auto& add = *window.findChild<QPushButton*>(QStringLiteral("cmdAdd"));
  auto& list = *window.findChild<ReportListView*>(QStringLiteral("lvList"));
  date.setText(QStringLiteral("2026/12/15"));
  for (auto _ : state) {
    state.PauseTiming();
    category.setCurrentIndex(3);
    description.setText(QStringLiteral("スーパー買い物"));
    amount.setText(QStringLiteral("1280"));
    state.ResumeTiming();
    add.click();
    list.viewport()->repaint();
    QApplication::processEvents();
  }
  state.counters["entries"] = static_cast<double>(list.model()->rowCount());
}
BENCHMARK(BM_AddOneEntryToAMillion)->Unit(benchmark::kMillisecond);

// Runs the event loop until the description box shows its suggestions, for at most ten seconds.
bool WaitForSuggestions(QLineEdit& description) {
  QAbstractItemView& suggestions = *description.findChild<QCompleter*>()->popup();
  return WaitFor([&suggestions] { return suggestions.isVisible(); });
}

void TypeCharacter(QLineEdit& box, const QString& character) {
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, character);
  QApplication::sendEvent(&box, &press);
}

// From the end of the load (the window built, not yet shown) until a character typed at once
// gets its suggestions: this month and the month before learnt on a thread of their own while
// the window shows.
void BM_SuggestionsReadyAfterLoading(benchmark::State& state) {
  const Sample& sample = TheSample();
  SampleContext windowContext(sample.folder);
  AppContext& context = windowContext.context;
  for (auto _ : state) {
    state.PauseTiming();
    ProgramState program;
    auto window = std::make_unique<frmMain>(context, program, QIcon());
    state.ResumeTiming();
    if (!ShowActive(*window)) {
      state.SkipWithError("the window got no keyboard");
      break;
    }
    auto& description = *window->findChild<QLineEdit*>(QStringLiteral("txtContents"));
    description.setFocus();
    TypeCharacter(description, QStringLiteral("ス"));
    if (!WaitForSuggestions(description)) {
      state.SkipWithError("no suggestions");
      break;
    }
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SuggestionsReadyAfterLoading)->Unit(benchmark::kMillisecond);

// One key press in the description box of a million-entry ledger: the suggestions looked up,
// the list refilled and shown again.
void BM_KeyPressInTheDescription(benchmark::State& state) {
  const Sample& sample = TheSample();
  SampleContext windowContext(sample.folder);
  AppContext& context = windowContext.context;
  ProgramState program;
  frmMain window(context, program, QIcon());
  if (!ShowActive(window)) {
    state.SkipWithError("the window got no keyboard");
    return;
  }
  auto& description = *window.findChild<QLineEdit*>(QStringLiteral("txtContents"));
  description.setFocus();
  TypeCharacter(description, QStringLiteral("ス"));
  if (!WaitForSuggestions(description)) {
    state.SkipWithError("no suggestions");
    return;
  }
  const QString typed[] = {QStringLiteral("ー"), QStringLiteral("パ")};
  size_t next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (next % 2 == 0) description.setText(QStringLiteral("ス"));
    state.ResumeTiming();
    TypeCharacter(description, typed[next++ % 2]);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_KeyPressInTheDescription)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora::bench

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(velmora::bench::TheSample().folder);
  return 0;
}
