#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/ledger/ledger.h"

namespace velmora {

// One change of one entry, with what it takes to take it back: the entry's line and name are
// kept for a removal as much as for an insertion. Positions are 0-based. A reordering of all
// entries (the sort of a ledger loaded out of date order) keeps the order it applied, which
// is taken back by its inverse.
struct EntryEdit {
  enum class Kind { Insert, Remove, Reorder };
  Kind kind = Kind::Insert;
  size_t at = 0;
  std::string line;
  std::u16string name;
  Permutation order;  // Reorder alone
};

// AddAll: the fixed monthly entries, put in as one step; Import: a statement's rows.
enum class StepKind { Add, Modify, Delete, AddAll, Import };

// What one command of the user did to the entries, in the order it did it, and what the user
// knows it by: the command and the description of the entry it concerned.
struct EditStep {
  StepKind kind = StepKind::Add;
  std::u16string description;
  std::vector<EntryEdit> edits;
};

// The steps since the ledger was loaded or started, and where the last load or save stood
// among them: the ledger is saved exactly when the history stands there again.
class EditHistory {
 public:
  // A new start, as after a load.
  void Restart();
  void Record(EditStep step);
  void MarkSaved() { saved_ = position_; }
  bool IsSaved() const { return saved_ == position_; }

  // The step an undo or a redo would take back or take again; nothing when there is none.
  const EditStep* NextUndo() const;
  const EditStep* NextRedo() const;
  // Moves over the next step, which the caller then takes back or takes again.
  const EditStep& StepBack();
  const EditStep& StepForward();

 private:
  std::vector<EditStep> steps_;
  size_t position_ = 0;
  // Nothing when the saved state can no longer be reached by the steps.
  std::optional<size_t> saved_ = 0;
};

}  // namespace velmora
