/*
 * Keeps the project being edited with a copy of what was last opened or saved, its file path, and
 * undo and redo stacks of whole project snapshots. Each edit checks its arguments first and then
 * calls Record, which pushes the current project onto the undo stack and clears redo, before it
 * changes anything, so a refused or unchanged edit leaves no undo step. Undo and Redo move the
 * current project onto one stack and take the top of the other. Reset and Restore start with empty
 * history, while Saved only moves the saved copy and path, so history outlives a save.
 */
#include "project/project_edits.h"

#include <algorithm>

namespace vaporin {

void ProjectEdits::Reset(vaporin::Project project, std::optional<std::filesystem::path> path) {
  // A project given as its own saved copy is unmodified until its first edit.
  Restore(project, project, std::move(path));
}

void ProjectEdits::Restore(vaporin::Project project, vaporin::Project saved,
                           std::optional<std::filesystem::path> path) {
  project_ = std::move(project);
  saved_ = std::move(saved);
  path_ = std::move(path);
  // Snapshots of the previous project must not stay here, or an undo would bring that project
  // back.
  undo_.clear();
  redo_.clear();
}

void ProjectEdits::Saved(std::filesystem::path path) {
  // History stays; undoing past this point makes Modified true again, because the project then
  // differs from saved_.
  saved_ = project_;
  path_ = std::move(path);
}

void ProjectEdits::Record() {
  // Whole snapshots: a thousand points are a few hundred kilobytes, and undo can never
  // disagree with the edit it reverses.
  if (undo_.size() == UndoDepth) undo_.erase(undo_.begin());
  undo_.push_back(project_);
  // Once a new edit is made, the undone future can no longer follow it.
  redo_.clear();
}

size_t ProjectEdits::Add(StatePoint point) {
  Record();
  project_.Points.push_back(std::move(point));
  return project_.Points.size() - 1;
}

size_t ProjectEdits::Add(StatePoint point, ProjectProcess process) {
  // Right after the last point it is made from, so that the list reads as the air flows.
  size_t after = 0;
  // With points A, B, C and From {A, C}, after ends at 3; when no From name is found, after stays
  // 0 and the point goes first.
  for (size_t row = 0; row < project_.Points.size(); ++row) {
    const std::string& name = project_.Points[row].Name;
    if (std::find(process.From.begin(), process.From.end(), name) != process.From.end()) {
      after = row + 1;
    }
  }
  Record();
  project_.Points.insert(project_.Points.begin() + static_cast<std::ptrdiff_t>(after),
                         std::move(point));
  project_.Processes.push_back(std::move(process));
  return after;
}

void ProjectEdits::AddProcess(ProjectProcess process) {
  Record();
  project_.Processes.push_back(std::move(process));
}

void ProjectEdits::SetFlows(size_t process, std::vector<Airflow> flows) {
  if (process >= project_.Processes.size()) return;
  ProjectProcess& edited = project_.Processes[process];
  // A mixing of two points takes exactly two flows; a one-point process takes one, or none to
  // carry the arriving flow.
  const bool fits = flows.size() == edited.From.size() || (flows.empty() && !edited.Mixing());
  if (!fits || edited.Flows == flows) return;
  Record();
  project_.Processes[process].Flows = std::move(flows);
}

void ProjectEdits::Rename(size_t row, std::string name) {
  // Processes name their points, so a name stays one point's.
  if (row >= project_.Points.size() || PointNamed(project_, name) != nullptr) return;
  Record();
  const std::string old = project_.Points[row].Name;
  // Every From and To holding the old name follows the rename, so no process is left naming a
  // point that is gone.
  for (ProjectProcess& process : project_.Processes) {
    for (std::string& from : process.From) {
      if (from == old) from = name;
    }
    if (process.To == old) process.To = name;
  }
  project_.Points[row].Name = std::move(name);
}

void ProjectEdits::SetNote(size_t row, std::string note) {
  if (row >= project_.Points.size() || project_.Points[row].Note == note) return;
  Record();
  project_.Points[row].Note = std::move(note);
}

void ProjectEdits::Remove(std::vector<size_t> rows) {
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  while (!rows.empty() && rows.back() >= project_.Points.size()) rows.pop_back();
  // Sorting has put any out-of-range rows last, so after they are popped, an empty list means
  // there is nothing to remove.
  if (rows.empty()) return;
  Record();
  // Rows go from the last down, so those still waiting keep their indices: of rows {1, 3}, erasing
  // 3 first leaves row 1 where it was.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    const std::string name = project_.Points[*row].Name;
    // A process without one of its points goes with it (and comes back with an undo).
    std::erase_if(project_.Processes, [&name](const ProjectProcess& process) {
      return process.To == name ||
             std::find(process.From.begin(), process.From.end(), name) != process.From.end();
    });
    project_.Points.erase(project_.Points.begin() + static_cast<std::ptrdiff_t>(*row));
  }
}

size_t ProjectEdits::Move(size_t row, int steps) {
  const auto count = static_cast<std::ptrdiff_t>(project_.Points.size());
  if (row >= project_.Points.size()) return row;
  // With five points, row 1 and steps -3 give target 0, and steps +10 give target 4.
  const std::ptrdiff_t target =
      std::clamp(static_cast<std::ptrdiff_t>(row) + steps, std::ptrdiff_t{0}, count - 1);
  if (target == static_cast<std::ptrdiff_t>(row)) return row;
  Record();
  auto& points = project_.Points;
  StatePoint moved = std::move(points[row]);
  points.erase(points.begin() + static_cast<std::ptrdiff_t>(row));
  points.insert(points.begin() + target, std::move(moved));
  return static_cast<size_t>(target);
}

void ProjectEdits::Undo() {
  if (undo_.empty()) return;
  // Snapshots only move between the two stacks here, so together they never hold more than
  // UndoDepth.
  redo_.push_back(std::move(project_));
  project_ = std::move(undo_.back());
  undo_.pop_back();
}

void ProjectEdits::Redo() {
  if (redo_.empty()) return;
  undo_.push_back(std::move(project_));
  project_ = std::move(redo_.back());
  redo_.pop_back();
}

}  // namespace vaporin
