#pragma once

#include <optional>

#include "core/solving.h"

namespace vaporin {

// The ways a process builds the next point from a point, each with the target the user gives.
enum class NextBy {
  DryBulbAtRatio,        // heating or cooling to a dry bulb (°C), the humidity ratio kept
  EvaporativeToRh,       // along the wet bulb to a relative humidity (%)
  EvaporativeToDryBulb,  // along the wet bulb to a dry bulb (°C)
  SteamToRh,             // at the dry bulb to a relative humidity (%)
  Coil,                  // a coil of apparatus dew point Target (°C) and bypass factor Second
  SensibleHeatRatio,     // along a sensible heat ratio Second to a dry bulb Target (°C)
};

struct NextPointRequest {
  NextBy By;
  double Target;
  double Second = 0.0;
  bool operator==(const NextPointRequest&) const = default;
};

// The leaving point: the pair of values that fixes it (what a state point keeps) and its state
// solved by the engine at the preferences' pressure, or why there is none.
struct NextPoint {
  EnteredPair Pair;
  std::optional<AirState> State;
  std::optional<TextId> Reason;
};

// None for a request no process can meet: a bypass factor outside 0..1, a sensible heat ratio
// outside (0, 1].
std::optional<NextPoint> NextPointOf(const AirState& from, const NextPointRequest& request,
                                     const Preferences& preferences);

}  // namespace vaporin
