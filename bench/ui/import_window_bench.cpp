// The import window on a card statement of 10,000 rows: from the chosen file to the painted
// preview, beside its yardstick, twice what iconv takes to convert the same file from CP932 to
// UTF-8 (a whole process, as the user's own tools would run) plus the least that Qt needs to
// show a table of 10,000 rows built when shown. The window's close, which frees its rows, comes
// later, when the user is done with it; it is timed apart.

#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QTableView>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/categories/category_table.h"
#include "core/folder/ledger_folder.h"
#include "core/import/import_preview.h"
#include "core/import/statement_file.h"
#include "support/sample_context.h"
#include "support/sample_files.h"
#include "support/sample_statements.h"
#include "ui/dialogs/frm_import.h"
#include "ui/toolkit/app_context.h"

namespace velmora::bench {
namespace {

constexpr size_t kRows = 10'000;

std::filesystem::path Folder() {
  return std::filesystem::temp_directory_path() / "velmora-bench-import-window";
}

// Seven columns of short texts, each made when asked for: the least a preview can cost.
class PlainRows : public QAbstractTableModel {
 public:
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(kRows);
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : 7;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole) return {};
    return QStringLiteral("%1-%2").arg(index.row()).arg(index.column());
  }
};

struct PlainTable {
  PlainRows model;
  QTableView view;
};

// The table painted; it goes with its owner.
std::unique_ptr<PlainTable> ShowAPlainTable() {
  auto table = std::make_unique<PlainTable>();
  table->view.setModel(&table->model);
  table->view.resize(860, 540);
  table->view.show();
  table->view.viewport()->repaint();
  QApplication::processEvents();
  return table;
}

// The statement file and what the window is shown with, in the benchmarks' folder.
class CardStatement {
 public:
  CardStatement()
      : file_(WriteSample(Folder() / "card.csv", MakeCardStatement(kRows))),
        table_(ParseCategoryTable(MakeCategoryFile(21))),
        sample_(Folder()),
        targets_(Folder() / "202611.vlm", open_, LedgerFolder(Folder())) {}

  const std::filesystem::path& file() const { return file_; }

  // The file read and its preview painted, as the main window does once the file is chosen;
  // the window closes with its owner.
  std::unique_ptr<frmImport> ShowItsImportWindow() {
    const ImportPlace place{table_, targets_, {2026, 12}, {2026, 12}};
    auto window = std::make_unique<frmImport>(sample_.context, QStringLiteral("card.csv"),
                                              ReadStatementFile(file_).bytes, place);
    window->show();
    window->repaint();
    QApplication::processEvents();
    return window;
  }

 private:
  std::filesystem::path file_;
  CategoryTable table_;
  SampleContext sample_;
  const Ledger open_;
  TargetLedgers targets_;
};

// The window alone, to profile.
void ShowTheImportWindowOnACardStatement(benchmark::State& state) {
  std::filesystem::create_directories(Folder());
  CardStatement statement;
  for (auto _ : state) statement.ShowItsImportWindow();
  state.counters["rows"] = static_cast<double>(kRows);
}
BENCHMARK(ShowTheImportWindowOnACardStatement)->Unit(benchmark::kMillisecond);

// The window, iconv and the plain table by turns, so that a drift of the machine's speed
// touches all three alike; the counters give each in milliseconds up to its painting, the
// yardstick (twice iconv plus the table) and the window's ratio to it, and the window's close.
void ShowTheImportWindowBesideIconv(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  std::filesystem::create_directories(Folder());
  CardStatement statement;
  const std::string iconv =
      "iconv -f CP932 -t UTF-8 '" + statement.file().string() + "' > /dev/null";
  Clock::duration window{};
  Clock::duration closing{};
  Clock::duration converting{};
  Clock::duration table{};
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    std::unique_ptr<frmImport> shown = statement.ShowItsImportWindow();
    const Clock::time_point painted = Clock::now();
    shown.reset();
    const Clock::time_point closed = Clock::now();
    if (std::system(iconv.c_str()) != 0) state.SkipWithError("iconv failed");
    const Clock::time_point converted = Clock::now();
    std::unique_ptr<PlainTable> plain = ShowAPlainTable();
    table += Clock::now() - converted;
    plain.reset();
    converting += converted - closed;
    closing += closed - painted;
    window += painted - start;
  }
  const auto milliseconds = [&state](Clock::duration total) {
    return std::chrono::duration<double, std::milli>(total).count() /
           static_cast<double>(state.iterations());
  };
  state.counters["window_ms"] = milliseconds(window);
  state.counters["close_ms"] = milliseconds(closing);
  state.counters["iconv_ms"] = milliseconds(converting);
  state.counters["table_ms"] = milliseconds(table);
  state.counters["yardstick_ms"] = milliseconds(2 * converting + table);
  state.counters["ratio"] =
      static_cast<double>(window.count()) / static_cast<double>((2 * converting + table).count());
}
BENCHMARK(ShowTheImportWindowBesideIconv)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace velmora::bench

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(velmora::bench::Folder());
  return 0;
}
