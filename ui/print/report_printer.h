#pragma once

#include <QString>

#include "core/print/print_document.h"
#include "ui/toolkit/app_context.h"
#include "ui/toolkit/file_dialog.h"

class QWidget;

namespace velmora {

// The print commands: print through the system's dialog, preview, or write a PDF.
enum class PrintWay { Print, Preview, Pdf };

// "印刷", "印刷プレビュー", "PDFに書き出す": the command's name, as its dialogs' titles show it.
QString PrintWayName(PrintWay way);

// The three ways out of a document: the system's print dialog and then its printer, the
// print preview, or a PDF file, asked for by name and written without a printer's dialog.
// Every dialog is shown through the window's prompts.
class ReportPrinter {
 public:
  ReportPrinter(AppContext& context, QWidget* window);

  // Goes the way with the document; a PDF is offered the name `pdfPath`.
  void Run(PrintWay way, const PrintDocument& document, const QString& pdfPath);

  void Print(const PrintDocument& document);
  void Preview(const PrintDocument& document);
  // Offers `initialPath` as the file's name.
  void ExportPdf(const PrintDocument& document, const QString& initialPath);

 private:
  AppContext& context_;
  QWidget* window_;
  FileDialog cdlSave;
};

}  // namespace velmora
