#include "ui/main/description_completer.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QScrollBar>
#include <QStringListModel>
#include <algorithm>

#include "core/completion/previous_month.h"
#include "ui/toolkit/popup_enter.h"
#include "ui/toolkit/qt_text.h"

namespace velmora {

DescriptionCompleter::DescriptionCompleter(QLineEdit& box)
    : QObject(&box),
      box_(box),
      completer_(new QCompleter(this)),
      offered_(new QStringListModel(this)) {
  completer_->setModel(offered_);
  // The index has chosen the suggestions already; the list shows them in its order.
  completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  completer_->setMaxVisibleItems(static_cast<int>(CompletionIndex::kMostSuggestions));
  completer_->setWidget(&box_);
  LetEnterOnlyPick(*completer_->popup());
  connect(&box_, &QLineEdit::textEdited, this, &DescriptionCompleter::Offer);
  connect(completer_, qOverload<const QModelIndex&>(&QCompleter::activated), this,
          [this](const QModelIndex& index) { Take(index.row()); });
}

void DescriptionCompleter::LoadFrom(const std::filesystem::path& ledger) {
  Build([ledger] { return LoadCompletionIndex(ledger); });
}

void DescriptionCompleter::LoadFrom(const std::filesystem::path& ledger,
                                    std::shared_ptr<const Ledger::FileBytes> ledgerBytes) {
  Build([ledger, ledgerBytes = std::move(ledgerBytes)] {
    return LoadCompletionIndex(ledger, std::string_view(*ledgerBytes));
  });
}

void DescriptionCompleter::Build(std::function<CompletionIndex()> build) {
  const unsigned generation = ++generation_;
  building_ = true;
  pending_.clear();
  builder_.Start([this, generation, build = std::move(build)](std::stop_token stop) {
    auto index = std::make_shared<CompletionIndex>(build());
    if (stop.stop_requested()) return;
    // Queued to the window thread; dropped if this object is gone by then.
    QMetaObject::invokeMethod(
        this, [this, generation, index] { Arrive(generation, index); }, Qt::QueuedConnection);
  });
}

void DescriptionCompleter::Arrive(unsigned generation, std::shared_ptr<CompletionIndex> index) {
  if (generation != generation_) return;
  index_ = std::move(*index);
  building_ = false;
  for (const Change& change : pending_) Apply(change);
  pending_.clear();
  // What was typed while the index was being built is offered now.
  if (box_.hasFocus()) Offer();
}

void DescriptionCompleter::Learn(std::string_view description, std::string_view code) {
  const Change change{true, std::string(description), std::string(code)};
  if (building_) pending_.push_back(change);
  Apply(change);
}

void DescriptionCompleter::Forget(std::string_view description) {
  const Change change{false, std::string(description), {}};
  if (building_) pending_.push_back(change);
  Apply(change);
}

void DescriptionCompleter::Apply(const Change& change) {
  if (change.learn) {
    index_.Learn(change.description, change.code);
  } else {
    index_.Forget(change.description);
  }
}

void DescriptionCompleter::Offer() {
  const std::vector<Suggestion> suggestions = index_.Suggest(ToU16String(box_.text()));
  QStringList descriptions;
  offeredCodes_.clear();
  for (const Suggestion& suggestion : suggestions) {
    // The box would keep only the start of a longer description, and measuring one of
    // millions of characters for the list's width alone would hold the window for seconds.
    if (suggestion.description.size() > static_cast<size_t>(box_.maxLength())) continue;
    descriptions.push_back(ToQString(suggestion.description));
    offeredCodes_.push_back(suggestion.code);
  }
  offered_->setStringList(descriptions);
  if (descriptions.isEmpty()) {
    completer_->popup()->hide();
    return;
  }
  // As wide as the longest suggestion, never narrower than the box.
  QAbstractItemView& list = *completer_->popup();
  const int wanted = list.sizeHintForColumn(0) + 2 * list.frameWidth() +
                     list.verticalScrollBar()->sizeHint().width();
  QRect under = box_.rect();
  under.setWidth(std::max(under.width(), wanted));
  completer_->complete(under);
}

void DescriptionCompleter::Take(int row) {
  if (row < 0 || row >= static_cast<int>(offeredCodes_.size())) return;
  emit Chosen(offered_->index(row).data().toString(),
              ToQString(offeredCodes_[static_cast<size_t>(row)]));
}

}  // namespace velmora
