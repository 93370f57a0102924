/*
 * Converts a project's stored point, its two typed inputs, into the pair of values and pair code
 * the solver takes and back, and solves a point the way the window commits two typed values.
 * EnteredOf and InputsOf undo each other through PairCode and DewPointEntered. The file also finds
 * points by name, shows names with control characters made visible, and gives the first letter
 * name not yet taken.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>

#include "core/input_workflow.h"
#include "core/verdict.h"
#include "project/project.h"

namespace vaporin {

EnteredPair EnteredOf(const StatePoint& point) {
  EnteredPair entered;
  std::array<int32_t, 2> quantities{};
  for (size_t i = 0; i < point.Inputs.size(); ++i) {
    const PointInput& input = point.Inputs[i];
    quantities[i] = InfoOf(input.Box).Quantity;
    // A dew point is kept in its own field and flagged, but its quantity still goes into the pair
    // code like any other.
    if (input.Box == EditBox::DP) {
      entered.Values.DP = input.Value;
      entered.DewPointEntered = true;
    } else {
      entered.Values.*QuantityFields[quantities[i]] = input.Value;
    }
  }
  // Sorted, so the code does not depend on which input came first: quantities 3 and 1 in either
  // order give PairCodeFirstFactor * 1 + 3.
  std::sort(quantities.begin(), quantities.end());
  entered.PairCode = PairCodeFirstFactor * quantities[0] + quantities[1];
  return entered;
}

std::array<PointInput, 2> InputsOf(const EnteredPair& entered) {
  // Division and remainder undo that packing and give the smaller quantity first.
  const std::array<int32_t, 2> quantities = {entered.PairCode / PairCodeFirstFactor,
                                             entered.PairCode % PairCodeFirstFactor};
  std::array<PointInput, 2> inputs{};
  for (size_t i = 0; i < inputs.size(); ++i) {
    // A dew point counts as the humidity ratio's quantity, and only the flag tells which box was
    // typed.
    if (quantities[i] == QuantitySH && entered.DewPointEntered) {
      inputs[i] = {EditBox::DP, entered.Values.DP};
      continue;
    }
    // The first box listed for the quantity, leaving out the dew point box.
    const auto info = std::find_if(BoxTable.begin(), BoxTable.end(), [&](const BoxInfo& box) {
      return box.Quantity == quantities[i] && box.Box != EditBox::DP;
    });
    inputs[i] = {info->Box, entered.Values.*QuantityFields[quantities[i]]};
  }
  return inputs;
}

Solution SolvePoint(const StatePoint& point, const Preferences& preferences) {
  return SolvePointPair(EnteredOf(point), preferences);
}

Solution SolvePointPair(const EnteredPair& pair, const Preferences& preferences) {
  // The commit the window makes of two typed values, from the kept values themselves: a dew
  // point counts as the humidity ratio it gives at the pressure in force.
  Solution solution;
  PsychroParams params = ParamsOf(preferences);
  EnteredPair entered = pair;
  solution.Commit = {2, entered.PairCode, false, entered.DewPointEntered};
  // If no humidity ratio comes from the dew point, there is no state to solve and Solved keeps its
  // default.
  if (entered.DewPointEntered && !RatioFromDewPoint(&params, &entered.Values)) {
    solution.Reason = TextId::NoAirState;
    return solution;
  }
  solution.Entered = entered.Values;
  solution.Reason = SolveEntered(&params, entered, preferences, &solution.State, &solution.Texts);
  solution.Solved = !solution.Reason;
  return solution;
}

const StatePoint* PointNamed(const Project& project, std::string_view name) {
  for (const StatePoint& point : project.Points) {
    if (point.Name == name) return &point;
  }
  return nullptr;
}

std::string ShownName(std::string_view name) {
  constexpr char32_t FirstControlPicture = 0x2400;
  constexpr char32_t DeletePicture = 0x2421;
  constexpr unsigned char Delete = 0x7F;
  std::string shown;
  shown.reserve(name.size());
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up, UTF-8 sequences among them, pass unchanged; only bytes below 0x20 and
    // 0x7F are replaced.
    if (byte >= 0x20 && byte != Delete) {
      shown += c;
      continue;
    }
    // Each picture is three bytes of UTF-8: 0xE2 0x90 0x80 + the low six bits.
    const char32_t picture = byte == Delete ? DeletePicture : FirstControlPicture + byte;
    // A tab, 0x09, becomes picture 0x2409, written as 0xE2 0x90 0x89.
    shown += static_cast<char>(0xE0 | (picture >> 12));
    shown += static_cast<char>(0x80 | ((picture >> 6) & 0x3F));
    shown += static_cast<char>(0x80 | (picture & 0x3F));
  }
  return shown;
}

std::string NextPointName(const std::vector<StatePoint>& points) {
  constexpr int Letters = 26;
  // Looked up, not searched: a name is asked for with every point added.
  std::unordered_set<std::string_view> taken;
  taken.reserve(points.size());
  for (const StatePoint& point : points) taken.insert(point.Name);
  // Indices count A to Z and then AA: index 26 gives "AA", and 27 gives "AB". The loop ends
  // because only as many names can be taken as there are points.
  for (int index = 0;; ++index) {
    std::string name;
    for (int n = index;; n = n / Letters - 1) {
      name.insert(name.begin(), static_cast<char>('A' + n % Letters));
      if (n < Letters) break;
    }
    if (!taken.contains(name)) return name;
  }
}

}  // namespace vaporin
