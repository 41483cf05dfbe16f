#pragma once

#include "ui/toolkit/process_facts.h"
#include "ui/toolkit/prompts.h"

namespace velmora {

// What every window is given at construction: its prompts and the process facts.
struct AppContext {
  Prompts& prompts;
  ProcessFacts& facts;
};

}  // namespace velmora
