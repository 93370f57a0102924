/*
 * Carries out each settings read and write on the file at one path. Every call opens the file
 * afresh through IniFile and maps keys with the settings_file functions; writes then call Update
 * to replace the file. Reads that can report absence check Exists first and return none or empty
 * settings without opening the file. ReadChoices opens even a missing file and so gets the
 * defaults.
 */
#include "settings/settings_store.h"

#include <exception>
#include <string>
#include <system_error>

#include "settings/ini_file.h"

namespace vaporin {

SettingsStore SettingsStore::InDocuments(const Environment& environment) {
  return SettingsStore(DocumentsFolder(environment) / std::string(IniFileName));
}

bool SettingsStore::Exists() const {
  // An error, such as a folder that cannot be searched, gives false instead of an exception, so
  // callers treat it as no file.
  std::error_code ignored;
  return std::filesystem::exists(path_, ignored);
}

void SettingsStore::Forget() const {
  std::error_code ignored;
  // A missing file is not an error; any failure is ignored and leaves the file in place.
  std::filesystem::remove(path_, ignored);
}

std::optional<StartUpSettings> SettingsStore::ReadStartUp() const {
  if (!Exists()) return std::nullopt;
  StartUpSettings saved;
  // Open or a read may throw; fields assigned before the throw keep their values.
  try {
    const IniFile file = IniFile::Open(path_);
    ReadUnitChoices(file, saved.Units);
    saved.Left = file.ReadInteger(SettingsSection, KeyPosLeft, 0);
    saved.Top = file.ReadInteger(SettingsSection, KeyPosTop, 0);
    saved.Width = file.FindInteger(SettingsSection, KeyPosWidth);
    saved.Height = file.FindInteger(SettingsSection, KeyPosHeight);
    // Only StayOnTopOn counts as on; for example, 2 reads as off.
    saved.StayOnTop = file.ReadInteger(SettingsSection, KeyStayOnTop, 0) == StayOnTopOn;
  } catch (const std::exception&) {
    // A file that cannot be read leaves the values read so far and the defaults.
  }
  return saved;
}

UnitSettings SettingsStore::ReadChoices(std::string* problem) const {
  UnitSettings units;
  // No Exists check: a missing file opens as an empty IniFile and yields the defaults.
  const IniFile file = IniFile::Open(path_);
  ReadUnitChoices(file, units);
  // Empty when the file was read whole or did not exist.
  if (problem != nullptr) *problem = file.Problem();
  return units;
}

std::optional<WindowGeometry> SettingsStore::ReadChartGeometry() const {
  if (!Exists()) return std::nullopt;
  return vaporin::ReadChartGeometry(IniFile::Open(path_));
}

std::optional<int32_t> SettingsStore::ReadChartLines() const {
  if (!Exists()) return std::nullopt;
  return vaporin::ReadChartLines(IniFile::Open(path_));
}

ChartExportSettings SettingsStore::ReadChartExport() const {
  if (!Exists()) return {};
  return vaporin::ReadChartExport(IniFile::Open(path_));
}

void SettingsStore::WriteChoices(const UnitSettings& units, bool stayOnTop) const {
  // Opening just before the write takes in lines written since the last read; Update refuses a
  // file that was not read whole, so it stays as it was.
  IniFile file = IniFile::Open(path_);
  WriteUnitChoices(file, units, stayOnTop);
  file.Update();
}

void SettingsStore::WriteGeometry(const WindowGeometry& geometry) const {
  IniFile file = IniFile::Open(path_);
  vaporin::WriteGeometry(file, geometry);
  file.Update();
}

void SettingsStore::WriteChartLines(int32_t bits) const {
  IniFile file = IniFile::Open(path_);
  vaporin::WriteChartLines(file, bits);
  file.Update();
}

void SettingsStore::WriteChartExport(int32_t width, int32_t height, bool caption) const {
  IniFile file = IniFile::Open(path_);
  vaporin::WriteChartExport(file, width, height, caption);
  file.Update();
}

void SettingsStore::WriteChartGeometry(const WindowGeometry& geometry) const {
  IniFile file = IniFile::Open(path_);
  vaporin::WriteChartGeometry(file, geometry);
  file.Update();
}

}  // namespace vaporin
