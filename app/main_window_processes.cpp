// The main window's side of air processes: a process between two points, two points mixed into
// a new one, the next point built by a process, and the processes' table.
#include <QTableWidget>
#include <array>
#include <cmath>
#include <stdexcept>

#include "app/application.h"
#include "app/main_window.h"
#include "app/platform.h"
#include "app/points_window.h"
#include "app/translatable_texts.h"
#include "cli/load_texts.h"
#include "cli/project_output.h"
#include "processes/next_point.h"
#include "units/number_text.h"
#include "units/unit_conversions.h"

namespace vaporin {

namespace {
// Builds the processes that join state points: a process from one point to another, two points
// mixed into a new derived point, and a next point reached from one point by a chosen way. Each
// asks its airflows through AskAirflow, enters the result into project_ and then calls
// ProjectChanged. A refusal throws a runtime_error with the translated reason before anything is
// added. UpdateProcesses fills the processes table from the project's processes, paired by index
// with system_.Processes, and then UpdateTotals fills one totals row per chain of system_.
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// UpdateProcesses dereferences what it finds here, so every ProcessKind that reaches a solved
// process needs an entry.
constexpr std::array<std::pair<ProcessKind, ProcessTextId>, 8> KindTexts = {{
    {ProcessKind::NoChange, ProcessTextId::KindNoChange},
    {ProcessKind::SensibleHeating, ProcessTextId::KindSensibleHeating},
    {ProcessKind::SensibleCooling, ProcessTextId::KindSensibleCooling},
    {ProcessKind::CoolingAndDehumidifying, ProcessTextId::KindCoolingAndDehumidifying},
    {ProcessKind::HeatingAndHumidifying, ProcessTextId::KindHeatingAndHumidifying},
    {ProcessKind::EvaporativeCooling, ProcessTextId::KindEvaporativeCooling},
    {ProcessKind::SteamHumidification, ProcessTextId::KindSteamHumidification},
    {ProcessKind::General, ProcessTextId::KindGeneral},
}};

// The ways to build the next point, in the order offered, with what their target is.
struct NextWay {
  // Passed as the way in the NextPointRequest.
  NextBy By;
  ProcessTextId Text;
  bool TargetIsTemperature;  // else a relative humidity, %
  bool AsksSecond;           // a coil's bypass factor, a line's sensible heat ratio
};
// AskChoice returns an index into this array, so the list is offered in this order.
constexpr std::array<NextWay, 6> NextWays = {{
    {NextBy::DryBulbAtRatio, ProcessTextId::ByDryBulbAtRatio, true, false},
    {NextBy::EvaporativeToRh, ProcessTextId::ByEvaporativeToRh, false, false},
    {NextBy::EvaporativeToDryBulb, ProcessTextId::ByEvaporativeToDryBulb, true, false},
    {NextBy::SteamToRh, ProcessTextId::BySteamToRh, false, false},
    {NextBy::Coil, ProcessTextId::ByCoil, true, true},
    {NextBy::SensibleHeatRatio, ProcessTextId::BySensibleHeatRatio, true, true},
}};
}  // namespace

QString TForm1::Translated(ProcessTextId id) const {
  return FromUtf8(ProcessTextIn(id, core_.Units().LanguageCode));
}

QString TForm1::Translated(SystemTextId id) const {
  return FromUtf8(SystemTextIn(id, core_.Units().LanguageCode));
}

// Fahrenheit counts as IP units, and with it the lb/h columns for mass flow and water.
bool TForm1::WorksInIpUnits() const {
  return core_.Units().TemperatureUnit == UnitOfTemperature::Fahrenheit;
}

FlowUnit TForm1::FlowUnitShown() const { return core_.Units().AirflowUnit; }

// None on a cancel or a negative number, an empty list to carry the arriving flow, and otherwise
// one flow in the unit shown. at() throws for a row outside the points.
std::optional<std::vector<Airflow>> TForm1::AskAirflow(size_t pointRow, bool mayCarry) {
  const StatePoint& point = project_.Project().Points.at(pointRow);
  const SolvedPoint& solved = system_.Points.at(pointRow);
  // The flow arriving at the point, in the unit shown at the point's state, is offered first:
  // taken as it is, it stays the arriving flow whatever changes upstream.
  std::optional<double> arriving;
  // The arriving flow is offered only when carrying is allowed, the flow is known and the point is
  // solved; otherwise the dialog starts at 0. Zero is still a valid answer below.
  if (mayCarry && solved.ArrivingKgPerS && solved.Result.Solved) {
    arriving = AirflowOf(*solved.ArrivingKgPerS, FlowUnitShown(), solved.Result.State).Value;
  }
  const QString name = QString::fromStdString(ShownName(point.Name));
  const QString label = (arriving ? Translated(SystemTextId::ArrivingAirflowOf).arg(name)
                                  : Translated(ProcessTextId::AirflowOf).arg(name)) +
                        QStringLiteral(" [") + FromUtf8(EntryOf(FlowUnitShown()).Name) +
                        QLatin1Char(']');
  const std::optional<double> value = platform_.AskNumber(
      Points_Window, Translated(ProcessTextId::Airflow), label, arriving.value_or(0.0));
  if (!value || *value < 0.0) return std::nullopt;
  // The dialog shows so many decimals: the offer taken unchanged comes back rounded to them.
  const double shownStep = std::pow(10.0, -Platform::NumberDecimals);
  // With 4 decimals the step is 0.0001: an offer of 1234.56789 comes back as 1234.5679, a
  // difference of 0.00001, within half a step, so it counts as carried.
  if (arriving && std::abs(*value - *arriving) <= shownStep / 2) return std::vector<Airflow>{};
  return std::vector<Airflow>{{*value, FlowUnitShown()}};
}

QString TForm1::WhyNotShown(const std::optional<ChainProblem>& problem,
                            std::optional<TextId> reason) const {
  return QString::fromStdString(WhyNot(problem, reason, core_.Units().LanguageCode));
}

// Exactly two selected rows; the flow is asked at the first, and the process runs from the first
// to the second by their names.
void TForm1::ProcessAdd() {
  const std::vector<size_t> rows = Points_Window->SelectedRows();
  if (rows.size() != 2) return;
  const std::vector<StatePoint>& points = project_.Project().Points;
  const std::optional<std::vector<Airflow>> flows = AskAirflow(rows[0], true);
  if (!flows) return;
  project_.AddProcess({{points[rows[0]].Name}, points[rows[1]].Name, *flows, "", std::nullopt});
  ProjectChanged();
}

// Each of the two points gets its own flow. Without carrying, AskAirflow returns either none or
// one flow, so front() always has one. A cancel at either point adds nothing.
void TForm1::PointsMix() {
  const std::vector<size_t> rows = Points_Window->SelectedRows();
  if (rows.size() != 2) return;
  const std::vector<StatePoint>& points = project_.Project().Points;
  ProjectProcess mixing;
  std::vector<Stream> streams;
  for (const size_t row : rows) {
    const std::optional<std::vector<Airflow>> flow = AskAirflow(row, false);
    if (!flow) return;
    const SolvedPoint& solved = system_.Points[row];
    if (!solved.Result.Solved) {
      throw std::runtime_error(points[row].Name + ": " +
                               WhyNotShown(solved.Problem, solved.Result.Reason).toStdString());
    }
    mixing.From.push_back(points[row].Name);
    mixing.Flows.push_back(flow->front());
    streams.push_back({solved.Result.State, DryAirMassFlow(flow->front(), solved.Result.State)});
  }
  // Refused at once, with the reason, rather than kept as a point without a state.
  const Mixture mixture = Mix(streams, core_.Preferences());
  // Written as !(x > 0) so that a NaN total is refused as well.
  if (!(mixture.MassFlowKgPerS > 0.0)) {
    throw std::runtime_error(Translated(SystemTextId::FlowsAddUpToNothing).toStdString());
  }
  if (!mixture.State) {
    // No air state is reported as fog; a mixture without a reason falls back to the NoAirState
    // text.
    throw std::runtime_error((mixture.Reason == TextId::NoAirState
                                  ? Translated(SystemTextId::MixtureIsFog)
                                  : Translated(mixture.Reason.value_or(TextId::NoAirState)))
                                 .toStdString());
  }
  std::string name =
      Translated(ProcessTextId::MixOf)
          .arg(QString::fromStdString(mixing.From[0]), QString::fromStdString(mixing.From[1]))
          .toStdString();
  // Numbers are appended until the name is free, each one after the last: "X", then "X 2", then "X
  // 2 3".
  for (int n = 2; PointNamed(project_.Project(), name) != nullptr; ++n) {
    name += " " + std::to_string(n);
  }
  mixing.To = name;
  // Added as a derived point, with no inputs, together with its mixing process.
  const size_t row = project_.Add({name, "", {}, "", true}, mixing);
  ProjectChanged();
  Points_Window->SelectRow(row);
}

// Asks for the way, the target, and for a coil or a sensible heat ratio a second number. It checks
// that the start is solved and that a next state exists, and only then asks the airflow and adds
// the derived point with its process and request.
void TForm1::NextPointAdd() {
  const std::vector<size_t> rows = Points_Window->SelectedRows();
  if (rows.size() != 1) return;
  const StatePoint& from = project_.Project().Points[rows.front()];
  QStringList ways;
  for (const NextWay& way : NextWays) ways << Translated(way.Text);
  const QString title = WithoutAccelerator(Translated(ProcessTextId::NextPoint));
  const std::optional<int> chosen =
      platform_.AskChoice(Points_Window, title, Translated(ProcessTextId::Process), ways);
  // A negative index is treated as a cancel.
  if (!chosen || *chosen < 0) return;
  const NextWay& way = NextWays[static_cast<size_t>(*chosen)];
  const UnitOfTemperature temperature = core_.Units().TemperatureUnit;
  // A temperature target is asked in the dry-bulb unit shown and converted from it; a humidity
  // target is a percentage taken as typed.
  const QString unit = way.TargetIsTemperature ? FromUtf8(UnitNameOf(EditBox::DB, core_.Units()))
                                               : QStringLiteral("%");
  const std::optional<double> target = platform_.AskNumber(
      Points_Window, title,
      Translated(ProcessTextId::Target) + QStringLiteral(" [") + unit + QLatin1Char(']'), 0.0);
  if (!target) return;
  NextPointRequest request{
      way.By, way.TargetIsTemperature ? TemperatureFromDisplay(*target, temperature) : *target};
  if (way.AsksSecond) {
    const std::optional<double> second = platform_.AskNumber(
        Points_Window, title,
        Translated(way.By == NextBy::Coil ? ProcessTextId::BypassFactor : ProcessTextId::Shr), 0.0);
    if (!second) return;
    request.Second = *second;
  }
  const SolvedPoint& start = system_.Points[rows.front()];
  if (!start.Result.Solved) {
    throw std::runtime_error(from.Name + ": " +
                             WhyNotShown(start.Problem, start.Result.Reason).toStdString());
  }
  // Refused at once, with the reason, rather than kept as a point without a state.
  const std::optional<NextPoint> next =
      NextPointOf(start.Result.State, request, core_.Preferences());
  if (!next || !next->State) {
    // No result, or a result without a state, reports its reason, or NoAirState when there is
    // none.
    const TextId reason = next ? next->Reason.value_or(TextId::NoAirState) : TextId::NoAirState;
    throw std::runtime_error(Translated(reason).toStdString());
  }
  const std::optional<std::vector<Airflow>> flows = AskAirflow(rows.front(), true);
  if (!flows) return;
  const std::string name = NextPointName(project_.Project().Points);
  const size_t row =
      project_.Add({name, "", {}, "", true}, {{from.Name}, name, *flows, "", request});
  ProjectChanged();
  Points_Window->SelectRow(row);
}

// Asks again at each From point, without carrying for a mixing. A missing point or any cancel
// leaves the flows unchanged. A carried answer adds no flow, so the list can be shorter than From.
void TForm1::ProcessFlowEdit(size_t process) {
  if (process >= project_.Project().Processes.size()) return;
  const ProjectProcess& edited = project_.Project().Processes[process];
  std::vector<Airflow> flows;
  for (const std::string& name : edited.From) {
    const std::optional<size_t> row = RowOfPoint(name);
    if (!row) return;
    const std::optional<std::vector<Airflow>> flow = AskAirflow(*row, !edited.Mixing());
    if (!flow) return;
    flows.insert(flows.end(), flow->begin(), flow->end());
  }
  project_.SetFlows(process, std::move(flows));
  ProjectChanged();
}

// The first point whose name matches exactly.
std::optional<size_t> TForm1::RowOfPoint(const std::string& name) const {
  const std::vector<StatePoint>& points = project_.Project().Points;
  for (size_t row = 0; row < points.size(); ++row) {
    if (points[row].Name == name) return row;
  }
  return std::nullopt;
}

std::vector<PsychroChart::Segment> TForm1::ProcessSegments() const {
  return cli::ChartSegmentsOf(project_.Project(), system_, core_.Preferences());
}

// Twelve headers. An unsolved row has three cells (from, to, reason), a mixing five, and any other
// process all twelve.
void TForm1::UpdateProcesses() {
  const UnitSettings& units = core_.Units();
  cli::Options options;
  options.PowerIn = core_.Units().LoadUnit;
  const std::string& separator = core_.Preferences().Separator;
  auto unitOf = [](const QString& title, std::string_view unit) {
    return title + QStringLiteral("\n[") + FromUtf8(unit) + QLatin1Char(']');
  };
  const QString temperature = FromUtf8(UnitNameOf(EditBox::DB, units));
  const QStringList headers{
      Translated(ProcessTextId::From),
      Translated(ProcessTextId::To),
      Translated(ProcessTextId::Process),
      Translated(ProcessTextId::Airflow),
      unitOf(Translated(ProcessTextId::MassFlow), WorksInIpUnits() ? "lb/h" : "kg/s"),
      unitOf(Translated(ProcessTextId::TotalHeat), EntryOf(options.PowerIn).Name),
      unitOf(Translated(ProcessTextId::SensibleHeat), EntryOf(options.PowerIn).Name),
      unitOf(Translated(ProcessTextId::LatentHeat), EntryOf(options.PowerIn).Name),
      Translated(ProcessTextId::Shr),
      unitOf(Translated(ProcessTextId::Water), WorksInIpUnits() ? "lb/h" : "kg/h"),
      Translated(ProcessTextId::Adp) + QStringLiteral("\n[") + temperature + QLatin1Char(']'),
      Translated(ProcessTextId::BypassFactor)};
  auto shown = [&separator](const std::string& text) {
    return QString::fromStdString(LocalizeNumberText(text, separator));
  };
  std::vector<QStringList> rows;
  const std::vector<ProjectProcess>& processes = project_.Project().Processes;
  for (size_t i = 0; i < processes.size(); ++i) {
    const ProjectProcess& process = processes[i];
    const SolvedProcess& solved = system_.Processes[i];
    QString from;
    QString flows;
    // Sources are joined with " + ", and a flow is listed only where the process has one at that
    // index, with no decimals.
    for (size_t k = 0; k < process.From.size(); ++k) {
      from += (k == 0 ? QString() : QStringLiteral(" + ")) +
              QString::fromStdString(ShownName(process.From[k]));
      if (k < process.Flows.size()) {
        flows += (k == 0 ? QString() : QStringLiteral(" + ")) +
                 shown(FormatFixed(process.Flows[k].Value, 0)) + QLatin1Char(' ') +
                 FromUtf8(EntryOf(process.Flows[k].Unit).Name);
      }
    }
    // A carried flow as the volume (or mass) it makes at the process's point.
    if (solved.Carried && solved.Loads) {
      // The carried text replaces the listed flows, computed from the solved mass flow at the
      // entering state.
      const Airflow carried = AirflowOf(*solved.MassFlowKgPerS, FlowUnitShown(), solved.Entering);
      flows = Translated(SystemTextId::Carried)
                  .arg(shown(FormatFixed(carried.Value, 0)) + QLatin1Char(' ') +
                       FromUtf8(EntryOf(carried.Unit).Name));
    }
    QStringList cells{from, QString::fromStdString(ShownName(process.To))};
    if (!solved.Solved()) {
      cells << WhyNotShown(solved.Problem, solved.Reason);
    } else if (solved.Mixing) {
      cells << Translated(ProcessTextId::Mixing) << flows
            << shown(cli::MassFlowText(solved.Mixed->MassFlowKgPerS, options, units));
    } else {
      const cli::LoadTexts t = cli::TextsOfLoads(*solved.Loads, options, units);
      const auto kind = std::find_if(KindTexts.begin(), KindTexts.end(),
                                     [&](const auto& k) { return k.first == solved.Loads->Kind; });
      cells << Translated(kind->second) << flows << shown(t.MassFlow) << shown(t.Total)
            << shown(t.Sensible) << shown(t.Latent) << shown(t.Shr) << shown(t.Water)
            << shown(t.Adp) << shown(t.Bypass);
    }
    rows.push_back(cells);
  }
  Points_Window->ShowProcesses(headers, rows);
  UpdateTotals();
}

// One row per chain of the solved system, named by its points joined with arrows. A chain that
// leaves points out adds their count in brackets.
void TForm1::UpdateTotals() {
  cli::Options options;
  options.PowerIn = core_.Units().LoadUnit;
  const std::string& separator = core_.Preferences().Separator;
  auto shown = [&separator](const std::string& text) {
    return QString::fromStdString(LocalizeNumberText(text, separator));
  };
  const std::string_view power = EntryOf(options.PowerIn).Name;
  const std::string_view water = WorksInIpUnits() ? "lb/h" : "kg/h";
  auto header = [](const QString& title, std::string_view unit) {
    return title + QStringLiteral("\n[") + FromUtf8(unit) + QLatin1Char(']');
  };
  const QStringList headers{Translated(SystemTextId::Totals),
                            header(Translated(SystemTextId::Heating), power),
                            header(Translated(SystemTextId::CoolingSensible), power),
                            header(Translated(SystemTextId::CoolingLatent), power),
                            header(Translated(SystemTextId::HumidifyingWater), water),
                            header(Translated(SystemTextId::Condensate), water)};
  std::vector<QStringList> rows;
  for (const ChainTotals& chain : system_.Chains) {
    const cli::TotalsTexts t = cli::TextsOfTotals(chain, options, core_.Units());
    QString name = QString::fromStdString(ChainName(chain, " \u2192 "));
    if (chain.LeftOut > 0) {
      name += QStringLiteral(" (") +
              Translated(SystemTextId::LeavesOut).arg(static_cast<qulonglong>(chain.LeftOut)) +
              QLatin1Char(')');
    }
    rows.push_back({name, shown(t.Heating), shown(t.CoolingSensible), shown(t.CoolingLatent),
                    shown(t.Humidifying), shown(t.Condensate)});
  }
  Points_Window->ShowTotals(headers, rows);
}

}  // namespace vaporin
