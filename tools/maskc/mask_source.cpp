#include "tools/maskc/mask_source.h"

#include <map>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "platform/cp437/cp437.h"
#include "tools/maskc/source_lines.h"
#include "tools/maskc/source_syntax.h"

namespace maskc {
namespace fmt = mask::format;

namespace {

constexpr int kScreenRows = 25;
constexpr int kScreenColumns = 80;

using Legend = std::map<char, std::uint8_t>;
using Tokens = std::vector<std::string>;

struct Statement {
  Location where;
  Tokens tokens;
  std::string raw;  // the whole line, for quoted texts
};

// One rectangle of the attribute layer, in screen coordinates.
struct Rect {
  int top, left, bottom, right;
  std::uint8_t attr;
};

struct CharCell {
  int row, column;
  std::uint8_t ch;
};

struct MaskDraft {
  Location where;
  MaskModel model;
  Legend legend;
  bool hasWindow = false;
  bool hasScreen = false;
  std::vector<std::uint8_t> chars;                 // window cells, from the screen drawing
  std::optional<std::vector<std::uint8_t>> attrs;  // from the attribute drawing; 0 = take fill
  std::vector<bool> attrSet;
  std::uint8_t fill = 0x07;
  std::vector<Rect> rects;
  std::vector<CharCell> charCells;
  std::optional<std::pair<std::uint8_t, std::uint8_t>> fieldAttr;
  std::vector<Location> fieldWhere;
  Location prevWhere, nextWhere;

  int Width() const { return model.right - model.left + 1; }
  int Height() const { return model.bottom - model.top + 1; }
  bool Inside(int row, int column) const {
    return row >= model.top && row <= model.bottom && column >= model.left && column <= model.right;
  }
  std::size_t CellIndex(int row, int column) const {
    return static_cast<std::size_t>((row - model.top) * Width() + (column - model.left));
  }
};

Tokens Split(const std::string& text) {
  const std::string code = text.substr(0, text.find(';'));
  std::istringstream in(code);
  Tokens tokens;
  for (std::string word; in >> word;) tokens.push_back(word);
  return tokens;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::string Hex4(char32_t ch) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out = "U+";
  for (int shift = 12; shift >= 0; shift -= 4) out += kDigits[(ch >> shift) & 0x0F];
  return out;
}

class Compiler {
 public:
  explicit Compiler(const std::vector<SourceLine>& lines) : lines_(lines) {}

  bool Run(MaskFileModel& model, std::string& error) {
    const bool ok = ParseFile() && CheckLinks() && CheckNotEmpty();
    if (!ok) {
      error = error_;
      return false;
    }
    model = MaskFileModel{};
    for (MaskDraft& draft : masks_) model.masks.push_back(std::move(draft.model));
    return true;
  }

 private:
  bool Fail(const Location& where, const std::string& text) {
    error_ = Message(where, text);
    return false;
  }

  // The next line that is not blank or a comment, as a statement.
  bool NextStatement(Statement& statement) {
    while (next_ < lines_.size()) {
      const SourceLine& line = lines_[next_++];
      Tokens tokens = Split(line.text);
      if (tokens.empty()) continue;
      statement = {line.where, std::move(tokens), line.text};
      return true;
    }
    return false;
  }

  bool ParseFile() {
    Statement s;
    while (NextStatement(s)) {
      const std::string& word = s.tokens[0];
      if (word == "legend") {
        if (!ParseLegend(s, global_)) return false;
      } else if (word == "mask") {
        if (!ParseMask(s)) return false;
      } else {
        return Fail(s.where, "expected 'mask' or 'legend', found '" + word + "'");
      }
    }
    return true;
  }

  bool ParseLegend(const Statement& s, Legend& legend) {
    if (s.tokens.size() < 2) return Fail(s.where, "legend needs at least one SYMBOL=XX");
    for (std::size_t i = 1; i < s.tokens.size(); ++i) {
      const std::string& pair = s.tokens[i];
      const auto value = pair.size() == 4 && pair[1] == '=' ? ParseHexByte(pair.substr(2)) : std::nullopt;
      if (!value || !IsLegendSymbol(pair[0])) return Fail(s.where, "legend entry '" + pair + "' is not SYMBOL=XX");
      legend[pair[0]] = *value;
    }
    return true;
  }

  // An attribute value: two hex digits or one legend symbol.
  bool ParseAttr(const Statement& s, const std::string& word, const Legend& legend, std::uint8_t& attr) {
    if (auto hex = ParseHexByte(word)) {
      attr = *hex;
      return true;
    }
    if (word.size() == 1) {
      if (auto it = legend.find(word[0]); it != legend.end()) {
        attr = it->second;
        return true;
      }
      return Fail(s.where, "attribute '" + word + "' is not in the legend");
    }
    return Fail(s.where, "attribute '" + word + "' is neither two hex digits nor a legend symbol");
  }

  bool ParseNumbers(const Statement& s, std::size_t count, std::vector<int>& values) {
    if (s.tokens.size() != count + 1) {
      return Fail(s.where, "'" + s.tokens[0] + "' takes " + std::to_string(count) + " number(s)");
    }
    values.clear();
    for (std::size_t i = 1; i <= count; ++i) {
      auto n = ParseInt16(s.tokens[i]);
      if (!n) return Fail(s.where, "'" + s.tokens[i] + "' is not a number");
      values.push_back(*n);
    }
    return true;
  }

  bool ParseMask(const Statement& head) {
    MaskDraft draft;
    draft.where = head.where;
    draft.legend = global_;
    if (head.tokens.size() != 3) return Fail(head.where, "expected 'mask NUMBER KIND'");
    auto number = ParseInt16(head.tokens[1]);
    auto kind = ParseKind(head.tokens[2]);
    if (!number) return Fail(head.where, "mask number '" + head.tokens[1] + "' is not a number");
    if (!kind) return Fail(head.where, "unknown mask kind '" + head.tokens[2] + "'");
    for (const MaskDraft& other : masks_) {
      if (other.model.number == *number) {
        return Fail(head.where, "mask " + std::to_string(*number) + " is already defined at " + other.where.file + ":" +
                                    std::to_string(other.where.line));
      }
    }
    draft.model.number = *number;
    draft.model.kind = *kind;

    Statement s;
    while (NextStatement(s)) {
      if (s.tokens[0] == "end") return FinishMask(draft, s);
      if (s.tokens[0] == "mask") break;
      if (!ParseMaskStatement(draft, s)) return false;
    }
    return Fail(head.where, "mask " + std::to_string(*number) + " is not closed with 'end'");
  }

  bool ParseMaskStatement(MaskDraft& d, const Statement& s) {
    const std::string& word = s.tokens[0];
    if (word == "window") return ParseWindow(d, s);
    if (word == "prev" || word == "next") return ParseLink(d, s);
    if (word == "legend") return ParseLegend(s, d.legend);
    if (word == "fill") {
      if (s.tokens.size() != 2) return Fail(s.where, "expected 'fill ATTR'");
      return ParseAttr(s, s.tokens[1], d.legend, d.fill);
    }
    if (word == "fieldattr") {
      if (s.tokens.size() != 3) return Fail(s.where, "expected 'fieldattr NORMAL ACTIVE'");
      std::uint8_t normal = 0, active = 0;
      if (!ParseAttr(s, s.tokens[1], d.legend, normal) || !ParseAttr(s, s.tokens[2], d.legend, active)) return false;
      d.fieldAttr = {normal, active};
      return true;
    }
    if (word == "screen") return ParseScreen(d, s);
    if (word == "attrs") return ParseAttrDrawing(d, s);
    if (word == "rect") return ParseRect(d, s);
    if (word == "char") return ParseCharCell(d, s);
    if (word == "text") return ParseText(d, s);
    if (word == "field") {
      fmt::FieldDef def;
      return ParseField(d, s, def, true) && AddField(d, def, s.where, "");
    }
    if (word == "repeat") return ParseRepeat(d, s);
    return Fail(s.where, "unknown statement '" + word + "'");
  }

  bool ParseWindow(MaskDraft& d, const Statement& s) {
    std::vector<int> v;
    if (!ParseNumbers(s, 4, v)) return false;
    const int top = v[0], left = v[1], bottom = v[2], right = v[3];
    if (top < 0 || top > bottom || bottom >= kScreenRows || left < 0 || left > right || right >= kScreenColumns) {
      return Fail(s.where, "window " + std::to_string(top) + " " + std::to_string(left) + " " + std::to_string(bottom) +
                               " " + std::to_string(right) +
                               " is not on the 80x25 screen (0 <= top <= bottom <= 24, 0 <= left <= right <= 79)");
    }
    if (d.hasWindow) return Fail(s.where, "the mask has a window already");
    d.model.top = static_cast<std::int16_t>(top);
    d.model.left = static_cast<std::int16_t>(left);
    d.model.bottom = static_cast<std::int16_t>(bottom);
    d.model.right = static_cast<std::int16_t>(right);
    d.hasWindow = true;
    return true;
  }

  bool ParseLink(MaskDraft& d, const Statement& s) {
    std::vector<int> v;
    if (!ParseNumbers(s, 1, v)) return false;
    if (d.model.kind != fmt::kPageMask) return Fail(s.where, "page links belong to page masks only");
    const bool prev = s.tokens[0] == "prev";
    (prev ? d.model.previousPage : d.model.nextPage) = static_cast<std::int16_t>(v[0]);
    (prev ? d.prevWhere : d.nextWhere) = s.where;
    return true;
  }

  bool NeedWindow(const MaskDraft& d, const Statement& s) {
    return d.hasWindow || Fail(s.where, "'" + s.tokens[0] + "' needs the window first");
  }

  // Reads the framed lines |...| up to 'end' as rows of characters.
  bool ReadDrawing(const MaskDraft& d, const Statement& head, std::vector<std::u32string>& rows) {
    if (head.tokens.size() != 1) return Fail(head.where, "'" + head.tokens[0] + "' takes nothing after it");
    if (!NeedWindow(d, head)) return false;
    while (next_ < lines_.size()) {
      const SourceLine& line = lines_[next_++];
      const std::string_view text = Trim(line.text);
      const Tokens tokens = Split(line.text);
      if (text.empty() || text.front() == ';') continue;
      if (!tokens.empty() && tokens[0] == "end" && text.front() != '|') {
        if (static_cast<int>(rows.size()) != d.Height()) {
          return Fail(head.where, "the drawing has " + std::to_string(rows.size()) + " rows, the window " +
                                      std::to_string(d.Height()));
        }
        return true;
      }
      if (text.size() < 2 || text.front() != '|' || text.back() != '|') {
        return Fail(line.where, "a drawing row begins and ends with '|'");
      }
      const std::string_view inner = text.substr(1, text.size() - 2);
      std::u32string row;
      for (std::size_t pos = 0; pos < inner.size();) row += platform::cp437::DecodeUtf8(inner, pos);
      if (static_cast<int>(row.size()) != d.Width()) {
        return Fail(line.where, "the drawing row is " + std::to_string(row.size()) + " characters wide, the window " +
                                    std::to_string(d.Width()));
      }
      if (static_cast<int>(rows.size()) == d.Height()) {
        return Fail(line.where, "the drawing has more rows than the window (" + std::to_string(d.Height()) + ")");
      }
      rowWhere_.push_back(line.where);
      rows.push_back(std::move(row));
    }
    return Fail(head.where, "the drawing is not closed with 'end'");
  }

  bool ParseScreen(MaskDraft& d, const Statement& s) {
    if (d.hasScreen) return Fail(s.where, "the mask has a screen drawing already");
    std::vector<std::u32string> rows;
    rowWhere_.clear();
    if (!ReadDrawing(d, s, rows)) return false;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      for (char32_t ch : rows[r]) {
        std::uint8_t byte = 0;
        if (!CharByte(ch, rowWhere_[r], byte)) return false;
        d.chars.push_back(byte);
      }
    }
    d.hasScreen = true;
    return true;
  }

  bool ParseAttrDrawing(MaskDraft& d, const Statement& s) {
    if (d.attrs) return Fail(s.where, "the mask has an attribute drawing already");
    std::vector<std::u32string> rows;
    rowWhere_.clear();
    if (!ReadDrawing(d, s, rows)) return false;
    std::vector<std::uint8_t> attrs;
    d.attrSet.clear();
    for (std::size_t r = 0; r < rows.size(); ++r) {
      for (char32_t ch : rows[r]) {
        const bool blank = ch == U' ';
        auto it = ch < 0x80 ? d.legend.find(static_cast<char>(ch)) : d.legend.end();
        if (!blank && it == d.legend.end()) {
          std::string shown;
          platform::cp437::AppendUtf8(shown, ch);
          return Fail(rowWhere_[r], "'" + shown + "' in the attribute drawing is not in the legend");
        }
        attrs.push_back(blank ? 0 : it->second);
        d.attrSet.push_back(!blank);
      }
    }
    d.attrs = std::move(attrs);
    return true;
  }

  bool ParseRect(MaskDraft& d, const Statement& s) {
    if (!NeedWindow(d, s)) return false;
    if (s.tokens.size() != 6) return Fail(s.where, "expected 'rect TOP LEFT BOTTOM RIGHT ATTR'");
    std::vector<int> v;
    for (std::size_t i = 1; i <= 4; ++i) {
      auto n = ParseInt16(s.tokens[i]);
      if (!n) return Fail(s.where, "'" + s.tokens[i] + "' is not a number");
      v.push_back(*n);
    }
    Rect rect{v[0], v[1], v[2], v[3], 0};
    if (rect.top > rect.bottom || rect.left > rect.right || !d.Inside(rect.top, rect.left) ||
        !d.Inside(rect.bottom, rect.right)) {
      return Fail(s.where, "the rectangle does not lie inside the window");
    }
    if (!ParseAttr(s, s.tokens[5], d.legend, rect.attr)) return false;
    d.rects.push_back(rect);
    return true;
  }

  bool ParseCharCell(MaskDraft& d, const Statement& s) {
    if (!NeedWindow(d, s)) return false;
    if (s.tokens.size() != 4) return Fail(s.where, "expected 'char ROW COL XX'");
    auto row = ParseInt16(s.tokens[1]);
    auto column = ParseInt16(s.tokens[2]);
    auto byte = ParseHexByte(s.tokens[3]);
    if (!row || !column || !byte) return Fail(s.where, "expected 'char ROW COL XX'");
    if (!d.Inside(*row, *column)) return Fail(s.where, "the cell does not lie inside the window");
    d.charCells.push_back({*row, *column, *byte});
    return true;
  }

  // text ROW COL "..." writes the characters of the quoted text over the
  // drawing from that cell on, within one row of the window.
  bool ParseText(MaskDraft& d, const Statement& s) {
    if (!NeedWindow(d, s)) return false;
    const std::size_t open = s.raw.find('"');
    const std::size_t close = s.raw.rfind('"');
    const Tokens head = Split(s.raw.substr(0, open == std::string::npos ? 0 : open));
    auto row = head.size() == 3 ? ParseInt16(head[1]) : std::nullopt;
    auto column = head.size() == 3 ? ParseInt16(head[2]) : std::nullopt;
    if (open == std::string::npos || close == open || !row || !column ||
        !Trim(std::string_view(s.raw).substr(close + 1)).empty()) {
      return Fail(s.where, "expected 'text ROW COL \"...\"'");
    }
    const std::string_view text = std::string_view(s.raw).substr(open + 1, close - open - 1);
    int at = *column;
    for (std::size_t pos = 0; pos < text.size(); ++at) {
      const char32_t ch = platform::cp437::DecodeUtf8(text, pos);
      if (!d.Inside(*row, at)) return Fail(s.where, "the text does not fit into its row of the window");
      std::uint8_t byte = 0;
      if (!CharByte(ch, s.where, byte)) return false;
      d.charCells.push_back({*row, at, byte});
    }
    return true;
  }

  // The code page byte of a drawn character; controls and characters outside
  // the code page are refused.
  bool CharByte(char32_t ch, const Location& where, std::uint8_t& byte) {
    if (ch < 0x20 || ch == 0x7F) return Fail(where, "a control character in the drawing; use 'char'");
    byte = platform::cp437::FromUnicode(ch, 0);
    if (byte == 0) return Fail(where, "the character " + Hex4(ch) + " is not in code page 437");
    return true;
  }

  // A placeholder: a run of '#' in one row of the screen drawing, with the
  // '.' and ':' between them ("##.##.##" is one placeholder).
  struct Placeholder {
    int row, column, length;
  };

  static std::vector<Placeholder> Placeholders(const MaskDraft& d) {
    std::vector<Placeholder> found;
    const auto at = [&d](int row, int x) { return d.chars[static_cast<std::size_t>(row * d.Width() + x)]; };
    for (int row = 0; row < d.Height(); ++row) {
      for (int x = 0; x < d.Width();) {
        if (at(row, x) != '#') {
          ++x;
          continue;
        }
        int end = x + 1;
        while (end < d.Width() && (at(row, end) == '#' || ((at(row, end) == '.' || at(row, end) == ':') &&
                                                           end + 1 < d.Width() && at(row, end + 1) == '#'))) {
          ++end;
        }
        found.push_back({d.model.top + row, d.model.left + x, end - x});
        x = end;
      }
    }
    return found;
  }

  // "on K": the field takes the place and length of the K-th placeholder.
  bool PlaceOn(const MaskDraft& d, const Statement& s, int k, bool hasLen, fmt::FieldDef& def) {
    if (!d.hasScreen) return Fail(s.where, "'on' needs the screen drawing first");
    const std::vector<Placeholder> found = Placeholders(d);
    if (k < 1 || k > static_cast<int>(found.size())) {
      return Fail(s.where, "there is no placeholder " + std::to_string(k) + " (the drawing has " +
                               std::to_string(found.size()) + ")");
    }
    const Placeholder& p = found[static_cast<std::size_t>(k - 1)];
    if (hasLen && def.length != p.length) {
      return Fail(s.where, "placeholder " + std::to_string(k) + " is " + std::to_string(p.length) +
                               " cells long, not " + std::to_string(def.length));
    }
    def.row = static_cast<std::int16_t>(p.row);
    def.column = static_cast<std::int16_t>(p.column);
    def.length = static_cast<std::int16_t>(p.length);
    return true;
  }

  bool ParseField(MaskDraft& d, const Statement& s, fmt::FieldDef& def, bool allowOn) {
    if (s.tokens.size() < 2 || !ParseInt16(s.tokens[1])) return Fail(s.where, "expected 'field NUMBER ...'");
    def = fmt::FieldDef{};
    def.number = *ParseInt16(s.tokens[1]);
    bool hasRow = false, hasCol = false, hasLen = false, hasType = false, hasAttr = false;
    std::optional<int> on;
    const Tokens& t = s.tokens;
    for (std::size_t i = 2; i < t.size(); i += 2) {
      const std::string& key = t[i];
      if (i + 1 >= t.size()) return Fail(s.where, "'" + key + "' needs a value");
      const std::string& value = t[i + 1];
      if (key == "row" || key == "col" || key == "len" || key == "dec" || key == "on") {
        auto n = ParseInt16(value);
        if (!n) return Fail(s.where, "'" + value + "' is not a number");
        if (key == "on" && !allowOn) return Fail(s.where, "a field in a repeat cannot be placed with 'on'");
        if (key == "on") on = *n;
        if (key == "row") def.row = *n, hasRow = true;
        if (key == "col") def.column = *n, hasCol = true;
        if (key == "len") def.length = *n, hasLen = true;
        if (key == "dec") def.decimals = *n;
      } else if (key == "type") {
        auto type = ParseFieldType(value);
        if (!type) return Fail(s.where, "unknown field type '" + value + "'");
        def.type = *type;
        hasType = true;
      } else if (key == "attr") {
        if (i + 2 >= t.size()) return Fail(s.where, "'attr' needs NORMAL and ACTIVE");
        if (!ParseAttr(s, value, d.legend, def.normalAttr) || !ParseAttr(s, t[i + 2], d.legend, def.activeAttr)) {
          return false;
        }
        hasAttr = true;
        ++i;
      } else if (key == "flags") {
        auto flags = ParseFlags(value);
        if (!flags) return Fail(s.where, "unknown flags '" + value + "'");
        def.flags = *flags;
      } else {
        return Fail(s.where, "unknown field word '" + key + "'");
      }
    }
    if (on) {
      if (hasRow || hasCol) return Fail(s.where, "a field placed with 'on' takes no row and col");
      if (!PlaceOn(d, s, *on, hasLen, def)) return false;
      hasRow = hasCol = hasLen = true;
    }
    if (!hasRow || !hasCol || !hasLen || !hasType) return Fail(s.where, "a field needs row, col, len and type");
    if (!hasAttr) {
      if (!d.fieldAttr) return Fail(s.where, "the field has no attr and the mask no fieldattr");
      def.normalAttr = d.fieldAttr->first;
      def.activeAttr = d.fieldAttr->second;
    }
    return true;
  }

  // Checks a field against the screen, its type and its place in the mask.
  bool AddField(MaskDraft& d, const fmt::FieldDef& f, const Location& where, const std::string& note) {
    const std::string name = "field " + std::to_string(f.number) + note;
    const int expected = static_cast<int>(d.model.fields.size()) + 1;
    if (expected > fmt::kMaxFields) {
      return Fail(where,
                  "more than " + std::to_string(fmt::kMaxFields) + " fields in mask " + std::to_string(d.model.number));
    }
    if (f.number != expected) {
      return Fail(where,
                  name + " is out of order: fields are numbered 1, 2, ... (expected " + std::to_string(expected) + ")");
    }
    if (f.row < 0 || f.row >= kScreenRows)
      return Fail(where, name + ": row " + std::to_string(f.row) + " is off the screen");
    if (f.column < 0 || f.column >= kScreenColumns) {
      return Fail(where, name + ": column " + std::to_string(f.column) + " is off the screen");
    }
    if (f.length < 1) return Fail(where, name + ": length must be at least 1");
    if (f.column + f.length - 1 >= kScreenColumns) {
      return Fail(where, name + " runs past column 79 (column " + std::to_string(f.column) + ", length " +
                             std::to_string(f.length) + ")");
    }
    if (const int shown = ShownLength(f.type); shown != 0 && f.length != shown) {
      return Fail(where, name + ": type " + FieldTypeWord(f.type) + " is shown in " + std::to_string(shown) +
                             " cells, not " + std::to_string(f.length));
    }
    if (IsRealType(f.type) ? (f.decimals < 0 || (f.decimals > 0 && f.decimals > f.length - 2)) : f.decimals != 0) {
      return Fail(where, name + ": " + std::to_string(f.decimals) + " decimals do not fit type " +
                             FieldTypeWord(f.type) + " with length " + std::to_string(f.length));
    }
    d.model.fields.push_back(f);
    d.fieldWhere.push_back(where);
    return true;
  }

  bool ParseRepeat(MaskDraft& d, const Statement& head) {
    const Tokens& t = head.tokens;
    int count = 0, step = 1;
    const bool shapeOk = (t.size() == 2) || (t.size() == 4 && t[2] == "step");
    if (shapeOk) {
      count = ParseInt16(t[1]).value_or(0);
      if (t.size() == 4) step = ParseInt16(t[3]).value_or(-1000);
    }
    if (count < 1 || step == -1000) return Fail(head.where, "expected 'repeat COUNT [step ROWS]' with COUNT >= 1");

    std::vector<std::pair<fmt::FieldDef, Location>> body;
    Statement s;
    while (NextStatement(s)) {
      if (s.tokens[0] == "end") {
        if (body.empty()) return Fail(head.where, "the repeat holds no field");
        return ExpandRepeat(d, body, count, step);
      }
      if (s.tokens[0] != "field") return Fail(s.where, "a repeat holds only field lines");
      fmt::FieldDef def;
      if (!ParseField(d, s, def, false)) return false;
      body.emplace_back(def, s.where);
    }
    return Fail(head.where, "the repeat is not closed with 'end'");
  }

  bool ExpandRepeat(MaskDraft& d, const std::vector<std::pair<fmt::FieldDef, Location>>& body, int count, int step) {
    const int perRound = static_cast<int>(body.size());
    for (int round = 0; round < count; ++round) {
      for (const auto& [def, where] : body) {
        fmt::FieldDef f = def;
        f.number = static_cast<std::int16_t>(def.number + round * perRound);
        f.row = static_cast<std::int16_t>(def.row + round * step);
        const std::string note = round == 0 ? "" : " (repeat " + std::to_string(round + 1) + ")";
        if (!AddField(d, f, where, note)) return false;
      }
    }
    return true;
  }

  bool FinishMask(MaskDraft& d, const Statement& end) {
    if (end.tokens.size() != 1) return Fail(end.where, "'end' takes nothing after it");
    if (!d.hasWindow) return Fail(d.where, "mask " + std::to_string(d.model.number) + " has no window");
    if (!d.hasScreen && (d.attrs || !d.rects.empty() || !d.charCells.empty())) {
      return Fail(d.where, "attributes or cells are given, but the mask has no screen drawing");
    }
    if (d.hasScreen) BuildCells(d);
    if (!CheckPlaceholders(d)) return false;
    masks_.push_back(std::move(d));
    return true;
  }

  static void BuildCells(MaskDraft& d) {
    const std::size_t count = d.chars.size();
    d.model.cells.assign(count, Cell{' ', d.fill});
    for (std::size_t i = 0; i < count; ++i) {
      d.model.cells[i].ch = d.chars[i];
      if (d.attrs && d.attrSet[i]) d.model.cells[i].attr = (*d.attrs)[i];
    }
    for (const Rect& r : d.rects) {
      for (int row = r.top; row <= r.bottom; ++row) {
        for (int column = r.left; column <= r.right; ++column) d.model.cells[d.CellIndex(row, column)].attr = r.attr;
      }
    }
    for (const CharCell& c : d.charCells) d.model.cells[d.CellIndex(c.row, c.column)].ch = c.ch;
  }

  // Only entry masks blank the '#' placeholders in their fields when shown.
  bool CheckPlaceholders(const MaskDraft& d) {
    if (d.model.kind == fmt::kEntryMask || d.model.cells.empty()) return true;
    for (std::size_t j = 0; j < d.model.fields.size(); ++j) {
      const fmt::FieldDef& f = d.model.fields[j];
      for (int column = f.column; column < f.column + f.length; ++column) {
        if (d.Inside(f.row, column) && d.model.cells[d.CellIndex(f.row, column)].ch == '#') {
          return Fail(d.fieldWhere[j], "'#' left in the cells of field " + std::to_string(f.number) +
                                           ", but only entry masks blank them");
        }
      }
    }
    return true;
  }

  const MaskDraft* Find(std::int16_t number) const {
    for (const MaskDraft& m : masks_) {
      if (m.model.number == number) return &m;
    }
    return nullptr;
  }

  bool CheckLink(std::int16_t target, const Location& where) {
    if (target <= 0) return true;
    const MaskDraft* m = Find(target);
    if (m == nullptr) return Fail(where, "page link to mask " + std::to_string(target) + ", which is not in the file");
    if (m->model.kind != fmt::kPageMask) {
      return Fail(where, "page link to mask " + std::to_string(target) + ", which is not a page mask");
    }
    return true;
  }

  bool CheckLinks() {
    for (const MaskDraft& m : masks_) {
      if (!CheckLink(m.model.previousPage, m.prevWhere) || !CheckLink(m.model.nextPage, m.nextWhere)) return false;
    }
    return true;
  }

  bool CheckNotEmpty() {
    if (!masks_.empty()) return true;
    return Fail(lines_.empty() ? Location{} : Location{lines_.front().where.file, 1}, "the source defines no mask");
  }

  const std::vector<SourceLine>& lines_;
  std::size_t next_ = 0;
  std::string error_;
  Legend global_;
  std::vector<MaskDraft> masks_;
  std::vector<Location> rowWhere_;  // lines of the drawing being read
};

bool Compile(const std::vector<SourceLine>& lines, MaskFileModel& model, std::string& error) {
  Compiler compiler(lines);
  return compiler.Run(model, error);
}

}  // namespace

bool CompileMaskSource(const std::string& path, MaskFileModel& model, std::string& error) {
  std::vector<SourceLine> lines;
  if (!ReadSourceLines(path, lines, error)) return false;
  if (lines.empty()) {
    error = path + ":1: the source defines no mask";
    return false;
  }
  return Compile(lines, model, error);
}

bool CompileMaskText(const std::string& name, const std::string& text, MaskFileModel& model, std::string& error) {
  std::vector<SourceLine> lines;
  if (!ReadSourceText(name, text, lines, error)) return false;
  if (lines.empty()) {
    error = name + ":1: the source defines no mask";
    return false;
  }
  return Compile(lines, model, error);
}

}  // namespace maskc
