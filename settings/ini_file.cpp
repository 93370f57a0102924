/*
 * Loads an INI settings file, reads and writes integers by section and key, and writes the file
 * back with every byte that no edit touched kept as it was. Open reads the file through
 * ReadSmallFile and recognises UTF-16 by its mark or by where its zero bytes fall. FromText then
 * splits the UTF-8 text into lines, each keeping its own ending, grouped into blocks: one for the
 * lines before the first header, then one per header. sections_ indexes those blocks by
 * ASCII-lowercased name and is kept sorted, so BlocksOf can search it. Update joins the lines
 * again, encodes them as the file was, and replaces the file whole.
 */
#include "settings/ini_file.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <system_error>
#include <tuple>

#include "settings/file_access.h"
#include "settings/utf16.h"

namespace vaporin {

namespace {
constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view Utf16BigEndianMark = "\xFE\xFF";
constexpr std::string_view LineEnd = "\r\n";
constexpr char CommentStart = ';';

// Any byte up to a space counts, tabs and control characters included; the unsigned cast keeps
// UTF-8 bytes above 127 from counting as blank.
bool Blank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// A line end that does not run together with the next line's start: a lone CR before an empty
// line ending in LF would read back as one CR LF, and the empty line would be gone.
std::string EndBefore(std::string_view end, std::string_view nextText, std::string_view nextEnd) {
  // Example: a line ending in CR, followed by an empty line ending in LF, would be written as CR
  // LF, which reads back as one ending; using CR LF instead gives CR LF LF, which reads back as
  // two.
  if (end == "\r" && nextText.empty() && nextEnd.starts_with('\n')) return std::string(LineEnd);
  return std::string(end);
}

// Blanks and control characters around lines and "=".
std::string_view Trim(std::string_view s) {
  while (!s.empty() && Blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && Blank(s.back())) s.remove_suffix(1);
  return s;
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Folded(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) c = AsciiLower(c);
  return folded;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

// The whole text must be a number that fits in 32 bits: "12x" and "2147483648" both fail, and
// from_chars accepts no leading blanks and no plus sign.
bool ParseInt32(std::string_view text, int base, int32_t* value) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *value, base);
  return error == std::errc() && end == text.data() + text.size();
}

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (AsciiLower(c) >= 'a' && AsciiLower(c) <= 'f');
}

// Decimal with an optional sign, or hexadecimal after "0x" or "$"; nothing else.
bool ParseIniInteger(std::string_view text, int32_t* value) {
  std::string_view hex;
  if (text.size() > 2 && text[0] == '0' && AsciiLower(text[1]) == 'x') {
    hex = text.substr(2);
  } else if (text.size() > 1 && text[0] == '$') {
    hex = text.substr(1);
  }
  // Checking the first digit keeps out a sign after the prefix, which from_chars would otherwise
  // take: "$-1" fails, and so does "0x80000000", which is too large for int32_t.
  if (!hex.empty()) return IsHexDigit(hex.front()) && ParseInt32(hex, 16, value);
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  return ParseInt32(text, 10, value);
}

// The byte order of UTF-16 text without a byte-order mark, told by where the zero bytes of its
// ASCII characters stand: the high byte of most characters of an INI file is zero.
std::optional<ByteOrder> Utf16OrderWithoutMark(std::string_view bytes) {
  if (bytes.size() % 2 != 0) return std::nullopt;
  size_t zerosFirst = 0;
  size_t zerosSecond = 0;
  for (size_t i = 0; i < bytes.size(); i += 2) {
    zerosFirst += bytes[i] == '\0';
    zerosSecond += bytes[i + 1] == '\0';
  }
  const size_t units = bytes.size() / 2;
  // More than half the code units must have a zero in one byte and at most half in the other.
  // Example: "a=1" in little-endian is 61 00 3D 00 31 00, three units with zeros only in the
  // second byte, so the order is little-endian.
  if (zerosSecond * 2 > units && zerosFirst * 2 <= units) return ByteOrder::LittleEndian;
  if (zerosFirst * 2 > units && zerosSecond * 2 <= units) return ByteOrder::BigEndian;
  return std::nullopt;
}

// The section a header line names: "[name]", perhaps followed by a comment.
std::optional<std::string_view> SectionName(std::string_view text) {
  const std::string_view line = Trim(text);
  if (line.empty() || line.front() != '[') return std::nullopt;
  // The last ']' closes the name, so "[a]b]" names "a]b", while "[a] x" is no header because only
  // a comment may follow the ']'.
  const size_t close = line.rfind(']');
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view after = Trim(line.substr(close + 1));
  if (!after.empty() && after.front() != CommentStart) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

struct ValueRange {
  size_t Begin;
  size_t End;
};

// Where the value stands in a "key = value" line of this key.
std::optional<ValueRange> ValueOf(std::string_view text, std::string_view key) {
  const std::string_view line = Trim(text);
  if (line.empty() || line.front() == CommentStart) return std::nullopt;
  // The offsets index the untrimmed line, so a replacement keeps the line's indentation and
  // spacing: in "  Temp = 3 " the value spans 9 to 10.
  const size_t equals = text.find('=');
  if (equals == std::string_view::npos || !SameName(Trim(text.substr(0, equals)), key)) {
    return std::nullopt;
  }
  size_t begin = equals + 1;
  size_t end = text.size();
  while (begin < end && Blank(text[begin])) ++begin;
  while (end > begin && Blank(text[end - 1])) --end;
  return ValueRange{begin, end};
}
}  // namespace

IniFile IniFile::Open(const std::filesystem::path& path) {
  const FileRead read = ReadSmallFile(path, MaxIniFileBytes);
  std::string_view bytes = read.Bytes;
  Encoding encoding = Encoding::Utf8;
  bool utf16Mark = false;
  std::optional<std::string> text{std::string(bytes)};
  for (const auto& [mark, order, code] :
       {std::tuple{Utf16LittleEndianMark, ByteOrder::LittleEndian, Encoding::Utf16LittleEndian},
        std::tuple{Utf16BigEndianMark, ByteOrder::BigEndian, Encoding::Utf16BigEndian}}) {
    if (bytes.substr(0, mark.size()) == mark) {
      encoding = code;
      utf16Mark = true;
      text = Utf16ToUtf8(bytes.substr(mark.size()), order);
    }
  }
  std::string problem = read.Problem;
  if (encoding == Encoding::Utf8 && bytes.find('\0') != std::string_view::npos) {
    // Text in UTF-8 has no zero bytes; UTF-16 of ASCII has one in every other byte.
    const std::optional<ByteOrder> order = Utf16OrderWithoutMark(bytes);
    if (order) {
      encoding = *order == ByteOrder::LittleEndian ? Encoding::Utf16LittleEndian
                                                   : Encoding::Utf16BigEndian;
      text = Utf16ToUtf8(bytes, *order);
    }
    // The text is dropped when no byte order stands out, when the conversion fails, or when the
    // converted text still holds a zero character.
    if (!order || !text || text->find('\0') != std::string::npos) {
      text.reset();
      if (problem.empty()) problem = "neither UTF-8 nor UTF-16 text";
    }
  }
  // A missing file reads as empty bytes with no problem, so it opens as an empty file; at this
  // point, only a failed conversion after a UTF-16 mark is left without text.
  if (read.Result != FileRead::Outcome::Unreadable && !text && problem.empty()) {
    problem = "not UTF-16 text despite its byte-order mark";
  }
  // A file with a problem opens empty but keeps the problem, which Update puts in its refusal.
  IniFile file = problem.empty() ? FromText(*text) : IniFile();
  file.path_ = path;
  file.encoding_ = encoding;
  file.utf16Mark_ = utf16Mark;
  file.problem_ = problem;
  return file;
}

IniFile IniFile::FromText(std::string_view text) {
  IniFile file;
  while (text.substr(0, Utf8ByteOrderMark.size()) == Utf8ByteOrderMark) {
    file.byteOrderMarks_ += Utf8ByteOrderMark;
    text.remove_prefix(Utf8ByteOrderMark.size());
  }
  // Lines before the first header go into this block, which has no entry in sections_, so FindKey
  // never finds a key there.
  file.blocks_.emplace_back();
  bool ended = false;
  while (!text.empty()) {
    const size_t end = text.find_first_of("\r\n");
    Line line{std::string(text.substr(0, end)), {}};
    if (end == std::string_view::npos) {
      text = {};
    } else {
      // CR LF is one ending, while LF CR is two, the CR ending an empty line. Example: "a", CR,
      // "b", LF, "c" gives three lines ending in CR, LF and nothing.
      const size_t length = text.substr(end, 2) == LineEnd ? 2 : 1;
      line.End = text.substr(end, length);
      text.remove_prefix(end + length);
      // New lines end as the file's first line does.
      if (!ended) file.newLineEnd_ = line.End;
      ended = true;
    }
    if (const auto name = SectionName(line.Text)) {
      file.sections_.push_back({Folded(*name), file.blocks_.size()});
      file.blocks_.emplace_back();
    }
    file.blocks_.back().Lines.push_back(std::move(line));
  }
  // The sort is stable, so same-named sections stay in file order and FindKey finds the earliest
  // key.
  std::stable_sort(
      file.sections_.begin(), file.sections_.end(),
      [](const SectionBlock& a, const SectionBlock& b) { return a.Folded < b.Folded; });
  return file;
}

// Needs sections_ sorted by Folded. When the name is absent, the span is empty and sits where the
// name would go, a position that AddSection uses.
std::span<const IniFile::SectionBlock> IniFile::BlocksOf(std::string_view folded) const {
  const auto first = std::lower_bound(
      sections_.begin(), sections_.end(), folded,
      [](const SectionBlock& entry, std::string_view name) { return entry.Folded < name; });
  auto last = first;
  while (last != sections_.end() && last->Folded == folded) ++last;
  return {first, last};
}

// Holder points into a block's line vector and stays valid only until lines are added to that
// vector.
std::optional<IniFile::KeyValue> IniFile::FindKey(std::string_view section, std::string_view key) {
  for (const SectionBlock& entry : BlocksOf(Folded(section))) {
    std::vector<Line>& lines = blocks_[entry.Block].Lines;
    // The first line is the header.
    for (size_t i = 1; i < lines.size(); ++i) {
      if (const auto value = ValueOf(lines[i].Text, key)) {
        return KeyValue{&lines[i], value->Begin, value->End};
      }
    }
  }
  return std::nullopt;
}

int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                             int32_t fallback) const {
  return FindInteger(section, key).value_or(fallback);
}

std::optional<int32_t> IniFile::FindInteger(std::string_view section, std::string_view key) const {
  const auto found = const_cast<IniFile*>(this)->FindKey(section, key);
  if (!found) return std::nullopt;
  const std::string_view text = found->Holder->Text;
  int32_t value = 0;
  if (ParseIniInteger(text.substr(found->Begin, found->End - found->Begin), &value)) return value;
  return std::nullopt;
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
  const std::string text = std::to_string(value);
  if (const auto found = FindKey(section, key)) {
    // Only the value's span changes: "Temp = 3" written with 12 becomes "Temp = 12".
    found->Holder->Text.replace(found->Begin, found->End - found->Begin, text);
    return;
  }
  // BlocksOf is asked again because AddSection inserts into sections_; the key goes into the first
  // section of that name.
  if (BlocksOf(Folded(section)).empty()) AddSection(section);
  std::vector<Line>& lines = blocks_[BlocksOf(Folded(section)).front().Block].Lines;
  size_t after = lines.size();
  while (after > 1 && Trim(lines[after - 1].Text).empty()) --after;
  // A last line without an ending gets one, or the new key would join it.
  if (lines[after - 1].End.empty()) lines[after - 1].End = newLineEnd_;
  Line added{std::string(key) + '=' + text, newLineEnd_};
  const Line* next = after < lines.size() ? &lines[after] : FirstLineAfter(section);
  if (next != nullptr) added.End = EndBefore(added.End, next->Text, next->End);
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(after), std::move(added));
}

// Needs a block of that section to exist. Blocks are in file order, so the result is the line the
// file holds right after the section.
const IniFile::Line* IniFile::FirstLineAfter(std::string_view section) const {
  for (size_t block = BlocksOf(Folded(section)).front().Block + 1; block < blocks_.size();
       ++block) {
    if (!blocks_[block].Lines.empty()) return &blocks_[block].Lines.front();
  }
  return nullptr;
}

void IniFile::AddSection(std::string_view name) {
  // The last line gets its end, and an empty line parts the new section from the text before.
  for (auto block = blocks_.rbegin(); block != blocks_.rend(); ++block) {
    if (block->Lines.empty()) continue;
    Line& last = block->Lines.back();
    if (last.End.empty()) last.End = newLineEnd_;
    // An empty line is added only when the last line has text, so sections added one after another
    // do not pile up blank lines.
    if (!Trim(last.Text).empty()) {
      // After a lone CR, an empty line's LF would be read as the CR's own.
      const bool joins = last.End == "\r" && newLineEnd_ == "\n";
      block->Lines.push_back({{}, joins ? std::string(LineEnd) : newLineEnd_});
    }
    break;
  }
  const std::string folded = Folded(name);
  const std::span<const SectionBlock> same = BlocksOf(folded);
  // The new entry goes after the same-named entries, which keeps sections_ sorted and, since the
  // new block is last in the file, in file order.
  const auto at = sections_.begin() + (same.data() - sections_.data()) +
                  static_cast<std::ptrdiff_t>(same.size());
  sections_.insert(at, {folded, blocks_.size()});
  blocks_.push_back({{{'[' + std::string(name) + ']', newLineEnd_}, {{}, newLineEnd_}}});
}

std::string IniFile::ToText() const {
  std::string text;
  if (encoding_ == Encoding::Utf8) {
    // UTF-8 output always starts with the kept marks, or with one mark when the file had none;
    // Update adds the UTF-16 marks itself.
    text = byteOrderMarks_.empty() ? std::string(Utf8ByteOrderMark) : byteOrderMarks_;
  }
  for (const Block& block : blocks_) {
    for (const Line& line : block.Lines) {
      text += line.Text;
      text += line.End;
    }
  }
  return text;
}

void IniFile::Update() const {
  if (!Readable()) {
    throw std::runtime_error("The settings file " + path_.string() + " could not be read (" +
                             problem_ + "), so it is left as it is and nothing was saved");
  }
  std::string bytes;
  if (encoding_ == Encoding::Utf8) {
    bytes = ToText();
  } else {
    const bool little = encoding_ == Encoding::Utf16LittleEndian;
    const std::optional<std::string> encoded =
        Utf8ToUtf16(ToText(), little ? ByteOrder::LittleEndian : ByteOrder::BigEndian);
    if (!encoded) {
      throw std::runtime_error("The settings file " + path_.string() + " cannot be written back");
    }
    if (utf16Mark_) bytes = little ? Utf16LittleEndianMark : Utf16BigEndianMark;
    bytes += *encoded;
  }
  // A file the next start would refuse to read would lose every choice in it.
  if (bytes.size() > MaxIniFileBytes) {
    throw std::runtime_error("The settings file " + path_.string() + " would grow past " +
                             std::to_string(MaxIniFileBytes) +
                             " bytes, more than Vaporin reads, so it is left as it is and "
                             "nothing was saved");
  }
  ReplaceFile(path_, bytes, {"the settings file", true});
}

}  // namespace vaporin
