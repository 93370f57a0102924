/*
 * Maps the user's unit choices, window places and chart options to keys of the settings section
 * and back, through IniFile's integer reads and writes. The six unit fields go through one table
 * of getter and setter pairs, so reading and writing walk the same keys in the same order; the
 * other keys are handled one by one. Reads apply their own defaults and range checks, so an older
 * or hand-edited file still gives a usable choice. Writes set each key where it stands or add it
 * to the section.
 */
#include "settings/settings_file.h"

#include <type_traits>

namespace vaporin {

namespace {
constexpr std::string_view KeyTemperature = "te";
constexpr std::string_view KeyAbsoluteHumidity = "ah";
constexpr std::string_view KeySpecificHumidity = "sh";
constexpr std::string_view KeyPressure = "pr";
constexpr std::string_view KeyEnthalpy = "en";
constexpr std::string_view KeySpecificVolume = "sv";
constexpr std::string_view KeyLanguage = "lang";

// A unit field, its key and its list of units. The file holds the unit's position in the list;
// a position off the list (a hand-edited file) reads as the list's first unit, so that the
// panel shows a choice and Save writes one.
struct UnitKey {
  std::string_view Key;
  // Get gives the field's enum value as the stored position; Set casts a position back to the
  // enum, or takes the list's first unit when it is off the list.
  int32_t (*Get)(const UnitSettings&);
  void (*Set)(UnitSettings&, int32_t);
};

// Field and List are template arguments, so the lambdas capture nothing and convert to the plain
// function pointers UnitKey holds, which lets the table be constexpr.
template <auto Field, const auto& List>
constexpr UnitKey KeyOf(std::string_view key) {
  using Unit = std::remove_cvref_t<decltype(UnitSettings{}.*Field)>;
  return {key, [](const UnitSettings& s) { return static_cast<int32_t>(s.*Field); },
          [](UnitSettings& s, int32_t index) {
            // The sign is checked before the cast to size_t, so -1 does not become a huge unsigned
            // value. With a three-unit list, 0 to 2 are kept, while 3 or -1 give List.front().Id.
            const bool listed = index >= 0 && static_cast<size_t>(index) < List.size();
            s.*Field = listed ? static_cast<Unit>(index) : List.front().Id;
          }};
}

// The order here fixes the order of the first six keys written: te, ah, sh, pr, en, sv.
constexpr UnitKey UnitKeys[] = {
    KeyOf<&UnitSettings::TemperatureUnit, TemperatureUnits>(KeyTemperature),
    KeyOf<&UnitSettings::AbsoluteHumidityUnit, AbsHumidityUnits>(KeyAbsoluteHumidity),
    KeyOf<&UnitSettings::SpecificHumidityUnit, SpecHumidityUnits>(KeySpecificHumidity),
    KeyOf<&UnitSettings::PressureUnit, PressureUnits>(KeyPressure),
    KeyOf<&UnitSettings::EnthalpyUnit, EnthalpyUnits>(KeyEnthalpy),
    KeyOf<&UnitSettings::SpecificVolumeUnit, SpecVolumeUnits>(KeySpecificVolume),
};
}  // namespace

void ReadUnitChoices(const IniFile& file, UnitSettings& settings) {
  for (const UnitKey& unit : UnitKeys) {
    // The fallback 0 goes through Set like any read value, so an absent key gives position 0, not
    // the struct's initial value.
    unit.Set(settings, file.ReadInteger(SettingsSection, unit.Key, 0));
  }
  // Taken as read; NoLanguageChosen when the key is absent.
  settings.LanguageIndex = file.ReadInteger(SettingsSection, KeyLanguage, NoLanguageChosen);
  const int32_t pressure = file.ReadInteger(SettingsSection, KeyPressurePa, StandardPressurePa);
  // An absent key and a value IsAcceptedPressure rejects both end as StandardPressurePa.
  settings.PressurePa = IsAcceptedPressure(pressure) ? pressure : StandardPressurePa;
  // Absent or off its list, a unit follows the system the temperature is shown in.
  const bool inchPound = settings.TemperatureUnit == UnitOfTemperature::Fahrenheit;
  // The -1 fallback is off the list, so an absent key and an out-of-range one both take the
  // system's default. inchPound depends on TemperatureUnit, which the loop above must set first.
  const int32_t flow = file.ReadInteger(SettingsSection, KeyAirflowUnit, -1);
  settings.AirflowUnit = flow >= 0 && static_cast<size_t>(flow) < FlowUnits.size()
                             ? static_cast<FlowUnit>(flow)
                             : DefaultFlowUnit(inchPound);
  // For example, Fahrenheit with no power key gives DefaultPowerUnit(true).
  const int32_t power = file.ReadInteger(SettingsSection, KeyLoadUnit, -1);
  settings.LoadUnit = power >= 0 && static_cast<size_t>(power) < PowerUnits.size()
                          ? static_cast<PowerUnit>(power)
                          : DefaultPowerUnit(inchPound);
}

// WriteInteger leaves an existing key in its place, so this order matters only for keys new to the
// file, which are added in this order.
void WriteUnitChoices(IniFile& file, const UnitSettings& settings, bool stayOnTop) {
  for (const UnitKey& unit : UnitKeys) {
    file.WriteInteger(SettingsSection, unit.Key, unit.Get(settings));
  }
  file.WriteInteger(SettingsSection, KeyLanguage, settings.LanguageIndex);
  // ReadStartUp treats only StayOnTopOn as on, so off is written as 0.
  file.WriteInteger(SettingsSection, KeyStayOnTop, stayOnTop ? StayOnTopOn : 0);
  file.WriteInteger(SettingsSection, KeyPressurePa, settings.PressurePa);
  file.WriteInteger(SettingsSection, KeyAirflowUnit, static_cast<int32_t>(settings.AirflowUnit));
  file.WriteInteger(SettingsSection, KeyLoadUnit, static_cast<int32_t>(settings.LoadUnit));
}

// ReadStartUp reads these back with 0 for an absent left or top, and none for an absent width or
// height.
void WriteGeometry(IniFile& file, const WindowGeometry& geometry) {
  file.WriteInteger(SettingsSection, KeyPosLeft, geometry.Left);
  file.WriteInteger(SettingsSection, KeyPosTop, geometry.Top);
  file.WriteInteger(SettingsSection, KeyPosWidth, geometry.Width);
  file.WriteInteger(SettingsSection, KeyPosHeight, geometry.Height);
}

// ReadChartGeometry needs all four keys, so they are always written together.
void WriteChartGeometry(IniFile& file, const WindowGeometry& geometry) {
  file.WriteInteger(SettingsSection, KeyChartLeft, geometry.Left);
  file.WriteInteger(SettingsSection, KeyChartTop, geometry.Top);
  file.WriteInteger(SettingsSection, KeyChartWidth, geometry.Width);
  file.WriteInteger(SettingsSection, KeyChartHeight, geometry.Height);
}

std::optional<int32_t> ReadChartLines(const IniFile& file) {
  // FindInteger rather than ReadInteger: an absent key gives none, so the caller picks its own
  // default.
  return file.FindInteger(SettingsSection, KeyChartLines);
}

void WriteChartLines(IniFile& file, int32_t bits) {
  file.WriteInteger(SettingsSection, KeyChartLines, bits);
}

ChartExportSettings ReadChartExport(const IniFile& file) {
  // Width and height stay none when absent; Caption starts as none and is set below only for 0 or
  // 1.
  ChartExportSettings settings{file.FindInteger(SettingsSection, KeyChartExportWidth),
                               file.FindInteger(SettingsSection, KeyChartExportHeight),
                               std::nullopt};
  // Any other number is no choice, so the caption stays on.
  const std::optional<int32_t> caption = file.FindInteger(SettingsSection, KeyChartCaption);
  // For example, 1 gives true and 0 gives false, while 2 or an absent key leaves none; a nullopt
  // compares unequal to both.
  if (caption == 0 || caption == 1) settings.Caption = caption == 1;
  return settings;
}

void WriteChartExport(IniFile& file, int32_t width, int32_t height, bool caption) {
  file.WriteInteger(SettingsSection, KeyChartExportWidth, width);
  file.WriteInteger(SettingsSection, KeyChartExportHeight, height);
  // Only 1 and 0, the two values ReadChartExport accepts.
  file.WriteInteger(SettingsSection, KeyChartCaption, caption ? 1 : 0);
}

std::optional<WindowGeometry> ReadChartGeometry(const IniFile& file) {
  const std::optional<int32_t> left = file.FindInteger(SettingsSection, KeyChartLeft);
  const std::optional<int32_t> top = file.FindInteger(SettingsSection, KeyChartTop);
  const std::optional<int32_t> width = file.FindInteger(SettingsSection, KeyChartWidth);
  const std::optional<int32_t> height = file.FindInteger(SettingsSection, KeyChartHeight);
  // One missing key drops all four, so a partly saved place is never mixed with defaults.
  if (!left || !top || !width || !height) return std::nullopt;
  return WindowGeometry{*left, *top, *width, *height};
}

}  // namespace vaporin
