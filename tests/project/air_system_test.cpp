#include "project/air_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "project/project.h"

namespace vaporin {
namespace {

const std::string SummerDesign = std::string(VAPORIN_EXAMPLES) + "/summer-design.vaporin";

Preferences At(int32_t pascals) {
  Preferences preferences;
  preferences.Units.PressurePa = pascals;
  return preferences;
}

Project Read(const std::string& file) {
  const ProjectRead read = ReadProject(file);
  EXPECT_TRUE(read.Project) << read.Problem;
  return read.Project.value_or(Project{});
}

// The summer design of docs/examples: outdoor air 33 °C / 24 °C wet bulb, 2,000 m³/h, mixed with
// return air 24 °C / 50 %, 6,000 m³/h; the mix cooled on a coil to 13 °C / 95 % and reheated to
// 18 °C, the dry air carried from the mix through the coil and the reheat. Worked by hand with
// the handbook's relations (Hyland-Wexler saturation over water, W = 0.621945 pw / (p - pw),
// h = 1.006 t + W (2501 + 1.86 t) kJ/kg, v = 0.287042 T (1 + 1.607858 W) / p, the wet bulb's
// psychrometric equation), each stream's dry air = its volume / its specific volume:
//   at 101,325 Pa: W_OA 0.015073, v_OA 0.88831, W_RA 0.009299, v_RA 0.85438, so 0.62541 +
//   1.95074 = 2.57615 kg/s; W_M 0.010700, h_M 53.643 kJ/kg: 26.20 °C, 50.35 %. W_C 0.008858,
//   h_C 35.45: coil -46.87 kW (sensible -34.89, latent -11.98), SHR 0.744, ADP 11.98 °C (the
//   line M-C meets saturation), BF (13 - ADP) / (t_M - ADP) 0.072, condensate 17.08 kg/h;
//   reheat m (h(18, W_C) - h_C) = 13.17 kW.
//   at 1,600 m (83,523 Pa, the standard atmosphere): W_OA 0.019218, v_OA 1.08465, W_RA
//   0.011316, v_RA 1.03979, so 0.51220 + 1.60289 = 2.11508 kg/s; W_M 0.013230, 26.20 °C, 51.11 %;
//   W_C 0.010779: coil -41.87 kW (sensible -28.78, latent -13.09), SHR 0.687, ADP 11.95 °C, BF
//   0.074, condensate 18.66 kg/h; reheat 10.85 kW.
// The program's enthalpy constants differ from the handbook's in the fourth digit: loads agree
// within 0.2 %.
struct ChainCase {
  const char* Name;
  int32_t Pascals;
  double MassFlow, MixRatio, MixDryBulb, MixRh;
  double CoilTotal, CoilSensible, CoilLatent, Shr, Adp, Bypass, Condensate;
  double Reheat;
  friend void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.Name; }
};

class SummerDesignChain : public ::testing::TestWithParam<ChainCase> {};

void ExpectWithin(double actual, double expected, double relative, const char* what) {
  EXPECT_NEAR(actual, expected, std::abs(expected) * relative) << what;
}

TEST_P(SummerDesignChain, GivesTheHandValuesAtThePressureInForce) {
  const ChainCase& c = GetParam();
  const Project project = Read(SummerDesign);
  ASSERT_EQ(project.Points.size(), 5u);
  const SolvedProject solved = SolveProject(project, At(c.Pascals));
  constexpr double Loads = 0.002;
  const SolvedPoint& mix = solved.Points[2];
  ASSERT_TRUE(mix.Result.Solved) << WhyNot(mix, "en");
  EXPECT_NEAR(mix.Result.State.SH, c.MixRatio, 5e-6);
  EXPECT_NEAR(mix.Result.State.DB, c.MixDryBulb, 0.01);
  EXPECT_NEAR(mix.Result.State.RH, c.MixRh, 0.02);
  ASSERT_TRUE(mix.ArrivingKgPerS);
  ExpectWithin(*mix.ArrivingKgPerS, c.MassFlow, Loads, "dry air arriving at the mix");

  const SolvedProcess& coil = solved.Processes[1];
  ASSERT_TRUE(coil.Loads) << WhyNot(coil, "en");
  EXPECT_TRUE(coil.Carried);
  EXPECT_EQ(coil.Loads->Kind, ProcessKind::CoolingAndDehumidifying);
  ExpectWithin(coil.Loads->MassFlowKgPerS, c.MassFlow, Loads, "coil's dry air");
  ExpectWithin(coil.Loads->TotalKW, c.CoilTotal, Loads, "coil total");
  ExpectWithin(coil.Loads->SensibleKW, c.CoilSensible, Loads, "coil sensible");
  ExpectWithin(coil.Loads->LatentKW, c.CoilLatent, 0.003, "coil latent");
  EXPECT_NEAR(*coil.Loads->SensibleHeatRatio, c.Shr, 0.002);
  EXPECT_NEAR(*coil.Loads->ApparatusDewPointC, c.Adp, 0.02);
  EXPECT_NEAR(*coil.Loads->BypassFactor, c.Bypass, 0.002);

  const SolvedProcess& reheat = solved.Processes[2];
  ASSERT_TRUE(reheat.Loads) << WhyNot(reheat, "en");
  EXPECT_EQ(reheat.Loads->Kind, ProcessKind::SensibleHeating);
  ExpectWithin(reheat.Loads->TotalKW, c.Reheat, Loads, "reheat");
  EXPECT_NEAR(solved.Points[4].Result.State.DB, 18.0, 1e-9);
  EXPECT_NEAR(solved.Points[4].Result.State.SH, solved.Points[3].Result.State.SH, 1e-12);

  ASSERT_EQ(solved.Chains.size(), 1u);
  const ChainTotals& chain = solved.Chains.front();
  EXPECT_EQ(ChainName(chain, " -> "), "OA + RA -> S");
  EXPECT_EQ(chain.LeftOut, 0u);
  ExpectWithin(chain.HeatingKW, c.Reheat, Loads, "heating");
  ExpectWithin(chain.CoolingSensibleKW, -c.CoilSensible, Loads, "sensible cooling");
  ExpectWithin(chain.CoolingLatentKW, -c.CoilLatent, 0.003, "latent cooling");
  ExpectWithin(chain.CondensateKgPerH, c.Condensate, 0.003, "condensate");
  EXPECT_EQ(chain.HumidifyingKgPerH, 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Pressures, SummerDesignChain,
    ::testing::Values(ChainCase{"SeaLevel", 101325, 2.57615, 0.010700, 26.20, 50.35, -46.874,
                                -34.892, -11.983, 0.744, 11.975, 0.072, 17.083, 13.170},
                      ChainCase{"At1600m", 83523, 2.11508, 0.013230, 26.20, 51.11, -41.869, -28.780,
                                -13.089, 0.687, 11.945, 0.074, 18.660, 10.851}),
    [](const auto& info) { return std::string(info.param.Name); });

// A chain saved at sea level and solved at 1,600 m gives what the same chain built there gives:
// nothing derived is kept from the pressure it was made at.
TEST(AirSystem, APressureChangeSolvesEverythingDerivedAgain) {
  Project atSea = Read(SummerDesign);
  Project atAltitude = atSea;
  atAltitude.PressurePa = 83523;
  const SolvedProject moved = SolveProject(atSea, At(83523));
  const SolvedProject built = SolveProject(atAltitude, At(83523));
  for (size_t i = 0; i < atSea.Points.size(); ++i) {
    EXPECT_EQ(moved.Points[i].Result.Texts, built.Points[i].Result.Texts) << i;
  }
  EXPECT_NE(moved.Points[2].Result.Texts, SolveProject(atSea, At(101325)).Points[2].Result.Texts);
}

Project Points(std::initializer_list<const char*> entered,
               std::initializer_list<const char*> derived) {
  Project project;
  for (const char* name : entered) {
    project.Points.push_back({name, "", {{{EditBox::DB, 24.0}, {EditBox::RH, 50.0}}}, ""});
  }
  for (const char* name : derived) project.Points.push_back({name, "", {}, "", true});
  return project;
}

ProjectProcess Heat(const char* from, const char* to, double dryBulb,
                    std::vector<Airflow> flows = {}) {
  return {{from}, to, std::move(flows), "", NextPointRequest{NextBy::DryBulbAtRatio, dryBulb}};
}

const Airflow OneKgPerS{1.0, FlowUnit::KgPerSecond};

// What a derived point, or a process, says when the chain gives it nothing.
TEST(AirSystem, SaysWhyADerivedPointOrProcessHasNoResult) {
  {
    // B and C are made from each other.
    Project project = Points({"A"}, {"B", "C"});
    project.Processes = {Heat("C", "B", 30, {OneKgPerS}), Heat("B", "C", 20, {OneKgPerS})};
    const SolvedProject solved = SolveProject(project, At(101325));
    EXPECT_EQ(WhyNot(solved.Points[1], "en"), "Processes in a cycle: B -> C -> B");
    EXPECT_EQ(WhyNot(solved.Points[2], "en"), "Processes in a cycle: B -> C -> B");
    EXPECT_EQ(WhyNot(solved.Processes[0], "en"), "Processes in a cycle: B -> C -> B");
  }
  {
    // A point after the cycle names the cycle too; the entered point is untouched.
    Project project = Points({"A"}, {"B", "C", "D"});
    project.Processes = {Heat("C", "B", 30, {OneKgPerS}), Heat("B", "C", 20, {OneKgPerS}),
                         Heat("C", "D", 40, {OneKgPerS})};
    const SolvedProject solved = SolveProject(project, At(101325));
    EXPECT_EQ(WhyNot(solved.Points[3], "en"), "Processes in a cycle: B -> C -> B");
    EXPECT_TRUE(solved.Points[0].Result.Solved);
  }
  {
    // Air carried round a loop has no flow to carry.
    Project project = Points({"A", "B"}, {});
    project.Processes = {{{"A"}, "B", {}, ""}, {{"B"}, "A", {}, ""}};
    const SolvedProject solved = SolveProject(project, At(101325));
    EXPECT_EQ(WhyNot(solved.Processes[0], "de"), "Prozesse im Kreis: A -> B -> A");
  }
  {
    Project project = Points({"A"}, {"B", "C"});
    project.Processes = {Heat("A", "C", 30)};
    const SolvedProject solved = SolveProject(project, At(101325));
    EXPECT_EQ(WhyNot(solved.Points[1], "en"), "No process makes this point");
    EXPECT_EQ(WhyNot(solved.Processes[0], "en"), "No airflow arrives at A");
    // The point is made all the same: only the process's loads need a flow.
    EXPECT_TRUE(solved.Points[2].Result.Solved);
  }
  {
    // Upstream of C, B has no state: 5 °C at the humidity ratio of 24 °C / 50 % (dew point
    // 12.95 °C) lies past saturation.
    Project project = Points({"A"}, {"B", "C"});
    project.Processes = {Heat("A", "B", 5, {OneKgPerS}), Heat("B", "C", 20)};
    const SolvedProject solved = SolveProject(project, At(101325));
    EXPECT_FALSE(solved.Points[1].Result.Solved);
    EXPECT_EQ(WhyNot(solved.Points[2], "en"), "B has no state");
  }
}

// A mixing's refusals name their cause, the same for an entered or a derived mixture.
TEST(AirSystem, AMixingWithoutFlowOrInFogSaysSo) {
  Project project = Points({}, {"M"});
  project.Points.insert(project.Points.begin(),
                        {{"Hot", "", {{{EditBox::DB, 45.0}, {EditBox::RH, 95.0}}}, ""},
                         {"Cold", "", {{{EditBox::DB, -10.0}, {EditBox::RH, 95.0}}}, ""}});
  const std::vector<Airflow> none{{0.0, FlowUnit::KgPerSecond}, {0.0, FlowUnit::KgPerSecond}};
  project.Processes = {{{"Hot", "Cold"}, "M", none, ""}};
  SolvedProject solved = SolveProject(project, At(101325));
  EXPECT_EQ(WhyNot(solved.Points[2], "en"), "The streams' flows add up to nothing");
  EXPECT_EQ(WhyNot(solved.Processes[0], "en"), "The streams' flows add up to nothing");
  project.Processes[0].Flows = {OneKgPerS, OneKgPerS};
  solved = SolveProject(project, At(101325));
  EXPECT_EQ(WhyNot(solved.Points[2], "en"), "The mixture lies past saturation (fog)");
  EXPECT_EQ(WhyNot(solved.Processes[0], "fr"),
            "Le mélange est au-delà de la saturation (brouillard)");
}

// Two chains apart, a split of one point into two processes, and a process without a result:
// each chain adds only its own processes' loads, and says what it left out.
TEST(AirSystem, TotalsAddEachChainsOwnLoads) {
  Project project = Points({"A", "X"}, {"B", "C", "D", "Y"});
  const Airflow flow{2.0, FlowUnit::KgPerSecond};
  project.Processes = {Heat("A", "B", 34, {flow}), Heat("B", "C", 14), Heat("C", "D", 5),
                       Heat("X", "Y", 44, {OneKgPerS})};
  const SolvedProject solved = SolveProject(project, At(101325));
  ASSERT_EQ(solved.Chains.size(), 2u);
  const ChainTotals& first = solved.Chains[0];
  EXPECT_EQ(first.Processes, (std::vector<size_t>{0, 1, 2}));
  EXPECT_EQ(ChainName(first, " -> "), "A -> D");
  EXPECT_EQ(first.LeftOut, 1u);
  // Heated by 10 K then cooled by 20 K at W of 24 °C / 50 % (0.009303): 2 kg/s x cp_moist
  // (1.006 + 1.86 W = 1.02330 kJ/kgK) x 10 K = 20.47 kW, and twice that cooled.
  EXPECT_NEAR(first.HeatingKW, 20.47, 0.05);
  EXPECT_NEAR(first.CoolingSensibleKW, 40.93, 0.1);
  EXPECT_EQ(first.CoolingLatentKW, 0.0);
  EXPECT_EQ(ChainName(solved.Chains[1], " -> "), "X -> Y");
  EXPECT_NEAR(solved.Chains[1].HeatingKW, 20.47, 0.05);
}

}  // namespace
}  // namespace vaporin
