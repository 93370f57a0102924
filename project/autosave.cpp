#include "project/autosave.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <system_error>

#include "settings/file_access.h"

namespace vaporin {

namespace {
namespace fs = std::filesystem;

constexpr std::string_view SessionPrefix = "session-";
constexpr std::string_view LockSuffix = ".lock";
constexpr std::string_view CopySuffix = ".vaporin";
constexpr std::string_view FileNoteSuffix = ".file";
constexpr size_t MaxFileNoteBytes = 64 * 1024;
// A lock file without a copy, older than this, is swept away: a program writes its copy within
// moments of taking its lock.
constexpr auto StaleLockAge = std::chrono::minutes(1);

bool EndsWith(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
}  // namespace

fs::path AutosaveFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data != nullptr && data[0] == '/') return fs::path(data) / "vaporin";
  const char* home = std::getenv("HOME");
  return fs::path(home != nullptr ? home : "") / ".local" / "share" / "vaporin";
}

Autosave::Autosave(fs::path folder)
    : folder_(std::move(folder)), session_(std::to_string(::getpid())) {}

Autosave::~Autosave() {
  // A copy kept stays for the next program to take over; without one the lock is of no use.
  std::error_code ignored;
  if (!fs::exists(Copy(session_), ignored)) ReleaseLock();
  if (lock_ >= 0) ::close(lock_);
}

void Autosave::ReleaseLock() {
  if (lock_ < 0) return;
  std::error_code ignored;
  fs::remove(Lock(session_), ignored);
  ::close(lock_);
  lock_ = -1;
}

fs::path Autosave::Copy(const std::string& session) const {
  return folder_ / (std::string(SessionPrefix) + session + std::string(CopySuffix));
}
fs::path Autosave::FileNote(const std::string& session) const {
  return folder_ / (std::string(SessionPrefix) + session + std::string(FileNoteSuffix));
}
fs::path Autosave::Lock(const std::string& session) const {
  return folder_ / (std::string(SessionPrefix) + session + std::string(LockSuffix));
}

void Autosave::HoldLock() {
  if (lock_ >= 0) return;
  fs::create_directories(folder_);
  // A process id can come round again: the lock, not the name, says whether the copy's owner
  // still runs.
  const int fd = ::open(Lock(session_).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) throw std::system_error(errno, std::generic_category(), Lock(session_).string());
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    throw std::system_error(error, std::generic_category(), Lock(session_).string());
  }
  lock_ = fd;
}

std::optional<Autosave::Left> Autosave::TakeOverLeftCopy() {
  std::error_code error;
  std::optional<std::string> newest;
  fs::file_time_type newestTime;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(SessionPrefix, 0) == 0 && EndsWith(name, LockSuffix)) {
      SweepIfStale(entry.path(),
                   name.substr(SessionPrefix.size(),
                               name.size() - SessionPrefix.size() - LockSuffix.size()));
      continue;
    }
    if (name.rfind(SessionPrefix, 0) != 0 || !EndsWith(name, CopySuffix)) continue;
    const std::string session =
        name.substr(SessionPrefix.size(), name.size() - SessionPrefix.size() - CopySuffix.size());
    if (session == session_) continue;
    const int fd = ::open(Lock(session).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) continue;
    const bool orphaned = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    if (!orphaned) continue;
    const fs::file_time_type time = entry.last_write_time(error);
    if (!newest || time > newestTime) {
      newest = session;
      newestTime = time;
    }
  }
  if (!newest) return std::nullopt;
  const ProjectRead read = ReadProject(Copy(*newest));
  if (!read.Project) {
    unread_ = Unread{Copy(*newest), read.Problem};
    return std::nullopt;
  }
  Left left{*read.Project, std::nullopt};
  const FileRead note = ReadSmallFile(FileNote(*newest), MaxFileNoteBytes);
  if (note.Result == FileRead::Outcome::Read && !note.Bytes.empty()) left.File = note.Bytes;
  takenOver_ = newest;
  return left;
}

void Autosave::SweepIfStale(const fs::path& lock, const std::string& session) const {
  // A program that ended before its destructor ran (it ends at once, or was killed) after it had
  // discarded its copy left its lock behind; nobody holds it, and nothing is kept under it.
  std::error_code error;
  if (session == session_ || fs::exists(Copy(session), error)) return;
  const fs::file_time_type written = fs::last_write_time(lock, error);
  if (error || fs::file_time_type::clock::now() - written < StaleLockAge) return;
  const int fd = ::open(lock.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) fs::remove(lock, error);
  ::close(fd);
}

void Autosave::RemoveTakenOver() {
  if (!takenOver_) return;
  std::error_code ignored;
  fs::remove(Copy(*takenOver_), ignored);
  fs::remove(FileNote(*takenOver_), ignored);
  fs::remove(Lock(*takenOver_), ignored);
  takenOver_.reset();
}

void Autosave::Keep(const vaporin::Project& project, const std::optional<fs::path>& file) {
  HoldLock();
  ReplaceFile(FileNote(session_), file ? file->string() : std::string(),
              {"the name of the project kept", true});
  WriteProject(project, Copy(session_));
  RemoveTakenOver();
}

void Autosave::Discard() {
  std::error_code ignored;
  fs::remove(Copy(session_), ignored);
  fs::remove(FileNote(session_), ignored);
  // Nothing kept, nothing to lock: the program ends without its destructor, and a lock left
  // behind would stay for good.
  ReleaseLock();
  RemoveTakenOver();
}

}  // namespace vaporin
