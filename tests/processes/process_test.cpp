#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/solving.h"
#include "processes/air_process.h"
#include "processes/mixing.h"
#include "processes/next_point.h"

namespace vaporin {
namespace {

constexpr int32_t SeaLevelPa = 101325;
constexpr int32_t At1600MetresPa = 83524;  // the standard atmosphere at 1,600 m

Preferences At(int32_t pascals) {
  Preferences preferences;
  preferences.Units.PressurePa = pascals;
  return preferences;
}

AirState Solved(EditBox first, const char* firstText, EditBox second, const char* secondText,
                int32_t pascals = SeaLevelPa) {
  BoxTexts texts;
  TextOf(texts, first) = firstText;
  TextOf(texts, second) = secondText;
  const Solution solution = SolveTyped(texts, At(pascals));
  EXPECT_TRUE(solution.Solved) << firstText << ", " << secondText;
  return solution.State;
}

AirState DbRh(const char* dryBulb, const char* relativeHumidity, int32_t pascals = SeaLevelPa) {
  return Solved(EditBox::DB, dryBulb, EditBox::RH, relativeHumidity, pascals);
}

double KJ(double kcal) { return kcal * InitPsychroParams().KcalToKJ; }

// Worked examples, by hand with Hyland and Wexler's saturation pressure, the humidity ratio
// w = pv / (1.6078 (p - pv)), v = 0.2871 (t + 273.15)(1 + 1.6078 w) / p and
// h = 4.1868 (0.24 t + w (597.5 + 0.441 t)) kJ/kg:
//
// 2,000 m³/h of 32 °C / 40 % mixed with 6,000 m³/h of 24 °C / 50 %.
//   101.325 kPa: w = 0.011907 and 0.009299, v = 0.88118 and 0.85455 m³/kg, so 0.63047 and
//   1.95035 kg/s of dry air, 2.58081 kg/s in all; w_mix = 0.0099361, h_mix = 51.419 kJ/kg,
//   t_mix = (h/4.1868 - 597.5 w) / (0.24 + 0.441 w) = 25.961 °C.
//   83.524 kPa (1,600 m): w = 0.014505 and 0.011317, v = 1.07337 and 1.03999, 2.12015 kg/s,
//   w_mix = 0.012095, h_mix = 56.924 kJ/kg, t_mix = 25.962 °C.
// A coil from 27 °C / 50 % to 13 °C / 95 % at 3,000 m³/h.
//   101.325 kPa: w 0.011145 to 0.008859, v = 0.86570, 0.96261 kg/s; h 55.566 to 35.437;
//   total -19.377 kW, sensible (h(13 °C, 0.011145) - h_from) -13.819 kW, latent -5.558 kW,
//   SHR 0.7132, water -7.922 kg/h; the line through both meets saturation at 11.917 °C, so
//   the bypass factor is (13 - 11.917) / (27 - 11.917) = 0.0718.
//   83.524 kPa: w 0.013572 to 0.010780, v = 1.05424, 0.79046 kg/s; total -16.972 kW,
//   sensible -11.397, latent -5.575, SHR 0.6715, water -7.946 kg/h, ADP 11.916 °C, BF 0.0718.
struct WorkedExample {
  int32_t Pascals;
  double MixedRatio;
  double MixedEnthalpyKJ;
  double MixedDryBulb;
  double Total, Sensible, Latent, Shr, Water, Adp, Bypass;
};

class Worked : public ::testing::TestWithParam<WorkedExample> {};

TEST_P(Worked, MixingAgreesWithTheHandCalculationAndItsBalancesClose) {
  const WorkedExample& c = GetParam();
  const AirState outdoor = DbRh("32", "40", c.Pascals);
  const AirState room = DbRh("24", "50", c.Pascals);
  const std::vector<Stream> streams = {
      {outdoor, DryAirMassFlow({2000.0, FlowUnit::CubicMetresPerHour}, outdoor)},
      {room, DryAirMassFlow({6000.0, FlowUnit::CubicMetresPerHour}, room)}};
  const Mixture mixture = Mix(streams, At(c.Pascals));
  ASSERT_TRUE(mixture.State);
  // Within the two saturation pressures' difference (a few parts in ten thousand).
  EXPECT_NEAR(mixture.Ratio, c.MixedRatio, 5e-6);
  EXPECT_NEAR(KJ(mixture.EnthalpyKcal), c.MixedEnthalpyKJ, 0.02);
  EXPECT_NEAR(mixture.State->DB, c.MixedDryBulb, 0.01);
  // Dry air, water and energy: the mixture carries what the streams bring.
  const double air = streams[0].MassFlowKgPerS + streams[1].MassFlowKgPerS;
  const double water = streams[0].MassFlowKgPerS * outdoor.SH + streams[1].MassFlowKgPerS * room.SH;
  const double energy =
      streams[0].MassFlowKgPerS * outdoor.ENH + streams[1].MassFlowKgPerS * room.ENH;
  EXPECT_NEAR(mixture.MassFlowKgPerS, air, 1e-12 * air);
  EXPECT_NEAR(mixture.MassFlowKgPerS * mixture.State->SH, water, 1e-12 * water);
  EXPECT_NEAR(mixture.MassFlowKgPerS * mixture.State->ENH, energy, 1e-12 * energy);
}

TEST_P(Worked, ACoilsLoadsAgreeWithTheHandCalculation) {
  const WorkedExample& c = GetParam();
  const AirState from = DbRh("27", "50", c.Pascals);
  const AirState to = DbRh("13", "95", c.Pascals);
  PsychroParams params = ParamsOf(At(c.Pascals));
  const ProcessLoads loads =
      LoadsOf(&params, from, to, DryAirMassFlow({3000.0, FlowUnit::CubicMetresPerHour}, from));
  EXPECT_EQ(loads.Kind, ProcessKind::CoolingAndDehumidifying);
  EXPECT_NEAR(loads.TotalKW, c.Total, 0.002 * std::abs(c.Total));
  EXPECT_NEAR(loads.SensibleKW, c.Sensible, 0.002 * std::abs(c.Sensible));
  EXPECT_NEAR(loads.LatentKW, c.Latent, 0.004 * std::abs(c.Latent));
  ASSERT_TRUE(loads.SensibleHeatRatio);
  EXPECT_NEAR(*loads.SensibleHeatRatio, c.Shr, 0.002);
  EXPECT_NEAR(loads.WaterKgPerH, c.Water, 0.004 * std::abs(c.Water));
  ASSERT_TRUE(loads.ApparatusDewPointC);
  EXPECT_NEAR(*loads.ApparatusDewPointC, c.Adp, 0.02);
  ASSERT_TRUE(loads.BypassFactor);
  EXPECT_NEAR(*loads.BypassFactor, c.Bypass, 0.002);
  EXPECT_EQ(loads.TotalKW, loads.SensibleKW + loads.LatentKW);
}

INSTANTIATE_TEST_SUITE_P(
    SeaLevelAnd1600m, Worked,
    ::testing::Values(WorkedExample{SeaLevelPa, 0.0099361, 51.419, 25.961, -19.377, -13.819, -5.558,
                                    0.7132, -7.922, 11.917, 0.0718},
                      WorkedExample{At1600MetresPa, 0.012095, 56.924, 25.962, -16.972, -11.397,
                                    -5.575, 0.6715, -7.946, 11.916, 0.0718}));

// Each kind named from its change, and for every one the loads recomputed from the two states'
// engine values: total = m (h_to - h_from) = sensible + latent, to the last bit for the sum.
TEST(Process, EachKindIsNamedFromTheChangeAndItsLoadsAddUp) {
  struct Case {
    const char* Name;
    AirState From;
    AirState To;
    ProcessKind Kind;
  };
  const Case cases[] = {
      {"heating at one humidity ratio", Solved(EditBox::DB, "20", EditBox::SH, "0.008"),
       Solved(EditBox::DB, "35", EditBox::SH, "0.008"), ProcessKind::SensibleHeating},
      {"cooling at one humidity ratio", Solved(EditBox::DB, "35", EditBox::SH, "0.008"),
       Solved(EditBox::DB, "20", EditBox::SH, "0.008"), ProcessKind::SensibleCooling},
      {"along a wet bulb", Solved(EditBox::DB, "30", EditBox::WB, "20"),
       Solved(EditBox::DB, "24", EditBox::WB, "20"), ProcessKind::EvaporativeCooling},
      {"steam at one dry bulb", DbRh("20", "30"), DbRh("20", "60"),
       ProcessKind::SteamHumidification},
      {"a coil", DbRh("27", "50"), DbRh("13", "95"), ProcessKind::CoolingAndDehumidifying},
      {"heating with water", DbRh("10", "50"), DbRh("25", "40"),
       ProcessKind::HeatingAndHumidifying},
      {"heating and drying", DbRh("20", "80"), DbRh("30", "20"), ProcessKind::General},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    PsychroParams params = ParamsOf(At(SeaLevelPa));
    const double mass = 1.25;
    const ProcessLoads loads = LoadsOf(&params, c.From, c.To, mass);
    EXPECT_EQ(loads.Kind, c.Kind) << EntryOf(loads.Kind).Name;
    EXPECT_EQ(loads.TotalKW, loads.SensibleKW + loads.LatentKW);
    EXPECT_NEAR(loads.TotalKW, mass * KJ(c.To.ENH - c.From.ENH), 1e-12 * std::abs(loads.TotalKW));
    EXPECT_NEAR(loads.WaterKgPerH, mass * (c.To.SH - c.From.SH) * 3600.0, 1e-12);
    EXPECT_EQ(loads.ApparatusDewPointC.has_value(), c.Kind == ProcessKind::CoolingAndDehumidifying);
  }
}

// Changes finer than the solver's resolution (a humidity ratio within 2.5e-6, a dry bulb within
// 1e-6 K) are none, in the kind and the loads alike, so that a kind never contradicts the signs
// of the sensible and latent heat shown. By hand: 25 °C / 50 % holds w = 0.0098800; 49.99 %
// holds 0.0000020 less, and 25.001 °C at 50 % 0.0000006 more, both within the resolution.
TEST(Process, AKindAgreesWithTheSignsOfItsLoads) {
  struct Case {
    const char* Name;
    AirState To;
    ProcessKind Kind;
    int SensibleSign;
    int LatentSign;
  };
  const AirState from = DbRh("25", "50");
  const Case cases[] = {
      {"the same state", DbRh("25", "50"), ProcessKind::NoChange, 0, 0},
      {"a hundredth of a percent drier", DbRh("25", "49.99"), ProcessKind::NoChange, 0, 0},
      {"a thousandth of a kelvin warmer", DbRh("25.001", "50"), ProcessKind::SensibleHeating, 1,
       0},
      {"a thousandth of a kelvin cooler", DbRh("24.999", "50"), ProcessKind::SensibleCooling, -1,
       0},
      {"a tenth of a percent more humid", DbRh("25", "50.1"), ProcessKind::SteamHumidification, 0,
       1},
      {"drier at one dry bulb", DbRh("25", "40"), ProcessKind::General, 0, -1},
  };
  auto sign = [](double value) { return (value > 0) - (value < 0); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    PsychroParams params = ParamsOf(At(SeaLevelPa));
    const ProcessLoads loads = LoadsOf(&params, from, c.To, 2.0);
    EXPECT_EQ(loads.Kind, c.Kind) << EntryOf(loads.Kind).Name;
    EXPECT_EQ(sign(loads.SensibleKW), c.SensibleSign) << loads.SensibleKW;
    EXPECT_EQ(sign(loads.LatentKW), c.LatentSign) << loads.LatentKW;
    EXPECT_EQ(sign(loads.WaterKgPerH), c.LatentSign) << loads.WaterKgPerH;
    EXPECT_EQ(loads.TotalKW, loads.SensibleKW + loads.LatentKW);
    if (c.LatentSign == 0 && c.SensibleSign != 0) {
      EXPECT_EQ(loads.SensibleHeatRatio, 1.0);
    }
    if (c.SensibleSign == 0 && c.LatentSign != 0) {
      EXPECT_EQ(loads.SensibleHeatRatio, 0.0);
    }
    if (c.Kind == ProcessKind::NoChange) {
      EXPECT_FALSE(loads.SensibleHeatRatio);
    }
  }
}

// A mixture past saturation is fog, said so; no flow gives no mixture; a process without flow
// has no loads and no ratio of them; a steep line that runs out of water before saturation has
// no apparatus dew point, and says so.
TEST(Process, FogNoFlowAndALineThatNeverMeetsSaturation) {
  // By hand: 35 °C / 95 % (w = 0.0345, h = 123.6 kJ/kg) and -5 °C / 90 % (w = 0.0022,
  // h = 0.5) in equal parts hold w = 0.0184 at 15.5 °C, where saturation holds 0.0110.
  const AirState hot = DbRh("35", "95");
  const AirState cold = DbRh("-5", "90");
  const Mixture fog = Mix({{hot, 1.0}, {cold, 1.0}}, At(SeaLevelPa));
  EXPECT_FALSE(fog.State);
  EXPECT_TRUE(fog.Reason);
  const Mixture none = Mix({{hot, 0.0}, {cold, 0.0}}, At(SeaLevelPa));
  EXPECT_FALSE(none.State);
  EXPECT_FALSE(none.Reason);

  PsychroParams params = ParamsOf(At(SeaLevelPa));
  const ProcessLoads still = LoadsOf(&params, DbRh("27", "50"), DbRh("13", "95"), 0.0);
  EXPECT_EQ(still.TotalKW, 0.0);
  EXPECT_FALSE(still.SensibleHeatRatio);

  // w falls 0.003 per °C from 30 °C / 0.020 to 25 °C / 0.005: it reaches no water at 23.3 °C,
  // where saturation still holds 0.018.
  const ProcessLoads steep = LoadsOf(&params, Solved(EditBox::DB, "30", EditBox::SH, "0.020"),
                                     Solved(EditBox::DB, "25", EditBox::SH, "0.005"), 1.0);
  EXPECT_EQ(steep.Kind, ProcessKind::CoolingAndDehumidifying);
  EXPECT_FALSE(steep.ApparatusDewPointC);
  EXPECT_TRUE(steep.AdpMissesSaturation);
  EXPECT_FALSE(steep.BypassFactor);
}

// A coil whose leaving air is saturated has its leaving dry bulb as the apparatus dew point and
// no bypass: 25 °C / 50 % to 10 °C / 100 % gives ADP 10.00 and BF (10 - 10) / (25 - 10) = 0;
// at 99.99 % the line runs on a hair to 9.998 °C.
TEST(Process, ACoilToSaturationHasItsLeavingStateAsItsApparatusDewPoint) {
  PsychroParams params = ParamsOf(At(SeaLevelPa));
  const ProcessLoads saturated = LoadsOf(&params, DbRh("25", "50"), DbRh("10", "100"), 1.0);
  ASSERT_TRUE(saturated.ApparatusDewPointC);
  EXPECT_NEAR(*saturated.ApparatusDewPointC, 10.0, 1e-9);
  EXPECT_NEAR(*saturated.BypassFactor, 0.0, 1e-9);
  EXPECT_FALSE(saturated.AdpMissesSaturation);
  const ProcessLoads nearly = LoadsOf(&params, DbRh("25", "50"), DbRh("10", "99.99"), 1.0);
  ASSERT_TRUE(nearly.ApparatusDewPointC);
  EXPECT_NEAR(*nearly.ApparatusDewPointC, 9.998, 0.001);
}

// The streams' scale cancels: flows too small for a product's digits (subnormal) or too large for
// a sum mix as their shares say. 32 °C / 40 % alone is itself; two equal streams of one state
// are that state; 1e308 kg/s twice is more than a number holds, said so rather than infinite.
TEST(Process, MixingFlowsOfAnyScale) {
  const AirState warm = DbRh("32", "40");
  const AirState mild = DbRh("24", "50");
  const struct {
    const char* name;
    std::vector<Stream> streams;
    AirState expected;
  } cases[] = {
      {"subnormal and none", {{warm, 1e-320}, {mild, 0.0}}, warm},
      {"two subnormal", {{warm, 1e-318}, {warm, 1e-318}}, warm},
      {"the largest flows", {{warm, 1e300}, {warm, 1e300}}, warm},
  };
  for (const auto& c : cases) {
    const Mixture mixture = Mix(c.streams, At(SeaLevelPa));
    ASSERT_TRUE(mixture.State) << c.name;
    EXPECT_NEAR(mixture.State->DB, c.expected.DB, 1e-9) << c.name;
    EXPECT_NEAR(mixture.State->RH, c.expected.RH, 1e-9) << c.name;
  }
  const Mixture past = Mix({{warm, 1e308}, {mild, 1e308}}, At(SeaLevelPa));
  EXPECT_FALSE(past.State);
  EXPECT_EQ(past.Reason, TextId::OutsideCalculationRange);

  PsychroParams params = ParamsOf(At(SeaLevelPa));
  EXPECT_TRUE(LoadsAreFinite(LoadsOf(&params, warm, mild, 1e6)));
  EXPECT_FALSE(LoadsAreFinite(LoadsOf(&params, warm, mild, 1e308)));
}

// Flows in every unit give the same dry air: 3,600 m³/h is 1 m³/s is 1,000 L/s is 2,118.88 cfm
// (1 cfm = 0.0283168 m³ / 60 s); 1 kg/s is 3,600 kg/h is 7,936.64 lb/h.
TEST(Airflow, EveryUnitGivesTheSameDryAir) {
  const AirState entering = DbRh("20", "50");
  const double perCubicMetre = 1.0 / entering.SV;
  for (const Airflow& flow :
       {Airflow{3600.0, FlowUnit::CubicMetresPerHour}, Airflow{1.0, FlowUnit::CubicMetresPerSecond},
        Airflow{1000.0, FlowUnit::LitresPerSecond}, Airflow{2118.880003, FlowUnit::Cfm}}) {
    EXPECT_NEAR(DryAirMassFlow(flow, entering), perCubicMetre, 1e-9);
  }
  for (const Airflow& flow :
       {Airflow{1.0, FlowUnit::KgPerSecond}, Airflow{3600.0, FlowUnit::KgPerHour},
        Airflow{7936.641439, FlowUnit::LbPerHour}}) {
    EXPECT_NEAR(DryAirMassFlow(flow, entering), 1.0, 1e-9);
  }
}

}  // namespace
}  // namespace vaporin

namespace vaporin {
namespace {

// Each way of building the next point, against a hand calculation (saturation pressures of
// Hyland and Wexler; the coil and the SHR line run the worked coil of the tests above
// backwards):
// - heating 20 °C / 50 % to 35 °C keeps w: RH = 0.5 x 2.3389 / 5.6290 = 20.78 %;
// - steam at 20 °C from 30 % to 60 %: w = 0.62197 x 1.4033 / (101.325 - 1.4033) = 0.008735;
// - from 30 °C with a wet bulb of 20 °C along the wet bulb to 90 %: 21.17 °C (ASHRAE's
//   thermodynamic wet bulb, w = ((2501 - 2.326 t*) ws* - 1.006 (t - t*)) / (2501 + 1.86 t
//   - 4.186 t*)), w = 0.014204;
// - 27 °C / 50 % through a coil of ADP 11.9166 °C and bypass factor 0.0718: 13.00 °C and
//   w = 0.0088587, 95.0 %;
// - 27 °C / 50 % along SHR 0.7132 to 13 °C: w = 0.0088591, 95.0 %.
TEST(NextPoint, EachWayBuildsTheLeavingPointTheHandCalculationGives) {
  struct Case {
    const char* Name;
    AirState From;
    NextPointRequest Request;
    double DryBulb, Ratio, RelativeHumidity;
    double Tolerance;  // of the relative humidity, %: the two saturation pressures differ
  };
  const Case cases[] = {
      {"heating", DbRh("20", "50"), {NextBy::DryBulbAtRatio, 35.0}, 35.0, NAN, 20.78, 0.02},
      {"steam", DbRh("20", "30"), {NextBy::SteamToRh, 60.0}, 20.0, 0.008735, 60.0, 1e-9},
      {"evaporative",
       Solved(EditBox::DB, "30", EditBox::WB, "20"),
       {NextBy::EvaporativeToRh, 90.0},
       21.17,
       0.014204,
       90.0,
       1e-9},
      {"coil", DbRh("27", "50"), {NextBy::Coil, 11.9166, 0.0718}, 13.00, 0.0088587, 95.0, 0.05},
      {"SHR line",
       DbRh("27", "50"),
       {NextBy::SensibleHeatRatio, 13.0, 0.7132},
       13.0,
       0.0088591,
       95.0,
       0.05},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::optional<NextPoint> next = NextPointOf(c.From, c.Request, At(SeaLevelPa));
    ASSERT_TRUE(next);
    ASSERT_TRUE(next->State);
    EXPECT_NEAR(next->State->DB, c.DryBulb, 0.02);
    // Within the difference of the two wet-bulb and saturation formulas.
    if (!std::isnan(c.Ratio)) {
      EXPECT_NEAR(next->State->SH, c.Ratio, 1e-5);
    }
    EXPECT_NEAR(next->State->RH, c.RelativeHumidity, c.Tolerance);
  }
  // The evaporative point keeps the wet bulb it started from, as its kind says.
  const AirState warm = Solved(EditBox::DB, "30", EditBox::WB, "20");
  const std::optional<NextPoint> cooled =
      NextPointOf(warm, {NextBy::EvaporativeToDryBulb, 24.0}, At(SeaLevelPa));
  ASSERT_TRUE(cooled && cooled->State);
  EXPECT_EQ(KindOf(warm, *cooled->State), ProcessKind::EvaporativeCooling);
}

TEST(NextPoint, ImpossibleRequestsAreRefusedOrSayWhy) {
  const AirState from = DbRh("27", "50");
  EXPECT_FALSE(NextPointOf(from, {NextBy::Coil, 10.0, 1.5}, At(SeaLevelPa)));
  EXPECT_FALSE(NextPointOf(from, {NextBy::SensibleHeatRatio, 13.0, 0.0}, At(SeaLevelPa)));
  // Steam to 100 % and beyond: past saturation, no state.
  const std::optional<NextPoint> fog =
      NextPointOf(from, {NextBy::SteamToRh, 120.0}, At(SeaLevelPa));
  ASSERT_TRUE(fog);
  EXPECT_FALSE(fog->State);
  EXPECT_TRUE(fog->Reason);
}

}  // namespace
}  // namespace vaporin
