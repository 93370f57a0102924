#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "project/project.h"

namespace vaporin {

// The folder an unsaved project is kept in: $XDG_DATA_HOME/vaporin, else
// $HOME/.local/share/vaporin.
std::filesystem::path AutosaveFolder();

// A copy of the project being worked on, kept whenever it changes, so that a crash or a kill
// loses nothing. Each running program keeps its own copy, locked while it runs; a copy whose
// lock nobody holds was left by a program that ended without closing its project, and the next
// program to start takes it over.
class Autosave {
 public:
  explicit Autosave(std::filesystem::path folder);
  ~Autosave();
  Autosave(const Autosave&) = delete;
  Autosave& operator=(const Autosave&) = delete;

  struct Left {
    vaporin::Project Project;
    std::optional<std::filesystem::path> File;  // the project's own file, if it had one
  };
  // The newest copy left by a program that ended, taken over: its files are removed once this
  // program keeps a copy of its own. None when there is none (or it cannot be read, in which
  // case it stays where it is).
  std::optional<Left> TakeOverLeftCopy();
  // The newest copy left behind when TakeOverLeftCopy could not read it, and why.
  struct Unread {
    std::filesystem::path Copy;
    std::string Problem;
  };
  const std::optional<Unread>& UnreadCopy() const { return unread_; }

  // Keeps `project` (and the file it belongs to); throws std::system_error naming the cause.
  void Keep(const vaporin::Project& project, const std::optional<std::filesystem::path>& file);
  // Nothing to keep: the project is saved, or empty.
  void Discard();

 private:
  std::filesystem::path Copy(const std::string& session) const;
  std::filesystem::path FileNote(const std::string& session) const;
  std::filesystem::path Lock(const std::string& session) const;
  void HoldLock();
  void ReleaseLock();
  void SweepIfStale(const std::filesystem::path& lock, const std::string& session) const;
  void RemoveTakenOver();

  std::filesystem::path folder_;
  std::string session_;
  int lock_ = -1;
  std::optional<std::string> takenOver_;
  std::optional<Unread> unread_;
};

}  // namespace vaporin
