#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "project/air_system.h"
#include "project/project.h"
#include "settings/file_access.h"

namespace vaporin {

namespace {
using Json = nlohmann::ordered_json;

constexpr std::string_view FormatName = "vaporin-project";
constexpr int JsonIndent = 2;

// Each quantity's name in the file and the engine's unit it is kept in.
struct QuantityKey {
  EditBox Box;
  std::string_view Name;
  std::string_view Unit;
};
constexpr std::array<QuantityKey, EditBoxCount> QuantityKeys = {{
    {EditBox::DB, "db", "°C"},
    {EditBox::RH, "rh", "%"},
    {EditBox::VH, "vh", "g/m³"},
    {EditBox::SH, "sh", "kg/kg(DA)"},
    {EditBox::DP, "dp", "°C"},
    {EditBox::ENH, "enh", "kcal/kg(DA)"},
    {EditBox::WB, "wb", "°C"},
    {EditBox::SV, "sv", "m³/kg(DA)"},
}};

const QuantityKey& KeyOf(EditBox box) { return QuantityKeys[IndexOf(box)]; }

// How a process builds its point, by its name in the file, with the names of its target's values
// (the request's Target, then its Second where it has one), in the engine's units.
struct BuildKey {
  NextBy By;
  std::string_view Name;
  std::string_view TargetName;
  std::string_view SecondName;  // empty: none
};
constexpr std::array<BuildKey, 6> BuildKeys = {{
    {NextBy::DryBulbAtRatio, "dry_bulb", "db", ""},
    {NextBy::EvaporativeToRh, "evaporative_rh", "rh", ""},
    {NextBy::EvaporativeToDryBulb, "evaporative_db", "db", ""},
    {NextBy::SteamToRh, "steam_rh", "rh", ""},
    {NextBy::Coil, "coil", "adp", "bypass"},
    {NextBy::SensibleHeatRatio, "shr", "db", "shr"},
}};

const BuildKey& BuildKeyOf(NextBy by) {
  return *std::find_if(BuildKeys.begin(), BuildKeys.end(),
                       [by](const BuildKey& key) { return key.By == by; });
}

const QuantityKey* KeyNamed(std::string_view name) {
  for (const QuantityKey& key : QuantityKeys) {
    if (key.Name == name) return &key;
  }
  return nullptr;
}

// The fields of `object` that this version does not know, as JSON text; empty when none.
std::string Unknown(const Json& object, std::initializer_list<std::string_view> known) {
  Json unknown = Json::object();
  for (const auto& [name, value] : object.items()) {
    bool isKnown = false;
    for (const std::string_view k : known) isKnown = isKnown || name == k;
    if (!isKnown) unknown[name] = value;
  }
  return unknown.empty() ? std::string() : unknown.dump();
}

void AddUnknown(Json& object, const std::string& unknown) {
  if (unknown.empty()) return;
  const Json fields = Json::parse(unknown);
  for (const auto& [name, value] : fields.items()) object[name] = value;
}

// A fault in a file that is JSON but not a project: where it is and what is wrong.
class NotAProject : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

const Json& Field(const Json& object, const char* name, const std::string& where) {
  if (!object.is_object() || !object.contains(name)) {
    throw NotAProject(where + ": no \"" + name + "\"");
  }
  return object.at(name);
}

// A whole number that fits an int32: a float or a larger number is a fault, never cast.
int32_t Int32Field(const Json& object, const char* name, const std::string& where) {
  const Json& value = Field(object, name, where);
  constexpr int64_t Least = std::numeric_limits<int32_t>::min();
  constexpr int64_t Most = std::numeric_limits<int32_t>::max();
  if (value.is_number_integer()) {
    const bool fits = value.is_number_unsigned()
                          ? value.get<uint64_t>() <= static_cast<uint64_t>(Most)
                          : value.get<int64_t>() >= Least && value.get<int64_t>() <= Most;
    if (fits) return static_cast<int32_t>(value.get<int64_t>());
  }
  throw NotAProject(std::string(name) + ": a whole number is needed");
}

// A finite number.
double NumberField(const Json& object, const char* name, const std::string& where) {
  const Json& value = Field(object, name, where);
  if (!value.is_number() || !std::isfinite(value.get<double>())) {
    throw NotAProject(where + "." + name + ": a number is needed");
  }
  return value.get<double>();
}

StatePoint PointFrom(const Json& json, const std::string& where) {
  StatePoint point;
  point.Name = Field(json, "name", where).get<std::string>();
  point.Note = json.value("note", std::string());
  point.UnknownFields = Unknown(json, {"name", "note", "inputs"});
  // Without values of its own the point is made by the process that ends at it.
  if (json.is_object() && !json.contains("inputs")) {
    point.Derived = true;
    return point;
  }
  const Json& inputs = Field(json, "inputs", where);
  if (!inputs.is_array() || inputs.size() != point.Inputs.size()) {
    throw NotAProject(where + ".inputs: two values are needed");
  }
  for (size_t i = 0; i < point.Inputs.size(); ++i) {
    const std::string at = where + ".inputs[" + std::to_string(i) + "]";
    const std::string name = Field(inputs[i], "quantity", at).get<std::string>();
    const QuantityKey* key = KeyNamed(name);
    if (key == nullptr) throw NotAProject(at + ": no quantity is named \"" + name + "\"");
    if (Field(inputs[i], "unit", at).get<std::string>() != key->Unit) {
      throw NotAProject(at + ": " + name + " is kept in " + std::string(key->Unit));
    }
    point.Inputs[i] = {key->Box, Field(inputs[i], "value", at).get<double>()};
  }
  if (InfoOf(point.Inputs[0].Box).Quantity == InfoOf(point.Inputs[1].Box).Quantity) {
    throw NotAProject(where + ".inputs: two different quantities are needed");
  }
  return point;
}

// The way a one-point process builds its point, from "by" and "target".
NextPointRequest RequestFrom(const Json& json, const std::string& where) {
  const std::string name = Field(json, "by", where).get<std::string>();
  const auto key = std::find_if(BuildKeys.begin(), BuildKeys.end(),
                                [&](const BuildKey& k) { return k.Name == name; });
  if (key == BuildKeys.end()) {
    throw NotAProject(where + ".by: no way to build a point is named \"" + name + "\"");
  }
  const std::string at = where + ".target";
  const Json& target = Field(json, "target", where);
  NextPointRequest request{key->By, NumberField(target, key->TargetName.data(), at)};
  if (!key->SecondName.empty()) request.Second = NumberField(target, key->SecondName.data(), at);
  if (key->By == NextBy::Coil && !(request.Second >= 0.0 && request.Second <= 1.0)) {
    throw NotAProject(at + ".bypass: a factor from 0 to 1 is needed");
  }
  if (key->By == NextBy::SensibleHeatRatio && !(request.Second > 0.0 && request.Second <= 1.0)) {
    throw NotAProject(at + ".shr: a ratio above 0 and up to 1 is needed");
  }
  return request;
}

// Points are looked up by name in `names` (the index of each in the project's points): a file
// of many processes is read in linear time.
using PointIndex = std::unordered_map<std::string, size_t>;

ProjectProcess ProcessFrom(const Json& json, const Project& project, const PointIndex& names,
                           const std::string& where) {
  ProjectProcess process;
  const Json& from = Field(json, "from", where);
  if (!from.is_array() || from.empty() || from.size() > 2) {
    throw NotAProject(where + ".from: one point, or two to mix, is needed");
  }
  for (const Json& name : from) process.From.push_back(name.get<std::string>());
  process.To = Field(json, "to", where).get<std::string>();
  // A mixing needs each stream's airflow; a one-point process without one carries the flow that
  // arrives at its point.
  const bool flowsGiven = json.contains("flows") || process.Mixing();
  const Json& flows = flowsGiven ? Field(json, "flows", where) : Json::array();
  if (flowsGiven && (!flows.is_array() || flows.size() != from.size())) {
    throw NotAProject(where + ".flows: one airflow for each point in \"from\" is needed");
  }
  for (const std::string& name : process.From) {
    if (!names.contains(name)) {
      throw NotAProject(where + ".from: no point is named \"" + name + "\"");
    }
  }
  const auto toIndex = names.find(process.To);
  if (toIndex == names.end()) {
    throw NotAProject(where + ".to: no point is named \"" + process.To + "\"");
  }
  const StatePoint* to = &project.Points[toIndex->second];
  for (size_t i = 0; i < flows.size(); ++i) {
    const std::string at = where + ".flows[" + std::to_string(i) + "]";
    const double value = Field(flows[i], "value", at).get<double>();
    const std::string unit = Field(flows[i], "unit", at).get<std::string>();
    const FlowUnitEntry* entry = FindFlowUnit(unit);
    if (entry == nullptr) throw NotAProject(at + ": no airflow unit is named \"" + unit + "\"");
    if (!(value >= 0.0)) throw NotAProject(at + ": an airflow of zero or more is needed");
    process.Flows.push_back({value, entry->Id});
  }
  if (json.contains("by")) {
    if (process.Mixing()) throw NotAProject(where + ".by: a mixing builds its point by mixing");
    if (!to->Derived) {
      throw NotAProject(where + ".by: \"" + process.To + "\" has inputs of its own");
    }
    process.By = RequestFrom(json, where);
  }
  if (to->Derived && (process.Mixing() || process.By)) {
    if (const std::optional<size_t> maker = MakerOf(project, process.To)) {
      throw NotAProject(where + ".to: \"" + process.To + "\" is made by processes[" +
                        std::to_string(*maker) + "] already");
    }
  }
  process.UnknownFields = Unknown(json, {"from", "to", "flows", "by", "target"});
  return process;
}

// The first version that holds everything in the project: version 1 where nothing is derived or
// carried, so that older readers still take it.
int32_t VersionNeeded(const Project& project) {
  const bool derived = std::any_of(project.Points.begin(), project.Points.end(),
                                   [](const StatePoint& point) { return point.Derived; });
  const bool built = std::any_of(
      project.Processes.begin(), project.Processes.end(),
      [](const ProjectProcess& process) { return process.By || process.CarriesFlow(); });
  return derived || built ? ProjectFormatVersion : FirstProjectFormatVersion;
}

// What the JSON reader would let pass unsaid, and where: lists and objects nested deeper than
// MaxProjectNesting (kept fields are copied and written by recursion, which a file of a hundred
// thousand brackets would take past the stack's end), and a key given twice in one object (the
// reader keeps the last, and a hand-edited "pressure_pa" would be taken without a word).
struct StructureFault {
  size_t Offset;
  std::string Problem;
};

std::optional<StructureFault> FaultInStructure(std::string_view text) {
  struct Level {
    bool Object;
    bool ExpectKey;
    std::unordered_set<std::string_view> Keys;
  };
  std::vector<Level> levels;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      const size_t start = i;
      for (++i; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] == '\\') ++i;
      }
      if (levels.empty() || !levels.back().Object || !levels.back().ExpectKey) continue;
      levels.back().ExpectKey = false;
      const std::string_view key = text.substr(start, i - start + 1);
      if (!levels.back().Keys.insert(key).second) {
        return StructureFault{start, "the key " + std::string(key) + " is given twice"};
      }
    } else if (c == '[' || c == '{') {
      if (levels.size() == MaxProjectNesting) {
        return StructureFault{i, "lists and objects nested deeper than " +
                                     std::to_string(MaxProjectNesting) + " levels"};
      }
      levels.push_back({c == '{', c == '{', {}});
    } else if ((c == ']' || c == '}') && !levels.empty()) {
      levels.pop_back();
    } else if (c == ',' && !levels.empty() && levels.back().Object) {
      levels.back().ExpectKey = true;
    }
  }
  return std::nullopt;
}

// Line and column of a byte offset, both from 1, as editors count them.
std::string Position(std::string_view text, size_t offset) {
  size_t line = 1;
  size_t column = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}
}  // namespace

std::string ProjectText(const Project& project) {
  Json json = Json::object();
  json["format"] = FormatName;
  json["version"] = VersionNeeded(project);
  json["pressure_pa"] = project.PressurePa;
  Json points = Json::array();
  for (const StatePoint& point : project.Points) {
    Json entry = Json::object();
    entry["name"] = point.Name;
    entry["note"] = point.Note;
    if (!point.Derived) {
      Json inputs = Json::array();
      for (const PointInput& input : point.Inputs) {
        const QuantityKey& key = KeyOf(input.Box);
        inputs.push_back({{"quantity", key.Name}, {"unit", key.Unit}, {"value", input.Value}});
      }
      entry["inputs"] = std::move(inputs);
    }
    AddUnknown(entry, point.UnknownFields);
    points.push_back(std::move(entry));
  }
  json["points"] = std::move(points);
  // Only a project with processes names them, so that one without reads as it always has.
  if (!project.Processes.empty()) {
    Json processes = Json::array();
    for (const ProjectProcess& process : project.Processes) {
      Json entry = Json::object();
      entry["from"] = process.From;
      entry["to"] = process.To;
      if (!process.Flows.empty()) {
        Json flows = Json::array();
        for (const Airflow& flow : process.Flows) {
          flows.push_back({{"value", flow.Value}, {"unit", EntryOf(flow.Unit).Spelling}});
        }
        entry["flows"] = std::move(flows);
      }
      if (process.By) {
        const BuildKey& key = BuildKeyOf(process.By->By);
        entry["by"] = key.Name;
        Json target = Json::object();
        target[std::string(key.TargetName)] = process.By->Target;
        if (!key.SecondName.empty()) target[std::string(key.SecondName)] = process.By->Second;
        entry["target"] = std::move(target);
      }
      AddUnknown(entry, process.UnknownFields);
      processes.push_back(std::move(entry));
    }
    json["processes"] = std::move(processes);
  }
  AddUnknown(json, project.UnknownFields);
  // Indented for people to read, unless that would take it past what a reader takes.
  std::string text = json.dump(JsonIndent) + '\n';
  if (text.size() > MaxProjectFileBytes) text = json.dump() + '\n';
  return text;
}

ProjectRead ParseProject(std::string_view text) {
  ProjectRead read;
  if (const std::optional<StructureFault> fault = FaultInStructure(text)) {
    read.Problem = Position(text, fault->Offset) + ": " + fault->Problem;
    return read;
  }
  Json json;
  try {
    json = Json::parse(text);
  } catch (const Json::parse_error& error) {
    read.Problem =
        Position(text, error.byte > 0 ? error.byte - 1 : 0) + ": not JSON (" + error.what() + ")";
    return read;
  } catch (const Json::exception& error) {
    // A number too large for a double, which the reader throws as no parse error.
    read.Problem = std::string("not JSON that can be read (") + error.what() + ")";
    return read;
  }
  try {
    if (!json.is_object() || json.value("format", std::string()) != FormatName) {
      throw NotAProject("not a Vaporin project (no \"format\": \"" + std::string(FormatName) +
                        "\")");
    }
    Project project;
    project.FormatVersion = Int32Field(json, "version", "the project");
    if (project.FormatVersion < FirstProjectFormatVersion) {
      throw NotAProject("version: " + std::to_string(project.FormatVersion) +
                        " is no version of the format (1 or more is needed)");
    }
    project.PressurePa = Int32Field(json, "pressure_pa", "the project");
    if (!IsAcceptedPressure(project.PressurePa)) {
      throw NotAProject("pressure_pa: " + std::to_string(project.PressurePa) +
                        " Pa is outside 40 to 120 kPa");
    }
    const Json& points = Field(json, "points", "the project");
    if (!points.is_array()) throw NotAProject("points: a list is needed");
    // Processes name their points: a name must be one point's.
    PointIndex names;
    for (size_t i = 0; i < points.size(); ++i) {
      const std::string where = "points[" + std::to_string(i) + "]";
      project.Points.push_back(PointFrom(points[i], where));
      const auto [first, added] = names.emplace(project.Points.back().Name, i);
      if (!added) {
        throw NotAProject(where + ".name: \"" + first->first + "\" is the name of points[" +
                          std::to_string(first->second) + "] too");
      }
    }
    if (json.contains("processes")) {
      const Json& processes = json.at("processes");
      if (!processes.is_array()) throw NotAProject("processes: a list is needed");
      for (size_t i = 0; i < processes.size(); ++i) {
        project.Processes.push_back(
            ProcessFrom(processes[i], project, names, "processes[" + std::to_string(i) + "]"));
      }
    }
    project.UnknownFields =
        Unknown(json, {"format", "version", "pressure_pa", "points", "processes"});
    read.Project = std::move(project);
  } catch (const NotAProject& error) {
    read.Problem = error.what();
  } catch (const Json::exception& error) {
    read.Problem = std::string("a value of the wrong kind (") + error.what() + ")";
  }
  return read;
}

ProjectRead ReadProject(const std::filesystem::path& path) {
  const FileRead file = ReadSmallFile(path, MaxProjectFileBytes);
  if (file.Result == FileRead::Outcome::Missing) return {std::nullopt, "no such file"};
  if (file.Result == FileRead::Outcome::Unreadable) return {std::nullopt, file.Problem};
  return ParseProject(file.Bytes);
}

void WriteProject(const Project& project, const std::filesystem::path& path) {
  const std::string text = ProjectText(project);
  // What is written must read back: a file past the limit would be lost work.
  if (text.size() > MaxProjectFileBytes) {
    throw std::system_error(EFBIG, std::generic_category(),
                            "the project takes " + std::to_string(text.size()) +
                                " bytes, more than the " + std::to_string(MaxProjectFileBytes) +
                                " a project file may have");
  }
  ReplaceFile(path, text, {"the project", false});
}

}  // namespace vaporin
