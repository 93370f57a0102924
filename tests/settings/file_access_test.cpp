#include "settings/file_access.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <thread>

namespace vaporin {
namespace {

namespace fs = std::filesystem;

constexpr WriteTarget Project{"the project", false};

class WritingOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("vaporin-write-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    fs::permissions(folder_, fs::perms::owner_all);
    fs::remove_all(folder_);
  }
  // What the write said, or "" when it succeeded.
  static std::string Refusal(const fs::path& path, std::string_view bytes = "{}\n") {
    try {
      ReplaceFile(path, bytes, Project);
    } catch (const std::system_error& error) {
      return error.what();
    }
    return {};
  }
  fs::path folder_;
};

// A FIFO is written into as it is, and stays a FIFO: a reader on it gets the bytes.
TEST_F(WritingOnDisk, WritesThroughAFifo) {
  const fs::path fifo = folder_ / "fifo.svg";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
  std::string read;
  std::thread reader([&] {
    std::ifstream in(fifo, std::ios::binary);
    read.assign(std::istreambuf_iterator<char>(in), {});
  });
  const std::string written = Refusal(fifo, "<svg/>\n");
  reader.join();
  EXPECT_EQ(written, "");
  EXPECT_EQ(read, "<svg/>\n");
  EXPECT_TRUE(fs::is_fifo(fifo));
}

// A character device is written through too, and what it refuses is said: /dev/null takes
// everything, /dev/full nothing; both stay devices, whoever runs the test.
TEST_F(WritingOnDisk, WritesThroughACharacterDevice) {
  EXPECT_EQ(Refusal("/dev/null"), "");
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  const std::string full = Refusal("/dev/full");
  EXPECT_NE(full.find("Cannot write the project /dev/full: " + std::string(std::strerror(ENOSPC))),
            std::string::npos)
      << full;
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

// What is no file to write is refused with the project's name and the real cause, and left as
// it was; no folder is made that the user did not ask for.
TEST_F(WritingOnDisk, RefusesWhatIsNoFileWithItsCause) {
  const fs::path directory = folder_ / "plans.vaporin";
  fs::create_directories(directory);
  const fs::path socketPath = folder_ / "socket.vaporin";
  const int socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(socketFd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socketPath.c_str(), sizeof(address.sun_path) - 1);
  ASSERT_EQ(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  const fs::path missingFolder = folder_ / "no such folder";

  struct Case {
    const char* Name;
    fs::path Path;
    std::string Cause;
  };
  const Case cases[] = {
      {"a directory", directory,
       "Cannot write the project " + directory.string() + ": " + std::strerror(EISDIR)},
      {"a socket", socketPath,
       "Cannot write the project " + socketPath.string() + ", which is no regular file"},
      {"a missing folder", missingFolder / "t.vaporin",
       "Cannot write the project " + (missingFolder / "t.vaporin").string() + ": the folder " +
           missingFolder.string() + " does not exist"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string refusal = Refusal(c.Path);
    EXPECT_EQ(refusal.rfind(c.Cause, 0), 0u) << refusal;
  }
  EXPECT_TRUE(fs::is_directory(directory));
  EXPECT_TRUE(fs::is_empty(directory));
  EXPECT_TRUE(fs::is_socket(socketPath));
  EXPECT_FALSE(fs::exists(missingFolder));
  ::close(socketFd);

  // A new file in a read-only folder: the folder is named as the cause, not the file.
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
  const std::string readOnly = Refusal(folder_ / "new.vaporin");
  EXPECT_NE(readOnly.find("Cannot write the project " + (folder_ / "new.vaporin").string() +
                          ": the folder " + folder_.string() + " is read-only"),
            std::string::npos)
      << readOnly;
  EXPECT_FALSE(fs::exists(folder_ / "new.vaporin"));
}

}  // namespace
}  // namespace vaporin
