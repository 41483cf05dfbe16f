// Printing to PDF: a month of 500 entries (at most 300 ms), a ledger of 10,000 entries of about
// 200 pages (at most 3 s) and the yearly summary (at most 300 ms), each from its figures to the
// written file; and the heap that painting holds, which must not grow with the pages.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <filesystem>
#include <optional>
#include <string>

#include "core/categories/category_table.h"
#include "core/categories/report_categories.h"
#include "core/folder/ledger_month.h"
#include "core/ledger/ledger.h"
#include "core/print/file_prints.h"
#include "core/print/ledger_print.h"
#include "core/print/page_layout.h"
#include "core/reports/monthly_summary.h"
#include "core/reports/yearly_summary.h"
#include "support/sample_files.h"
#include "ui/print/page_painter.h"
#include "ui/print/paint_pages.h"
#include "ui/print/qt_text_measure.h"
#include "ui/toolkit/qt_text.h"

namespace velmora::bench {
namespace {

constexpr size_t kCategories = 21;
constexpr int kYear = 2026;
constexpr size_t kEntriesPerMonth = 300;

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path made =
        std::filesystem::temp_directory_path() / "velmora-print-bench";
    std::filesystem::create_directories(made);
    WriteSample(made / "vlmcode.ini", MakeCategoryFile(kCategories));
    for (int month = 1; month <= kMonthsInYear; ++month) {
      WriteSample(made / LedgerMonth{kYear, month}.FileName(),
                  MakeLedgerFile(kEntriesPerMonth, kCategories));
    }
    return made;
  }();
  return folder;
}

QString PdfPath(const char* name) { return PathToQString(Folder() / name); }

PrintDocument LedgerDocument(const std::string& codes, const std::string& bytes,
                             const Ledger& ledger) {
  return LedgerPrint(ledger, 0, ReadReportCategories(codes).value(), SummarizeBytes(codes, bytes),
                     {u"2026年12月　帳簿", u"202612.vlm", u"印刷日 2027/01/03"});
}

void WritePdf(const PrintDocument& document, const QString& path) {
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  QPdfWriter writer(&file);
  writer.setPageLayout(DocumentPageLayout(document));
  PaintPages(writer, document, nullptr);
}

// The ledger's entries and totals laid out and written as a PDF.
void BM_LedgerToPdf(benchmark::State& state) {
  const std::string codes = MakeCategoryFile(kCategories);
  const std::string bytes = MakeLedgerFile(static_cast<size_t>(state.range(0)), kCategories);
  const Ledger ledger = Ledger::Parse(bytes, ParseCategoryTable(codes));
  for (auto _ : state) WritePdf(LedgerDocument(codes, bytes, ledger), PdfPath("ledger.pdf"));
  state.counters["pdf_kib"] = static_cast<double>(QFile(PdfPath("ledger.pdf")).size()) / 1024;
}
BENCHMARK(BM_LedgerToPdf)->Arg(500)->Arg(10'000)->Unit(benchmark::kMillisecond);

// The year of twelve ledgers of 300 entries read, laid out and written as a PDF.
void BM_YearToPdf(benchmark::State& state) {
  const ReportFiles files{Folder() / "vlmcode.ini", Folder() / "vlmbudget.ini"};
  for (auto _ : state) {
    WritePdf(YearPrint(files, Folder(), kYear, u"印刷日 2027/01/03"), PdfPath("year.pdf"));
  }
}
BENCHMARK(BM_YearToPdf)->Unit(benchmark::kMillisecond);

size_t HeapInUse() { return mallinfo2().uordblks; }

// The heap in use after the 10th page of 10,000 entries against after the last: painting holds
// one page's drawing at a time, so the two stay close whatever the number of pages.
void BM_HeapWhilePainting(benchmark::State& state) {
  const std::string codes = MakeCategoryFile(kCategories);
  const std::string bytes = MakeLedgerFile(10'000, kCategories);
  const Ledger ledger = Ledger::Parse(bytes, ParseCategoryTable(codes));
  double tenth = 0;
  double last = 0;
  int pages = 0;
  for (auto _ : state) {
    QFile file(PdfPath("heap.pdf"));
    file.open(QIODevice::WriteOnly);
    QPdfWriter writer(&file);
    const PrintDocument document = LedgerDocument(codes, bytes, ledger);
    writer.setPageLayout(DocumentPageLayout(document));
    QtTextMeasure measure(writer);
    const PageLayout layout(document, measure);
    pages = layout.PageCount();
    QPainter painter(&writer);
    PagePainter painted(painter);
    for (int page = 0; page < pages; ++page) {
      if (page > 0) writer.newPage();
      painted.Paint(layout.Page(page));
      if (page == 9) tenth = static_cast<double>(HeapInUse());
    }
    last = static_cast<double>(HeapInUse());
    painter.end();
  }
  state.counters["pages"] = pages;
  state.counters["heap_growth_kib"] = (last - tenth) / 1024;
  state.counters["per_page_bytes"] = (last - tenth) / (pages - 10);
}
BENCHMARK(BM_HeapWhilePainting)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace velmora::bench

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(velmora::bench::Folder());
  return 0;
}
