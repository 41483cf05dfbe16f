// The import window on a card statement of 10,000 rows: from the statement's bytes to the
// painted preview, beside the least that Qt needs to show a table of 10,000 rows built when
// shown, and the core's reading alone.

#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QTableView>
#include <filesystem>
#include <optional>

#include "core/categories/category_table.h"
#include "core/folder/ledger_folder.h"
#include "core/import/import_preview.h"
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

void ShowAPlainTableOf10000Rows(benchmark::State& state) {
  for (auto _ : state) {
    PlainRows model;
    QTableView view;
    view.setModel(&model);
    view.resize(860, 540);
    view.show();
    view.viewport()->repaint();
    QApplication::processEvents();
  }
}
BENCHMARK(ShowAPlainTableOf10000Rows)->Unit(benchmark::kMillisecond);

void ShowTheImportWindowOnACardStatement(benchmark::State& state) {
  std::filesystem::create_directories(Folder());
  const std::string statement = MakeCardStatement(kRows);
  const CategoryTable table = ParseCategoryTable(MakeCategoryFile(21));
  SampleContext sample(Folder());
  const Ledger open;
  const TargetLedgers targets(Folder() / "202611.vlm", open, LedgerFolder(Folder()));
  const ImportPlace place{table, targets, {2026, 12}, {2026, 12}};
  for (auto _ : state) {
    frmImport window(sample.context, QStringLiteral("card.csv"), statement, place);
    window.show();
    window.repaint();
    QApplication::processEvents();
  }
  state.counters["rows"] = static_cast<double>(kRows);
}
BENCHMARK(ShowTheImportWindowOnACardStatement)->Unit(benchmark::kMillisecond);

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
