#pragma once

#include <gtest/gtest.h>

#include <QDateTime>
#include <QString>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/encoding/cp932.h"
#include "support/fixed_process_facts.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"
#include "support/window_test_context.h"
#include "ui/toolkit/app_context.h"
#include "ui/toolkit/drawing_surface.h"

namespace velmora::testing {

// What every report window test stands on: a program folder of its own, scripted prompts, and
// files written as CP932 lines ended by CR LF.
class ReportWindowTest : public ::testing::Test, protected WindowTestContext {
 protected:
  ReportWindowTest() : WindowTestContext(QDateTime(QDate(2002, 10, 20), QTime(9, 0))) {}

  void WriteLines(const std::filesystem::path& file,
                  std::initializer_list<std::u16string_view> lines) {
    std::string bytes;
    for (std::u16string_view line : lines) {
      const std::optional<std::string> encoded = EncodeCp932(line);
      ASSERT_TRUE(encoded);
      bytes += *encoded + "\r\n";
    }
    std::ofstream(file, std::ios::binary) << bytes;
  }

  void WriteCodeFile(std::initializer_list<std::u16string_view> lines) {
    WriteLines(folder / "vlmcode.ini", lines);
  }

  // A ledger file in the test's folder, by its text path as the windows take it.
  QString WriteLedger(std::string_view name, std::initializer_list<std::u16string_view> lines) {
    WriteLines(folder / name, lines);
    return LedgerPath(name);
  }

  QString LedgerPath(std::string_view name) const {
    return QString::fromStdString((folder / name).string());
  }

  // Ledger paths that name nothing a report can read: a file that does not exist, a folder.
  std::vector<QString> UnreadableLedgers() {
    std::filesystem::create_directory(folder / "folder.vlm");
    return {LedgerPath("missing.vlm"), LedgerPath("folder.vlm")};
  }

  // Every message shown was the warning about a ledger that could not be read.
  void ExpectOnlyUnreadableMessages(size_t count) const {
    ASSERT_EQ(prompts.messages.size(), count);
    for (const RecordedMessage& message : prompts.messages) {
      EXPECT_EQ(message.text, "ファイルを読み込めませんでした。");
      EXPECT_EQ(message.title, "読み込みエラー");
      EXPECT_EQ(message.icon, MessageIcon::Warning);
      EXPECT_EQ(message.buttons, MessageButtons::Ok);
    }
  }
};

// A drawing operation as one readable line: "FilledBox (2,1000)-(4,0) 150,150,150",
// "Text (2,0) ' 1 '".
inline std::string Describe(const DrawOp& op) {
  auto point = [](QPointF p) {
    return "(" + QString::number(p.x(), 'g', 12).toStdString() + "," +
           QString::number(p.y(), 'g', 12).toStdString() + ")";
  };
  auto colour = [](const QColor& c) {
    return std::to_string(c.red()) + "," + std::to_string(c.green()) + "," +
           std::to_string(c.blue());
  };
  switch (op.kind) {
    case DrawOp::Kind::Line:
      return "Line " + point(op.from) + "-" + point(op.to) + " " + colour(op.color);
    case DrawOp::Kind::Box:
      return "Box " + point(op.from) + "-" + point(op.to) + " " + colour(op.color);
    case DrawOp::Kind::FilledBox:
      return "FilledBox " + point(op.from) + "-" + point(op.to) + " " + colour(op.color);
    case DrawOp::Kind::Point:
      return "Point " + point(op.from) + " " + colour(op.color);
    case DrawOp::Kind::Text:
      return "Text " + point(op.from) + " '" + op.text.toStdString() + "'";
  }
  return {};
}

inline std::vector<std::string> Describe(const DrawingSurface& surface) {
  std::vector<std::string> lines;
  for (const DrawOp& op : surface.DisplayList()) lines.push_back(Describe(op));
  return lines;
}

// The texts printed on the surface, in drawing order.
inline std::vector<std::string> PrintedTexts(const DrawingSurface& surface) {
  std::vector<std::string> texts;
  for (const DrawOp& op : surface.DisplayList()) {
    if (op.kind == DrawOp::Kind::Text) texts.push_back(op.text.toStdString());
  }
  return texts;
}

}  // namespace velmora::testing
