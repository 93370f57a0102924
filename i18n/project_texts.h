#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "i18n/translation_data.h"

// The texts of the state points and their project files, in the nine languages: a table of its
// own beside the window's, in the same columns.
namespace vaporin {

enum class ProjectTextId : size_t {
  Name,
  Note,
  VapourPressure,
  Density,
  StatePoints,
  AddPoint,
  File,
  New,
  Open,
  Save,
  SaveAs,
  ExportCsv,
  Close,
  Edit,
  Undo,
  Redo,
  Copy,
  Delete,
  MoveUp,
  MoveDown,
  Untitled,
  SaveChanges,
  CannotOpen,
  CannotSave,
  ProjectFiles,
  CsvFiles,
  Quit,
  Recovered,
  RecoveredUnreadable,
  NewerVersion,
  Count,
};

inline constexpr size_t ProjectTextCount = static_cast<size_t>(ProjectTextId::Count);

extern const std::array<TranslationRow, ProjectTextCount> ProjectTextRows;

// The text in the language of `code`; the English one for a code not listed.
std::string_view ProjectTextIn(ProjectTextId id, std::string_view code);

}  // namespace vaporin
