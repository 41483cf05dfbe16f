#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

namespace velmora::testing {

// What a tool of poppler-utils prints about a PDF file: `pdftotext -layout` its text as laid
// out, `pdfinfo` its pages and their size, `pdffonts` the fonts and whether each is embedded.
inline QString PdfTool(const QString& tool, QStringList arguments) {
  QProcess process;
  process.start(tool, arguments);
  EXPECT_TRUE(process.waitForFinished(60000)) << tool.toStdString();
  EXPECT_EQ(process.exitCode(), 0)
      << tool.toStdString() << ": " << process.readAllStandardError().toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString PdfText(const QString& pdf) {
  return PdfTool(QStringLiteral("pdftotext"),
                 {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

inline QString PdfInfo(const QString& pdf) { return PdfTool(QStringLiteral("pdfinfo"), {pdf}); }

inline QString PdfFonts(const QString& pdf) { return PdfTool(QStringLiteral("pdffonts"), {pdf}); }

// The lines of a text with the runs of blanks between its words made one blank, so that a
// test states a printed row without counting the blanks that lay it out.
inline QStringList SimplifiedLines(const QString& text) {
  QStringList lines;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const QString simplified = line.simplified();
    if (!simplified.isEmpty()) lines.append(simplified);
  }
  return lines;
}

}  // namespace velmora::testing
