/*
 * Sends a print document to a printer, a preview or a PDF file. Run picks the way, and the three
 * ways meet in PaintPages, which lays the document out on whichever device it is handed. Printer
 * and preview go through PreparePrinter before their dialogs open, so that these start from the
 * document's orientation; the PDF writer is given the same page layout. A print or an export that
 * fails is told to the user, while a cancelled one ends quietly.
 */
#include "ui/print/report_printer.h"

#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>

#include "ui/print/paint_pages.h"
#include "ui/toolkit/qt_text.h"

namespace velmora {
namespace {

const QString kPdfFilter = QStringLiteral("PDFファイル(*.pdf)|*.pdf|すべてのファイル(*.*)|*.*");
const QString kPdfFailedText = QStringLiteral("PDFファイルを書き出せませんでした。");
const QString kPrintFailedText = QStringLiteral("印刷できませんでした。");
const QString kPrintTitle = QStringLiteral("印刷");

// The printer starts from the document's page; the pages draw their own margins.
void PreparePrinter(QPrinter& printer, const PrintDocument& document) {
  printer.setPageLayout(DocumentPageLayout(document));
  // Full page puts the painter's origin at the paper's corner instead of the printable area's, and
  // the page coordinates are counted from that corner.
  printer.setFullPage(true);
  printer.setDocName(ToQString(document.heading.title));
  printer.setCreator(QStringLiteral("Velmora"));
}

}  // namespace

QString PrintWayName(PrintWay way) {
  switch (way) {
    case PrintWay::Print:
      break;
    case PrintWay::Preview:
      return QStringLiteral("印刷プレビュー");
    case PrintWay::Pdf:
      return QStringLiteral("PDFに書き出す");
  }
  return kPrintTitle;
}

ReportPrinter::ReportPrinter(AppContext& context, QWidget* window)
    : context_(context), window_(window), cdlSave(context.prompts, window) {}

void ReportPrinter::Run(PrintWay way, const PrintDocument& document, const QString& pdfPath) {
  switch (way) {
    case PrintWay::Print:
      Print(document);
      break;
    case PrintWay::Preview:
      Preview(document);
      break;
    case PrintWay::Pdf:
      ExportPdf(document, pdfPath);
      break;
  }
}

void ReportPrinter::Print(const PrintDocument& document) {
  QPrinter printer(QPrinter::HighResolution);
  PreparePrinter(printer, document);
  QPrintDialog dialog(&printer, window_);
  dialog.setObjectName(QStringLiteral("dlgPrint"));
  // The count fits the page as set so far; PaintPages lays the document out again on what the user
  // picks in the dialog.
  dialog.setMinMax(1, PageCountOn(printer, document));
  context_.prompts.ShowModal(dialog);
  if (dialog.result() != QDialog::Accepted) return;
  // Without a chosen range fromPage and toPage are both 0, which PaintPages takes as the whole
  // document.
  const PaintOutcome outcome =
      PaintPages(printer, document, window_, printer.fromPage(), printer.toPage());
  if (outcome == PaintOutcome::Failed) {
    context_.prompts.ShowMessage(window_, kPrintFailedText, kPrintTitle, MessageIcon::Warning,
                                 MessageButtons::Ok);
  }
}

void ReportPrinter::Preview(const PrintDocument& document) {
  QPrinter printer(QPrinter::HighResolution);
  PreparePrinter(printer, document);
  QPrintPreviewDialog dialog(&printer, window_);
  dialog.setObjectName(QStringLiteral("dlgPrintPreview"));
  // The preview asks for its pages when it opens and again when its page settings change, and the
  // document is laid out anew each time. It is held by reference, so the dialog must finish within
  // this call.
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [this, &document](QPrinter* shown) { PaintPages(*shown, document, window_); });
  context_.prompts.ShowModal(dialog);
}

void ReportPrinter::ExportPdf(const PrintDocument& document, const QString& initialPath) {
  cdlSave.filter = kPdfFilter;
  cdlSave.filterIndex = 1;
  cdlSave.flags = kFileDialogOverwritePrompt;
  cdlSave.fileName = initialPath;
  const std::optional<QString> chosen = cdlSave.ShowSave();
  if (!chosen) return;
  // Written beside the target and put in its place only when whole, so that a cancelled or
  // failed export leaves an earlier file of that name as it was.
  QSaveFile file(*chosen);
  PaintOutcome outcome = PaintOutcome::Failed;
  if (file.open(QIODevice::WriteOnly)) {
    // The writer is confined to this block so that it is gone before the file is committed or
    // cancelled.
    QPdfWriter writer(&file);
    writer.setPageLayout(DocumentPageLayout(document));
    writer.setTitle(ToQString(document.heading.title));
    writer.setCreator(QStringLiteral("Velmora"));
    outcome = PaintPages(writer, document, window_);
  }
  // A failed commit goes on from here with Done still in outcome, so it is reported like a failed
  // painting.
  if (outcome == PaintOutcome::Done && file.commit()) return;
  file.cancelWriting();
  if (outcome == PaintOutcome::Cancelled) return;
  context_.prompts.ShowMessage(window_, kPdfFailedText, PrintWayName(PrintWay::Pdf),
                               MessageIcon::Warning, MessageButtons::Ok);
}

}  // namespace velmora
