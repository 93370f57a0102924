// Any text as a project file: read or refused with a reason, and what is read is written and read
// again to the same project, a newer version's fields and all, under the version it needs.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "project/project.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const vaporin::ProjectRead read = vaporin::ParseProject(text);
  if (read.Project.has_value() == !read.Problem.empty()) std::abort();
  if (!read.Project) return 0;
  vaporin::ProjectRead again = vaporin::ParseProject(vaporin::ProjectText(*read.Project));
  if (!again.Project) std::abort();
  // Written as the version its content needs, which may be older than the one read.
  if (again.Project->FormatVersion >
      std::max(read.Project->FormatVersion, vaporin::ProjectFormatVersion)) {
    std::abort();
  }
  again.Project->FormatVersion = read.Project->FormatVersion;
  if (!(*again.Project == *read.Project)) std::abort();
  return 0;
}
