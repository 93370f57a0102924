// The main window's side of air processes: a process between two points, two points mixed into
// a new one, the next point built by a process, and the processes' table.
#include <QTableWidget>
#include <array>
#include <stdexcept>

#include "app/application.h"
#include "app/main_window.h"
#include "app/platform.h"
#include "app/points_window.h"
#include "app/translatable_texts.h"
#include "cli/load_texts.h"
#include "processes/next_point.h"
#include "units/number_text.h"
#include "units/unit_conversions.h"

namespace vaporin {

namespace {
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr std::array<std::pair<ProcessKind, ProcessTextId>, 7> KindTexts = {{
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
  NextBy By;
  ProcessTextId Text;
  bool TargetIsTemperature;  // else a relative humidity, %
  bool AsksSecond;           // a coil's bypass factor, a line's sensible heat ratio
};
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

bool TForm1::WorksInIpUnits() const {
  return core_.Units().TemperatureUnit == UnitOfTemperature::Fahrenheit;
}

FlowUnit TForm1::FlowUnitShown() const { return core_.Units().AirflowUnit; }

std::optional<Airflow> TForm1::AskAirflow(const std::string& pointName) {
  const QString label =
      Translated(ProcessTextId::AirflowOf).arg(QString::fromStdString(pointName)) +
      QStringLiteral(" [") + FromUtf8(EntryOf(FlowUnitShown()).Name) + QLatin1Char(']');
  const std::optional<double> value =
      platform_.AskNumber(Points_Window, Translated(ProcessTextId::Airflow), label, 0.0);
  if (!value || *value < 0.0) return std::nullopt;
  return Airflow{*value, FlowUnitShown()};
}

void TForm1::ProcessAdd() {
  const std::vector<size_t> rows = Points_Window->SelectedRows();
  if (rows.size() != 2) return;
  const std::vector<StatePoint>& points = project_.Project().Points;
  const std::optional<Airflow> flow = AskAirflow(points[rows[0]].Name);
  if (!flow) return;
  project_.AddProcess({{points[rows[0]].Name}, points[rows[1]].Name, {*flow}, ""});
  ProjectChanged();
}

void TForm1::PointsMix() {
  const std::vector<size_t> rows = Points_Window->SelectedRows();
  if (rows.size() != 2) return;
  const std::vector<StatePoint>& points = project_.Project().Points;
  ProjectProcess mixing;
  std::vector<Stream> streams;
  for (const size_t row : rows) {
    const std::optional<Airflow> flow = AskAirflow(points[row].Name);
    if (!flow) return;
    const Solution solved = SolvePoint(points[row], core_.Preferences());
    if (!solved.Solved)
      throw std::runtime_error(points[row].Name + ": " + Translated(*solved.Reason).toStdString());
    mixing.From.push_back(points[row].Name);
    mixing.Flows.push_back(*flow);
    streams.push_back({solved.State, DryAirMassFlow(*flow, solved.State)});
  }
  const Mixture mixture = Mix(streams, core_.Preferences());
  if (!mixture.State) {
    throw std::runtime_error(Translated(mixture.Reason.value_or(TextId::NoAirState)).toStdString());
  }
  // Kept as the humidity ratio and enthalpy the balances give.
  EnteredPair pair;
  pair.Values.SH = mixture.Ratio;
  pair.Values.ENH = mixture.EnthalpyKcal;
  pair.PairCode = PairCodeFirstFactor * QuantitySH + QuantityENH;
  std::string name =
      Translated(ProcessTextId::MixOf)
          .arg(QString::fromStdString(mixing.From[0]), QString::fromStdString(mixing.From[1]))
          .toStdString();
  for (int n = 2; PointNamed(project_.Project(), name) != nullptr; ++n) {
    name += " " + std::to_string(n);
  }
  mixing.To = name;
  const size_t row = project_.Add({name, "", InputsOf(pair), ""}, mixing);
  ProjectChanged();
  Points_Window->SelectRow(row);
}

void TForm1::NextPointAdd() {
  const std::vector<size_t> rows = Points_Window->SelectedRows();
  if (rows.size() != 1) return;
  const StatePoint& from = project_.Project().Points[rows.front()];
  QStringList ways;
  for (const NextWay& way : NextWays) ways << Translated(way.Text);
  const QString title = WithoutAccelerator(Translated(ProcessTextId::NextPoint));
  const std::optional<int> chosen =
      platform_.AskChoice(Points_Window, title, Translated(ProcessTextId::Process), ways);
  if (!chosen || *chosen < 0) return;
  const NextWay& way = NextWays[static_cast<size_t>(*chosen)];
  const UnitOfTemperature temperature = core_.Units().TemperatureUnit;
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
  const Solution start = SolvePoint(from, core_.Preferences());
  if (!start.Solved) {
    throw std::runtime_error(from.Name + ": " + Translated(*start.Reason).toStdString());
  }
  const std::optional<NextPoint> next = NextPointOf(start.State, request, core_.Preferences());
  if (!next || !next->State) {
    const TextId reason = next ? next->Reason.value_or(TextId::NoAirState) : TextId::NoAirState;
    throw std::runtime_error(Translated(reason).toStdString());
  }
  const std::optional<Airflow> flow = AskAirflow(from.Name);
  if (!flow) return;
  const std::string name = NextPointName(project_.Project().Points);
  const size_t row =
      project_.Add({name, "", InputsOf(next->Pair), ""}, {{from.Name}, name, {*flow}, ""});
  ProjectChanged();
  Points_Window->SelectRow(row);
}

std::vector<PsychroChart::Segment> TForm1::ProcessSegments() const {
  const Project& project = project_.Project();
  auto markOf = [&](const std::string& name) -> std::optional<ChartMark> {
    for (size_t i = 0; i < project.Points.size() && i < pointRows_.size(); ++i) {
      if (project.Points[i].Name != name || !pointRows_[i].Solved) continue;
      return ChartMark{pointRows_[i].State.DB, pointRows_[i].State.SH, name};
    }
    return std::nullopt;
  };
  cli::Options options;
  options.PowerIn = core_.Units().LoadUnit;
  std::vector<PsychroChart::Segment> segments;
  for (size_t i = 0; i < project.Processes.size() && i < processRows_.size(); ++i) {
    const ProjectProcess& process = project.Processes[i];
    const SolvedProcess& solved = processRows_[i];
    if (solved.Reason) continue;
    if (solved.Mixing) {
      // The mixing line joins the two streams; the mixed point lies on it.
      const auto a = markOf(process.From[0]);
      const auto b = markOf(process.From[1]);
      if (a && b) segments.push_back({*a, *b, true, {}});
      continue;
    }
    const auto from = markOf(process.From[0]);
    const auto to = markOf(process.To);
    if (!from || !to) continue;
    // Labelled with its total heat, what an engineer reads off a process first.
    const cli::LoadTexts t = cli::TextsOfLoads(*solved.Loads, options, core_.Units());
    segments.push_back(
        {*from, *to, false,
         LocalizeNumberText(t.Total, core_.Preferences().Separator) + " " + t.PowerUnit});
  }
  return segments;
}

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
    const SolvedProcess& solved = processRows_[i];
    QString from;
    QString flows;
    for (size_t k = 0; k < process.From.size(); ++k) {
      from +=
          (k == 0 ? QString() : QStringLiteral(" + ")) + QString::fromStdString(process.From[k]);
      flows += (k == 0 ? QString() : QStringLiteral(" + ")) +
               shown(FormatFixed(process.Flows[k].Value, 0)) + QLatin1Char(' ') +
               FromUtf8(EntryOf(process.Flows[k].Unit).Name);
    }
    QStringList cells{from, QString::fromStdString(process.To)};
    if (solved.Reason) {
      cells << Translated(*solved.Reason);
    } else if (solved.Mixing) {
      ProcessLoads none{};
      none.MassFlowKgPerS = solved.Mixed->MassFlowKgPerS;
      cells << Translated(ProcessTextId::Mixing) << flows
            << shown(cli::TextsOfLoads(none, options, units).MassFlow);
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
}

}  // namespace vaporin
