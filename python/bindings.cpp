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
  // The key that the Python side uses in the units map given to Solve; Solve compares it exactly,
  // so a key must match this spelling.
  const char* Name;
  // Lists the spellings in table order, so the index Python passes for a unit is that unit's
  // position in this list.
  std::vector<std::string> (*Spellings)();
  void (*Choose)(UnitSettings&, size_t index);
};

// Field and Table are template arguments rather than captures, so both lambdas capture nothing and
// convert to the plain function pointers that UnitKind holds.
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

// Solve finds a kind by scanning this array; unit_kinds hands the kinds to Python as a map, so
// there they come sorted by name.
const UnitKind UnitKinds[] = {
    KindOf<&UnitSettings::TemperatureUnit, TemperatureUnits>("temperature"),
    KindOf<&UnitSettings::AbsoluteHumidityUnit, AbsHumidityUnits>("abs_humidity"),
    KindOf<&UnitSettings::SpecificHumidityUnit, SpecHumidityUnits>("humidity_ratio"),
    KindOf<&UnitSettings::EnthalpyUnit, EnthalpyUnits>("enthalpy"),
    KindOf<&UnitSettings::SpecificVolumeUnit, SpecVolumeUnits>("volume"),
};

std::string LowerName(const BoxInfo& info) {
  std::string name(info.Name);
  // The cast to unsigned char keeps a byte above 127 from reaching std::tolower as a negative
  // value, which std::tolower does not accept.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// Rows each thread solves between two looks at Python's signals: a Ctrl+C stops a long solve
// within about a tenth of a second.
constexpr size_t RowsBetweenSignalChecks = size_t{1} << 16;

// The Doubles parameters make pybind11 convert other dtypes and non-contiguous arrays to
// contiguous float64, so size() counts every element and a 2-D input is read as one flat run.
py::tuple Solve(size_t first, const Doubles& firstValues, size_t second,
                const Doubles& secondValues, const Doubles& pressures,
                const std::map<std::string, size_t>& unitChoices, unsigned threads) {
  const auto count = static_cast<size_t>(firstValues.size());
  // Box indices must lie below EditBoxCount and all three arrays must have the first array's
  // length: lengths 5, 5 and 4 raise ValueError before anything is solved.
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
    // A misspelled kind raises ValueError instead of leaving that kind's unit unchanged.
    if (!known) throw py::value_error("solve_arrays: no unit kind " + kind);
  }
  // Row box of this C-ordered array holds quantity box for every input row, so each row is one
  // contiguous run of count doubles.
  py::array_t<double> values({EditBoxCount, count});
  // One byte a row, the code of its status's name in statuses().
  py::array_t<uint8_t> status(static_cast<py::ssize_t>(count));
  // Lets the byte array be written through as RowStatus values, one byte for each status.
  static_assert(sizeof(RowStatus) == sizeof(uint8_t));
  auto* const codes = reinterpret_cast<RowStatus*>(status.mutable_data());
  // The row pointers are taken while the GIL is held, so the solve below, which runs without it,
  // touches only raw memory.
  std::array<double*, EditBoxCount> rows{};
  for (size_t box = 0; box < EditBoxCount; ++box) {
    rows[box] = values.mutable_data(static_cast<py::ssize_t>(box));
  }
  // Each thread's share of a block is RowsBetweenSignalChecks.
  const size_t block = RowsBetweenSignalChecks * std::max(threads, 1u);
  for (size_t begin = 0; begin < count;) {
    // Example: threads 4 gives blocks of 262144 rows, so 600000 rows run as 262144, 262144 and
    // 75712; threads 0 still gives blocks of 65536.
    const size_t length = std::min(block, count - begin);
    StateArrays out{};
    // Each block's outputs start at column begin of every row, so the blocks fill disjoint parts
    // of the arrays.
    for (size_t box = 0; box < EditBoxCount; ++box) out.Values[box] = rows[box] + begin;
    out.Status = codes + begin;
    const PairArrays in{static_cast<EditBox>(first), static_cast<EditBox>(second),
                        firstValues.data() + begin,  secondValues.data() + begin,
                        pressures.data() + begin,    length};
    {
      // Other Python threads may run during the solve; the arrays stay alive through the
      // references and locals that Solve holds.
      py::gil_scoped_release released;
      SolveArrays(in, units, out, threads);
    }
    // PyErr_CheckSignals runs the pending Python signal handlers; when one raises, such as
    // KeyboardInterrupt, the exception propagates and the partly filled arrays are dropped.
    if (PyErr_CheckSignals() != 0) throw py::error_already_set();
    begin += length;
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
             "Solves flat float64 arrays of one length; returns the eight quantities as an "
             "(8, n) array and the statuses as their codes in statuses(), a byte a row; a "
             "signal (Ctrl+C) stops it between blocks of rows.");
}
