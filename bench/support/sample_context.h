#pragma once

#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QString>
#include <QTime>
#include <filesystem>
#include <optional>
#include <utility>

#include "ui/toolkit/app_context.h"
#include "ui/toolkit/process_facts.h"
#include "ui/toolkit/prompts.h"

// What the windows of the benchmarks run with. A header of its own, since the benchmarks of
// the core link no Qt.
namespace velmora::bench {

// Nobody answers: the benchmarks run without any prompt.
class SilentPrompts : public Prompts {
 public:
  MessageAnswer ShowMessage(QWidget*, const QString&, const QString&, MessageIcon, MessageButtons,
                            std::optional<MessageAnswer>) override {
    return MessageAnswer::Cancel;
  }
  int Choose(QWidget*, const ChoiceRequest& request) override { return request.escapeButton; }
  std::optional<QString> ShowFileDialog(QWidget*, const FileDialogRequest&) override {
    return std::nullopt;
  }
  void ShowModal(QDialog&) override {}
};

// The sample ledger is dated December 2026; the clock stands in that month, so the
// automatic load makes no new ledger.
class SampleFacts : public ProcessFacts {
 public:
  explicit SampleFacts(std::filesystem::path folder) : folder_(std::move(folder)) {}
  std::filesystem::path ProgramFolder() const override { return folder_; }
  QDateTime Now() const override { return QDateTime(QDate(2026, 12, 15), QTime(12, 0)); }
  VersionNumbers Version() const override { return {}; }

 private:
  std::filesystem::path folder_;
};

// What a main window of the benchmarks runs with: prompts that answer nothing and the sample's
// folder and month.
struct SampleContext {
  explicit SampleContext(const std::filesystem::path& folder) : facts(folder) {}
  SilentPrompts prompts;
  SampleFacts facts;
  AppContext context{prompts, facts};
};

}  // namespace velmora::bench
