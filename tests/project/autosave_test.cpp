#include "project/autosave.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace vaporin {
namespace {

namespace fs = std::filesystem;

struct Folder {
  fs::path Path = fs::temp_directory_path() / ("vaporin-autosave-" + std::to_string(::getpid()));
  Folder() { fs::remove_all(Path); }
  ~Folder() { fs::remove_all(Path); }
};

Project TwoPoints() {
  Project project;
  project.PressurePa = 95000;
  project.Points = {{"A", "outdoor", {{{EditBox::DB, 32.0}, {EditBox::RH, 40.0}}}, ""},
                    {"B", "", {{{EditBox::DB, 24.0}, {EditBox::DP, 12.5}}}, ""}};
  return project;
}

// A program killed while it keeps a copy: the copy is written in a child that ends without
// cleaning up, as a kill leaves it, and the next program takes it over with its file.
TEST(Autosave, ACopyLeftByAKilledProgramIsTakenOverOnce) {
  const Folder folder;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Autosave kept(folder.Path);
    kept.Keep(TwoPoints(), fs::path("/projects/plant room.vaporin"));
    std::_Exit(0);  // no destructor, as after a kill
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);

  Autosave next(folder.Path);
  std::optional<Autosave::Left> left = next.TakeOverLeftCopy();
  ASSERT_TRUE(left);
  EXPECT_EQ(left->Project, TwoPoints());
  EXPECT_EQ(left->File, fs::path("/projects/plant room.vaporin"));
  // Kept under this program's name; the old copy is gone, and nobody takes it over again.
  next.Keep(left->Project, left->File);
  Autosave third(folder.Path);
  EXPECT_FALSE(third.TakeOverLeftCopy());
  size_t copies = 0;
  for (const auto& entry : fs::directory_iterator(folder.Path)) {
    copies += entry.path().extension() == ".vaporin";
  }
  EXPECT_EQ(copies, 1u);
}

// A copy left behind that cannot be read is not taken over: it is named with its problem for a
// message, and stays for the user to rescue by hand.
TEST(Autosave, ACopyThatCannotBeReadIsNamedAndKept) {
  const Folder folder;
  fs::create_directories(folder.Path);
  const fs::path broken = folder.Path / "session-999999999.vaporin";
  { std::ofstream(broken) << "{\"format\": \"vaporin-project\", \"points\": ["; }
  Autosave next(folder.Path);
  EXPECT_FALSE(next.TakeOverLeftCopy());
  ASSERT_TRUE(next.UnreadCopy());
  EXPECT_EQ(next.UnreadCopy()->Copy, broken);
  EXPECT_NE(next.UnreadCopy()->Problem.find("not JSON"), std::string::npos)
      << next.UnreadCopy()->Problem;
  next.Keep(TwoPoints(), std::nullopt);
  EXPECT_TRUE(fs::exists(broken));
}

// A copy whose program still runs (its lock held) is not taken; a discarded copy leaves nothing
// to take, and a program that closes without a copy leaves no files.
TEST(Autosave, ARunningProgramsCopyIsLeftAlone) {
  const Folder folder;
  {
    Autosave running(folder.Path);
    running.Keep(TwoPoints(), std::nullopt);
    Autosave other(folder.Path);
    EXPECT_FALSE(other.TakeOverLeftCopy());
    running.Discard();
  }
  Autosave later(folder.Path);
  EXPECT_FALSE(later.TakeOverLeftCopy());
  EXPECT_TRUE(fs::is_empty(folder.Path));
}

// A program ends at once, without its destructor: one that saved (discarding its copy) leaves no
// lock behind, and the lock a killed one left without a copy is swept away by the next start
// once it is a minute old, never while its program may still be writing its copy.
TEST(Autosave, LeavesNoLockFilesBehind) {
  const Folder folder;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Autosave kept(folder.Path);
    kept.Keep(TwoPoints(), std::nullopt);
    kept.Discard();
    std::_Exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(fs::is_empty(folder.Path));

  const fs::path fresh = folder.Path / "session-999999998.lock";
  const fs::path stale = folder.Path / "session-999999999.lock";
  for (const fs::path& lock : {fresh, stale}) {
    const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);
  }
  fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::minutes(5));
  Autosave next(folder.Path);
  EXPECT_FALSE(next.TakeOverLeftCopy());
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(fresh));
}

}  // namespace
}  // namespace vaporin
