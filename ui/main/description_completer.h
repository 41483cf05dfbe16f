#pragma once

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/completion/completion_index.h"
#include "core/ledger/ledger.h"
#include "core/tasks/background_worker.h"

class QCompleter;
class QLineEdit;
class QStringListModel;

namespace velmora {

// The drop-down of earlier descriptions under the description box. The suggestions follow the
// committed text of the box (text still being composed by an input method is not part of it),
// and Enter on the open list only takes the suggestion. The index of a ledger file is built by
// the completer's worker, so that loading a large ledger shows the window at once; what the
// user adds or deletes meanwhile is kept and applied when the index arrives.
class DescriptionCompleter : public QObject {
  Q_OBJECT
 public:
  explicit DescriptionCompleter(QLineEdit& box);

  // Starts learning the descriptions of the ledger file and of the month before it; the index
  // built replaces the one in use.
  void LoadFrom(const std::filesystem::path& ledger);
  // The same with the bytes the ledger was loaded from, which are learnt where they are
  // instead of reading the file again.
  void LoadFrom(const std::filesystem::path& ledger,
                std::shared_ptr<const Ledger::FileBytes> ledgerBytes);
  // An entry put into or taken out of the ledger, as its CP932 field bytes.
  void Learn(std::string_view description, std::string_view code);
  void Forget(std::string_view description);

 signals:
  // The user took a suggestion: its description and the category code last used with it.
  void Chosen(const QString& description, const QString& code);

 private:
  struct Change {
    bool learn = true;
    std::string description;
    std::string code;
  };

  // Runs `build` on the worker; its index replaces the one in use.
  void Build(std::function<CompletionIndex()> build);
  void Offer();
  void Take(int row);
  void Arrive(unsigned generation, std::shared_ptr<CompletionIndex> index);
  void Apply(const Change& change);

  QLineEdit& box_;
  QCompleter* completer_;
  QStringListModel* offered_;
  std::vector<std::u16string> offeredCodes_;
  CompletionIndex index_;
  // While a build runs: its number (a later load drops an earlier build) and the changes
  // made since it started.
  unsigned generation_ = 0;
  bool building_ = false;
  std::vector<Change> pending_;
  // Last, so that a build is joined before anything it reports to goes.
  BackgroundWorker builder_;
};

}  // namespace velmora
