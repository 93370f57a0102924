#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/edit_boxes.h"
#include "core/solving.h"
#include "processes/air_process.h"
#include "processes/mixing.h"
#include "processes/next_point.h"

// A project: named state points and the processes between them, solved at the project's
// pressure. A point is entered (kept as the two values it was entered with) or derived: made by
// the process that ends at it (a mixing, or a process that says how it builds its point), and so
// solved again from its upstream points whenever anything upstream changes. Plain C++, shared by
// the window and vaporin-calc.
namespace vaporin {

// One entered value, in the engine's unit of its quantity (°C, %, g/m³, kg/kg(DA), kcal/kg,
// m³/kg), so that solving it again gives the same state to the last bit.
struct PointInput {
  // A derived point keeps these as they are: set, so that two such points compare equal.
  EditBox Box = EditBox::DB;
  double Value = 0.0;
  bool operator==(const PointInput&) const = default;
};

struct StatePoint {
  std::string Name;
  std::string Note;
  std::array<PointInput, 2> Inputs;  // unused by a derived point
  std::string UnknownFields;         // a newer version's fields, as a JSON object, kept on save
  bool Derived = false;              // made by the process that ends at it, not entered
  bool operator==(const StatePoint&) const = default;
};

// A process between points, which it names: from one point to another, or two points mixed into
// a third. A mixing has one airflow for each point it mixes; a one-point process has one, or none
// to carry the dry-air mass flow arriving at its point. A one-point process that says how it
// builds its point (By) makes a derived point.
struct ProjectProcess {
  std::vector<std::string> From;
  std::string To;
  std::vector<Airflow> Flows;
  std::string UnknownFields;  // as for a point
  std::optional<NextPointRequest> By = std::nullopt;
  bool operator==(const ProjectProcess&) const = default;
  bool Mixing() const { return From.size() > 1; }
  bool CarriesFlow() const { return !Mixing() && Flows.empty(); }
};

// Version 2 added derived points, the way a process builds its point and carried airflows; a
// project without them is written as version 1, which older readers take.
inline constexpr int32_t ProjectFormatVersion = 2;
inline constexpr int32_t FirstProjectFormatVersion = 1;
// The largest project file read: a thousand points take about 200 kB.
inline constexpr size_t MaxProjectFileBytes = size_t{16} << 20;
// The deepest nesting of lists and objects read: a project's own fields go four deep; a newer
// version's fields, kept as they are, may go deeper, but not without bound.
inline constexpr size_t MaxProjectNesting = 256;

struct Project {
  int32_t FormatVersion = FirstProjectFormatVersion;  // as read; written as it needs
  int32_t PressurePa = StandardPressurePa;
  std::vector<StatePoint> Points;
  std::vector<ProjectProcess> Processes;
  std::string UnknownFields;  // as for a point
  bool operator==(const Project&) const = default;
};

// A file of a later format version is read for what this version knows, its other fields
// kept; it is written back as the version its content needs, and the user is told.
inline bool WrittenByNewerVersion(const Project& project) {
  return project.FormatVersion > ProjectFormatVersion;
}

// The project as the file's text: JSON, the format's name and version first.
std::string ProjectText(const Project& project);

struct ProjectRead {
  std::optional<vaporin::Project> Project;
  std::string Problem;  // why there is none: "line 3, column 14: ..." for broken JSON
};
ProjectRead ParseProject(std::string_view text);

// Reads the file whole; one over MaxProjectFileBytes, or not readable, gives a problem.
ProjectRead ReadProject(const std::filesystem::path& path);
// Replaces the file at once, as the settings file is; throws std::system_error naming the cause.
void WriteProject(const Project& project, const std::filesystem::path& path);

// An entered point solved under the preferences: its state and texts, or why it has none there.
// A derived point is solved with its project (SolveProject).
Solution SolvePoint(const StatePoint& point, const Preferences& preferences);
// The same for the pair that fixes a point, entered or derived.
Solution SolvePointPair(const EnteredPair& entered, const Preferences& preferences);

// The pair a point was entered with, as a commit reads it (a dew point as such, before the
// humidity ratio it gives), and back.
EnteredPair EnteredOf(const StatePoint& point);
std::array<PointInput, 2> InputsOf(const EnteredPair& entered);

// The point of that name, or none; the first where a hand-made file repeats a name.
const StatePoint* PointNamed(const Project& project, std::string_view name);

// A name as it is shown: control characters (a file may hold any) as the symbols that stand
// for them (U+2400 to U+241F, U+2421 for DEL), so that no name can steer a terminal or break a
// line of output. Other characters stay as they are.
std::string ShownName(std::string_view name);

// The name a new point gets after `points`: A, B, ... Z, then AA, AB, ...: the first not taken.
std::string NextPointName(const std::vector<StatePoint>& points);

}  // namespace vaporin
