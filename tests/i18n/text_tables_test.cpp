#include <gtest/gtest.h>

#include <string>

#include "i18n/process_texts.h"
#include "i18n/project_texts.h"
#include "i18n/system_texts.h"
#include "i18n/title_text.h"
#include "i18n/translation_data.h"

namespace vaporin {
namespace {

size_t Count(std::string_view text, std::string_view part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// Every text of the points' and the processes' tables exists in all nine languages, with the
// same placeholders as the English one and one menu accelerator where the English has one.
template <typename Rows>
void ExpectEveryLanguage(const Rows& rows, const char* table) {
  for (size_t row = 0; row < rows.size(); ++row) {
    const std::string_view english = rows[row][ColumnEn];
    for (size_t column = 0; column < TranslationColumnCount; ++column) {
      const std::string_view text = rows[row][column];
      SCOPED_TRACE(std::string(table) + " row " + std::to_string(row) + " column " +
                   std::to_string(column) + ": " + std::string(text));
      EXPECT_FALSE(text.empty());
      for (const char* placeholder : {"%1", "%2"}) {
        EXPECT_EQ(Count(text, placeholder), Count(english, placeholder));
      }
      EXPECT_EQ(Count(text, "&"), Count(english, "&"));
    }
  }
}

TEST(TextTables, EveryTextExistsInEveryLanguage) {
  ExpectEveryLanguage(ProjectTextRows, "projects");
  ExpectEveryLanguage(ProcessTextRows, "processes");
  ExpectEveryLanguage(SystemTextRows, "air systems");
  ExpectEveryLanguage(TranslationRows, "window");
}

// A title or a name without the accelerator, however the language marks it.
TEST(TextTables, TextsWithoutTheirAccelerator) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"&Lines", "Lines"},
      {"Save &As...", "Save As..."},
      {"線(&L)", "線"},
      {"点を混合(&M)…", "点を混合…"},
      {"Heat && cool", "Heat & cool"},
      {"plain", "plain"},
      {"(&)", "()"},
      {"end&", "end"},
  };
  for (const auto& [text, plain] : cases) EXPECT_EQ(WithoutAccelerator(text), plain) << text;
}

}  // namespace
}  // namespace vaporin
