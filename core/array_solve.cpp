/*
 * Solves arrays of input pairs row by row, splitting the rows into contiguous slices, one for each
 * thread. Each slice builds its own preferences and engine parameters, so threads share only the
 * read-only inputs and write disjoint rows of the outputs. A row's pressure is rounded to whole
 * pascals, and the parameters are reset only when that pressure differs from the previous row's. A
 * row without a state gets NaN in every value array and a status; a worker's exception is kept and
 * rethrown once every thread has joined.
 */
#include "core/array_solve.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <system_error>
#include <thread>
#include <vector>

#include "core/solving.h"
#include "units/pressure.h"

namespace vaporin {

namespace {
constexpr double NoValue = std::numeric_limits<double>::quiet_NaN();

void SolveSlice(const PairArrays& in, const UnitSettings& units, const StateArrays& out,
                size_t begin, size_t end) {
  Preferences preferences;
  preferences.Units = units;
  PsychroParams params = ParamsOf(preferences);
  // The pressure the parameters were built for, so a run of rows at one pressure sets it only
  // once.
  int32_t pascalsInForce = preferences.Units.PressurePa;
  auto noState = [&out](size_t row, RowStatus status) {
    for (double* values : out.Values) values[row] = NoValue;
    out.Status[row] = status;
  };
  for (size_t row = begin; row < end; ++row) {
    const double pressure = std::round(in.PressuresPa[row]);
    // Written as a negated range test so that a NaN pressure, which fails every comparison, is
    // also bad input.
    if (!(pressure >= MinPressurePa && pressure <= MaxPressurePa)) {
      noState(row, RowStatus::BadInput);
      continue;
    }
    const auto pascals = static_cast<int32_t>(pressure);
    if (pascals != pascalsInForce) {
      SetAtmosphericPressure(&params, pascals);
      pascalsInForce = pascals;
    }
    const double first = in.FirstValues[row];
    const double second = in.SecondValues[row];
    if (!std::isfinite(first) || !std::isfinite(second)) {
      noState(row, RowStatus::BadInput);
      continue;
    }
    const NumbersSolution solved = SolveNumbers(in.First, first, in.Second, second, units, &params);
    if (!solved.Solved) {
      noState(row, StatusOf(solved.Reason.value_or(TextId::NoAirState)));
      continue;
    }
    const BoxValues values = ValuesOf(solved.State, preferences);
    // Each output array is indexed by its box's position, matching the order of BoxValues.
    for (size_t box = 0; box < EditBoxCount; ++box) out.Values[box][row] = values[box];
    out.Status[row] = RowStatus::Ok;
  }
}
}  // namespace

RowStatus StatusOf(TextId reason) {
  switch (reason) {
    case TextId::RelativeHumidityRange:
      return RowStatus::BadInput;
    case TextId::OutsideCalculationRange:
      return RowStatus::OutOfRange;
    default:
      return RowStatus::NoState;
  }
}

void SolveArrays(const PairArrays& in, const UnitSettings& units, const StateArrays& out,
                 unsigned threads) {
  // Never more slices than rows, and at least one: for example, 4 threads and 2 rows give 2
  // slices, and 0 threads or 0 rows give 1.
  const size_t slices = std::max<size_t>(1, std::min<size_t>(threads, in.Count));
  if (slices == 1) {
    SolveSlice(in, units, out, 0, in.Count);
    return;
  }
  std::vector<std::thread> workers;
  std::vector<std::exception_ptr> failures(slices);
  auto solveSlice = [&](size_t slice) {
    try {
      // Slice bounds come from integer division, so the sizes differ by at most one: 10 rows in 3
      // slices give [0,3), [3,6) and [6,10).
      SolveSlice(in, units, out, in.Count * slice / slices, in.Count * (slice + 1) / slices);
    } catch (...) {
      failures[slice] = std::current_exception();
    }
  };
  // A thread the system will not start (too many asked, no memory for its stack) leaves its
  // slice to this one: fewer threads, the same result.
  std::vector<size_t> unstarted;
  workers.reserve(slices);
  for (size_t slice = 0; slice < slices; ++slice) {
    try {
      workers.emplace_back(solveSlice, slice);
    } catch (const std::system_error&) {
      unstarted.push_back(slice);
    }
  }
  // Slices whose threads did not start run on the calling thread, before it joins the others.
  for (const size_t slice : unstarted) solveSlice(slice);
  for (std::thread& worker : workers) worker.join();
  // Only the first failure in slice order is rethrown; the others are dropped.
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace vaporin
