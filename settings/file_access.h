#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// A small file read whole, and replaced whole at once.
namespace vaporin {

struct FileRead {
  enum class Outcome { Read, Missing, Unreadable };
  Outcome Result = Outcome::Missing;
  std::string Bytes;
  std::string Problem;  // why it is Unreadable, for a message
};

// The whole file, when it is a regular file of at most `maxBytes` that reads without error.
// A file that exists but is not read completely is Unreadable, never a shorter text.
FileRead ReadSmallFile(const std::filesystem::path& path, size_t maxBytes);

// What a write is of, as its messages name it ("the project"), and whether the folder it goes
// into is one the program keeps for itself, made when it is missing; a folder of the user's
// that is missing is a mistyped name, not one to make.
struct WriteTarget {
  std::string_view What;
  bool MakesFolder = false;
};

// Replaces the file with `bytes` so that a reader only ever sees the old file or the new one,
// and the new one survives a power cut once this returns. A symbolic link is written through
// to its target, and so is a FIFO or a character device (a terminal, /dev/null), which is no
// file to replace; a directory, socket or block device is refused. An existing file keeps its
// permissions, a new one gets those the user's umask gives new files. Removes what earlier
// writes that were killed midway left behind. Throws std::system_error naming the file and the
// cause; the previous file is then as it was.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                 const WriteTarget& target);

}  // namespace vaporin
