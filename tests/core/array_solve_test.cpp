/*
 * Checks that the batch solvers give exactly what solving typed texts gives. SolveNumbers is
 * compared with SolveTyped row by row: random states are solved, one box value is perturbed, and
 * the pair is written as shortest round-trip texts and solved both ways, down to the last bit.
 * SolveArrays is driven through Rows, which owns one column per input and one per box and hands
 * raw pointers to them. Its tests check each row's status, NaN in every box of a refused row,
 * identical bits on any thread count, and agreement with SolveNumbers for a row solved alone at
 * its pressure.
 */
#include "core/array_solve.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "core/solving.h"

namespace vaporin {
namespace {

// Without a precision, std::to_chars writes the shortest text that reads back as the same double,
// so SolveTyped parsing this text sees exactly the value SolveNumbers is given; 32 characters hold
// any such text.
std::string Shortest(double value) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

// Compares representations rather than values, so 0.0 and -0.0 differ and a NaN equals only a NaN
// with the same bits.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Random states as a batch meets them: the two values of a solved state, now and then moved
// far enough to leave the air's range, in SI and in inch-pound units at two pressures.
TEST(SolveNumbers, GivesWhatTheShortestTextsGiveForEveryPairOfBoxes) {
  // A fixed seed keeps every run on the same rows, so a failure can be repeated.
  std::mt19937_64 random(20261211);
  std::uniform_real_distribution<double> dryBulb(-30.0, 90.0);
  std::uniform_real_distribution<double> humidity(1.0, 100.0);
  std::uniform_real_distribution<double> nudge(-1.0, 1.0);
  UnitSettings inchPound;
  inchPound.TemperatureUnit = UnitOfTemperature::Fahrenheit;
  inchPound.EnthalpyUnit = UnitOfEnthalpy::BtuPerLb;
  inchPound.SpecificHumidityUnit = UnitOfSpecHumidity::GrainsPerLb;
  inchPound.PressurePa = 83524;
  for (const UnitSettings& units : {UnitSettings{}, inchPound}) {
    const Preferences preferences{units, "."};
    PsychroParams params = ParamsOf(preferences);
    int solvedRows = 0;
    int refusedRows = 0;
    for (const BoxInfo& first : BoxTable) {
      for (const BoxInfo& second : BoxTable) {
        // Each unordered pair of boxes is tried once, and pairs sharing a Quantity are skipped.
        if (first.Box >= second.Box || first.Quantity == second.Quantity) continue;
        for (int i = 0; i < 150; ++i) {
          BoxTexts seed;
          // The Celsius draw is converted when the units are Fahrenheit, so -30 to 90 °C becomes
          // -22 to 194 °F and the seed stays in the same physical range.
          TextOf(seed, EditBox::DB) = Shortest(
              units.TemperatureUnit == UnitOfTemperature::Fahrenheit ? dryBulb(random) * 1.8 + 32.0
                                                                     : dryBulb(random));
          TextOf(seed, EditBox::RH) = Shortest(humidity(random));
          const Solution state = SolveTyped(seed, preferences, &params);
          // Only a solved seed gives box values to perturb; unsolved seeds count toward neither
          // total.
          if (!state.Solved) continue;
          const BoxValues values = ValuesOf(state.State, preferences);
          // Every tenth row scales the first value by 1 + 50 x [-1, 1], so by between -49 and 51.
          // That often leaves the air's range or flips the sign, which gives the refused rows. The
          // other rows move by at most 0.1 %.
          const double spread = i % 10 == 0 ? 50.0 : 0.001;
          const double a = values[IndexOf(first.Box)] * (1.0 + spread * nudge(random));
          const double b = values[IndexOf(second.Box)] * (1.0 + 0.001 * nudge(random));
          BoxTexts typed;
          TextOf(typed, first.Box) = Shortest(a);
          TextOf(typed, second.Box) = Shortest(b);
          const Solution byText = SolveTyped(typed, preferences, &params);
          const NumbersSolution byNumber =
              SolveNumbers(first.Box, a, second.Box, b, units, &params);
          SCOPED_TRACE(std::string(first.Name) + "=" + Shortest(a) + " " +
                       std::string(second.Name) + "=" + Shortest(b));
          // Status and reason must match first, and states are compared only when both solved.
          ASSERT_EQ(byNumber.Solved, byText.Solved);
          ASSERT_EQ(byNumber.Reason, byText.Reason);
          if (!byText.Solved) {
            ++refusedRows;
            continue;
          }
          ++solvedRows;
          const BoxValues expected = ValuesOf(byText.State, preferences);
          const BoxValues got = ValuesOf(byNumber.State, preferences);
          for (size_t box = 0; box < EditBoxCount; ++box) {
            // Exact bits rather than a tolerance: the same inputs must go through the same
            // arithmetic.
            ASSERT_TRUE(SameBits(got[box], expected[box])) << BoxTable[box].Name;
          }
        }
      }
    }
    // Both kinds of rows were met, or the comparison says little.
    EXPECT_GT(solvedRows, 1000);
    EXPECT_GT(refusedRows, 20);
  }
}

// Rows in columns for SolveArrays. First, Second and Pressures are inputs the test fills to equal
// length, Values holds one output column per box, and Status holds one entry per row.
struct Rows {
  std::vector<double> First, Second, Pressures;
  std::array<std::vector<double>, EditBoxCount> Values;
  std::vector<RowStatus> Status;

  void Solve(EditBox first, EditBox second, const UnitSettings& units, unsigned threads) {
    // Outputs are resized before their data() pointers are taken, because assign may reallocate.
    // Presetting 0.0 and Ok means any NaN or other status seen afterwards was written by
    // SolveArrays.
    for (auto& values : Values) values.assign(First.size(), 0.0);
    Status.assign(First.size(), RowStatus::Ok);
    StateArrays out{};
    for (size_t box = 0; box < EditBoxCount; ++box) out.Values[box] = Values[box].data();
    out.Status = Status.data();
    // The row count comes from First, so Second and Pressures must hold at least as many entries.
    SolveArrays({first, second, First.data(), Second.data(), Pressures.data(), First.size()}, units,
                out, threads);
  }
};

TEST(SolveArrays, GivesEachRowItsStatusAndNoNumbersWhereThereIsNoState) {
  const double nan = std::nan("");
  const double inf = INFINITY;
  struct Case {
    double Db, Rh, Pressure;
    RowStatus Status;
  };
  const Case cases[] = {
      {25.0, 50.0, 101325.0, RowStatus::Ok},
      {25.0, 50.0, 83524.4, RowStatus::Ok},         // rounded to whole pascals
      {25.0, 50.0, 39999.4, RowStatus::BadInput},   // below the accepted range once rounded
      {25.0, 50.0, 120000.5, RowStatus::BadInput},  // above it
      {25.0, 50.0, nan, RowStatus::BadInput},
      {nan, 50.0, 101325.0, RowStatus::BadInput},
      {25.0, inf, 101325.0, RowStatus::BadInput},
      {25.0, 101.0, 101325.0, RowStatus::BadInput},  // a relative humidity is no input there
      {25.0, -0.5, 101325.0, RowStatus::BadInput},
      // 0.9 x 70.18 kPa of vapour at 90 °C: more than 60 kPa of air can hold.
      {90.0, 90.0, 60000.0, RowStatus::OutOfRange},
      {1e300, 50.0, 101325.0, RowStatus::OutOfRange},
  };
  Rows rows;
  for (const Case& c : cases) {
    rows.First.push_back(c.Db);
    rows.Second.push_back(c.Rh);
    rows.Pressures.push_back(c.Pressure);
  }
  // One thread here; thread counts are compared in the next test.
  rows.Solve(EditBox::DB, EditBox::RH, UnitSettings{}, 1);
  for (size_t row = 0; row < std::size(cases); ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(rows.Status[row], cases[row].Status);
    for (const auto& values : rows.Values) {
      // Every box is NaN exactly when the row's status is not Ok, so a refused row carries no
      // stale or partial numbers.
      EXPECT_EQ(std::isnan(values[row]), cases[row].Status != RowStatus::Ok);
    }
  }
  // By hand at 101.325 kPa: pws(25 °C) = 3.1699 kPa, so w = 0.622 x 1.585 / 99.740 = 0.009884;
  // at 83.524 kPa (1,600 m) w = 0.622 x 1.585 / 81.939 = 0.01203, about 22 % more.
  EXPECT_NEAR(rows.Values[IndexOf(EditBox::SH)][0], 0.009884, 0.00001);
  EXPECT_NEAR(rows.Values[IndexOf(EditBox::SH)][1], 0.01203, 0.00001);
}

TEST(SolveArrays, GivesTheSameBitsOnEveryNumberOfThreadsAndPressureOrder) {
  Rows rows;
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> dryBulb(-10.0, 50.0);
  std::uniform_real_distribution<double> depression(-1.0, 20.0);  // below 0: no state
  const double pressures[] = {101325.0, 83524.0, 60000.0};
  // Second is First minus a depression drawn from [-1, 20), so about 1 row in 21 has its wet bulb
  // above its dry bulb. That is roughly 140 NoState rows of 3000, against the 50 required below.
  for (int i = 0; i < 3000; ++i) {
    rows.First.push_back(dryBulb(random));
    rows.Second.push_back(rows.First.back() - depression(random));
    // Pressures cycle through the three values row by row, so neighbouring rows, and any split
    // between threads, mix pressures.
    rows.Pressures.push_back(pressures[i % 3]);
  }
  rows.Solve(EditBox::DB, EditBox::WB, UnitSettings{}, 1);
  // The single-thread run is the reference, copied before the next Solve overwrites Values and
  // Status.
  const auto one = rows.Values;
  const auto oneStatus = rows.Status;
  for (const unsigned threads : {2u, 3u, 64u}) {
    rows.Solve(EditBox::DB, EditBox::WB, UnitSettings{}, threads);
    EXPECT_EQ(rows.Status, oneStatus) << threads;
    for (size_t box = 0; box < EditBoxCount; ++box) {
      for (size_t row = 0; row < rows.First.size(); ++row) {
        // NaNs may differ in their bits, so two NaNs count as equal.
        ASSERT_TRUE(SameBits(rows.Values[box][row], one[box][row]) ||
                    (std::isnan(rows.Values[box][row]) && std::isnan(one[box][row])))
            << threads << " threads, row " << row;
      }
    }
  }
  // Each row as if solved alone at its pressure, as vaporin-calc solves a row.
  for (size_t row = 0; row < 30; ++row) {
    UnitSettings units;
    // The pressures are whole pascals, so the cast loses nothing.
    units.PressurePa = static_cast<int32_t>(rows.Pressures[row]);
    PsychroParams params = ParamsOf({units, "."});
    const NumbersSolution alone =
        SolveNumbers(EditBox::DB, rows.First[row], EditBox::WB, rows.Second[row], units, &params);
    ASSERT_EQ(alone.Solved, oneStatus[row] == RowStatus::Ok) << row;
    if (alone.Solved) {
      // Only box 0 is compared for the row solved alone.
      EXPECT_TRUE(SameBits(ValuesOf(alone.State, {units, "."})[0], one[0][row])) << row;
    }
  }
  int solved = 0;
  int noState = 0;
  for (const RowStatus status : oneStatus) {
    solved += status == RowStatus::Ok ? 1 : 0;
    noState += status == RowStatus::NoState ? 1 : 0;
  }
  EXPECT_GT(solved, 2000);
  EXPECT_GT(noState, 50);  // a wet bulb above its dry bulb
}

}  // namespace
}  // namespace vaporin
