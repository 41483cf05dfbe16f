#pragma once

#include <QDateTime>
#include <utility>

#include "support/fixed_process_facts.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"
#include "ui/toolkit/app_context.h"

namespace velmora::testing {

// What a window under test runs with: a program folder of its own, the process facts of a
// fixed moment, and prompts answered from the test's script. A fixture takes it as a base, so
// that it outlives the windows the fixture holds.
struct WindowTestContext {
  explicit WindowTestContext(QDateTime now) : facts(folder.path(), std::move(now)) {}

  TempFolder folder;
  ScriptedPrompts prompts;
  FixedProcessFacts facts;
  AppContext context{prompts, facts};
};

}  // namespace velmora::testing
