#include "core/document/edit_history.h"

namespace velmora {

void EditHistory::Restart() {
  steps_.clear();
  position_ = 0;
  saved_ = 0;
}

void EditHistory::Record(EditStep step) {
  // A new step after steps that were taken back makes those unreachable, the saved one too
  // when it lay among them.
  steps_.resize(position_);
  if (saved_ && *saved_ > position_) saved_.reset();
  steps_.push_back(std::move(step));
  ++position_;
}

const EditStep* EditHistory::NextUndo() const {
  return position_ > 0 ? &steps_[position_ - 1] : nullptr;
}

const EditStep* EditHistory::NextRedo() const {
  return position_ < steps_.size() ? &steps_[position_] : nullptr;
}

const EditStep& EditHistory::StepBack() { return steps_[--position_]; }

const EditStep& EditHistory::StepForward() { return steps_[position_++]; }

}  // namespace velmora
