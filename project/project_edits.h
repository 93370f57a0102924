#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "project/project.h"

namespace vaporin {

// The project being worked on: its points, the file it belongs to, whether it differs from
// what that file holds, and the edits that can be undone and redone.
class ProjectEdits {
 public:
  const vaporin::Project& Project() const { return project_; }
  const std::optional<std::filesystem::path>& Path() const { return path_; }
  // Whether the project differs from what was last opened or saved (an edit undone back to it
  // is no change).
  bool Modified() const { return project_ != saved_; }

  // A project opened, or a new one (no file): no history, nothing modified.
  void Reset(vaporin::Project project, std::optional<std::filesystem::path> path);
  // A project kept elsewhere than its file (the automatic copy): modified against `saved`.
  void Restore(vaporin::Project project, vaporin::Project saved,
               std::optional<std::filesystem::path> path);
  // The project was written to `path`.
  void Saved(std::filesystem::path path);

  // Each edit can be undone; it returns the row the edited point now has.
  size_t Add(StatePoint point);
  // A new point and the process that leads to it, as one edit: the point goes right after the
  // last of the points the process starts from.
  size_t Add(StatePoint point, ProjectProcess process);
  // A process between points the project has.
  void AddProcess(ProjectProcess process);
  // A process's airflows anew: one for each point it starts from, or none to carry the flow
  // arriving at its point (not for a mixing). Anything else is ignored.
  void SetFlows(size_t process, std::vector<Airflow> flows);
  // A name another point has is refused; the processes follow a new name.
  void Rename(size_t row, std::string name);
  void SetNote(size_t row, std::string note);
  // Rows outside the project are ignored; the processes of a removed point go with it.
  void Remove(std::vector<size_t> rows);
  // Moves a point up (negative) or down by `steps`, as far as the ends allow.
  size_t Move(size_t row, int steps);
  // The pressure the points are solved at; not an edit of the list, but a change to save.
  void SetPressure(int32_t pascals) { project_.PressurePa = pascals; }

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  void Undo();
  void Redo();

 private:
  void Record();

  vaporin::Project project_;
  vaporin::Project saved_;
  std::optional<std::filesystem::path> path_;
  std::vector<vaporin::Project> undo_;
  std::vector<vaporin::Project> redo_;
};

// Edits kept for undoing: enough for a working session, bounded for a project of many points.
inline constexpr size_t UndoDepth = 200;

}  // namespace vaporin
