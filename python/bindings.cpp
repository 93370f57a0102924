// The Python module's C++ side: numpy arrays in, the core's array solve with the GIL released,
// numpy arrays out. Checking arguments and broadcasting are the package's, in Python.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "core/array_solve.h"
#include "core/edit_boxes.h"
#include "units/unit_choices.h"

namespace py = pybind11;

namespace vaporin {
namespace {

using Doubles = py::array_t<double, py::array::c_style | py::array::forcecast>;

// A kind of unit as vaporin-calc's option names it (with "_" for "-"), and its units'
// spellings in the order of its table.
struct UnitKind {
  const char* Name;
  std::vector<std::string> (*Spellings)();
  void (*Choose)(UnitSettings&, size_t index);
};

template <auto Field, const auto& Table>
UnitKind KindOf(const char* name) {
  return {name,
          [] {
            std::vector<std::string> spellings;
            for (const auto& entry : Table) spellings.emplace_back(entry.Spelling);
            return spellings;
          },
          [](UnitSettings& units, size_t index) { units.*Field = Table.at(index).Id; }};
}

const UnitKind UnitKinds[] = {
    KindOf<&UnitSettings::TemperatureUnit, TemperatureUnits>("temperature"),
    KindOf<&UnitSettings::AbsoluteHumidityUnit, AbsHumidityUnits>("abs_humidity"),
    KindOf<&UnitSettings::SpecificHumidityUnit, SpecHumidityUnits>("humidity_ratio"),
    KindOf<&UnitSettings::EnthalpyUnit, EnthalpyUnits>("enthalpy"),
    KindOf<&UnitSettings::SpecificVolumeUnit, SpecVolumeUnits>("volume"),
};

std::string LowerName(const BoxInfo& info) {
  std::string name(info.Name);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// The widest status name, in characters: the width of the status texts' numpy strings.
constexpr size_t StatusWidth = [] {
  size_t width = 0;
  for (const std::string_view name : RowStatusNames) width = std::max(width, name.size());
  return width;
}();

// The statuses as numpy's fixed-width strings (UCS-4, padded with zeros), written here rather
// than indexed in Python: a tenth of the call's own time on a million rows.
void WriteStatusTexts(const std::vector<RowStatus>& codes, char32_t* texts) {
  std::array<std::array<char32_t, StatusWidth>, RowStatusNames.size()> encoded{};
  for (size_t code = 0; code < RowStatusNames.size(); ++code) {
    std::copy(RowStatusNames[code].begin(), RowStatusNames[code].end(), encoded[code].begin());
  }
  for (size_t row = 0; row < codes.size(); ++row) {
    const auto& text = encoded[static_cast<size_t>(codes[row])];
    std::copy(text.begin(), text.end(), texts + row * StatusWidth);
  }
}

py::tuple Solve(size_t first, const Doubles& firstValues, size_t second,
                const Doubles& secondValues, const Doubles& pressures,
                const std::map<std::string, size_t>& unitChoices, unsigned threads,
                bool statusTexts) {
  const auto count = static_cast<size_t>(firstValues.size());
  if (first >= EditBoxCount || second >= EditBoxCount ||
      static_cast<size_t>(secondValues.size()) != count ||
      static_cast<size_t>(pressures.size()) != count) {
    throw py::value_error("solve_arrays: two quantities and three arrays of one length");
  }
  UnitSettings units;
  for (const auto& [kind, index] : unitChoices) {
    bool known = false;
    for (const UnitKind& unitKind : UnitKinds) {
      if (kind == unitKind.Name) {
        unitKind.Choose(units, index);
        known = true;
      }
    }
    if (!known) throw py::value_error("solve_arrays: no unit kind " + kind);
  }
  py::array_t<double> values({EditBoxCount, count});
  std::vector<RowStatus> codes(count);
  StateArrays out{};
  for (size_t box = 0; box < EditBoxCount; ++box) {
    out.Values[box] = values.mutable_data(static_cast<py::ssize_t>(box));
  }
  out.Status = codes.data();
  const PairArrays in{static_cast<EditBox>(first),
                      static_cast<EditBox>(second),
                      firstValues.data(),
                      secondValues.data(),
                      pressures.data(),
                      count};
  py::array status;
  if (statusTexts) {
    status = py::array(py::dtype("<U" + std::to_string(StatusWidth)),
                       std::vector<py::ssize_t>{static_cast<py::ssize_t>(count)});
  } else {
    status = py::array_t<uint8_t>(static_cast<py::ssize_t>(count));
  }
  void* const statusData = status.mutable_data();
  {
    py::gil_scoped_release released;
    SolveArrays(in, units, out, threads);
    if (statusTexts) {
      static_assert(sizeof(char32_t) == 4);
      WriteStatusTexts(codes, static_cast<char32_t*>(statusData));
    } else {
      static_assert(sizeof(RowStatus) == sizeof(uint8_t));
      std::copy(codes.begin(), codes.end(), static_cast<RowStatus*>(statusData));
    }
  }
  return py::make_tuple(values, status);
}

}  // namespace
}  // namespace vaporin

PYBIND11_MODULE(_vaporin, module) {
  using namespace vaporin;
  module.doc() = "Vaporin's engine over whole arrays; use the vaporin package around it.";
  module.def(
      "quantities",
      [] {
        std::vector<std::string> names;
        for (const BoxInfo& info : BoxTable) names.push_back(LowerName(info));
        return names;
      },
      "The eight quantities' names, in the order of the arrays solve_arrays returns.");
  module.def(
      "quantity_groups",
      [] {
        std::vector<int> groups;
        for (const BoxInfo& info : BoxTable) groups.push_back(static_cast<int>(info.Quantity));
        return groups;
      },
      "Each quantity's group: the humidity ratio and the dew point are one quantity.");
  module.def(
      "statuses",
      [] {
        std::vector<std::string> names;
        for (const std::string_view name : RowStatusNames) names.emplace_back(name);
        return names;
      },
      "The statuses by their codes in solve_arrays' second array.");
  module.def(
      "unit_kinds",
      [] {
        std::map<std::string, std::vector<std::string>> kinds;
        for (const UnitKind& kind : UnitKinds) kinds[kind.Name] = kind.Spellings();
        return kinds;
      },
      "Each kind of unit and its units' spellings, in the order of their indices.");
  module.def("solve_arrays", &Solve, py::arg("first"), py::arg("first_values"), py::arg("second"),
             py::arg("second_values"), py::arg("pressures"), py::arg("units"), py::arg("threads"),
             py::arg("status_texts"),
             "Solves flat float64 arrays of one length; returns the eight quantities as an "
             "(8, n) array and the statuses, as names or as their codes in statuses().");
}
