#pragma once

#include <ostream>

#include "cli/options.h"
#include "core/solving.h"

namespace vaporin::cli {

// `mix STATE,flow=F STATE,flow=F`: the mixed state, printed as one state is; and
// `process STATE STATE --flow F`: the process from the first state to the second, its kind,
// loads, water, and a coil's apparatus dew point and bypass factor. A STATE is
// NAME=VALUE,NAME=VALUE. Returns the exit status (1: a state or the mixture has none, which
// `err` names); throws UsageError for a command line that cannot be carried out.
int RunProcessCommand(const Options& options, const Preferences& preferences, std::ostream& out,
                      std::ostream& err);

}  // namespace vaporin::cli
