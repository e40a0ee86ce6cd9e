#include "shared/mask/message_line.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/console/console.h"
#include "shared/mask/keys.h"
#include "shared/mask/mask_state.h"
#include "shared/mask/screen.h"

namespace mask {
namespace console = platform::console;

namespace {

constexpr std::uint8_t kAttributeEscape = 0xFF;
constexpr int kLastColumn = console::kColumns - 1;
constexpr std::int16_t kErrorRow = 24;
constexpr std::uint8_t kErrorAttribute = 0x8F;

struct Mark {
  char kind = 0;  // '#', '$', '@' or 0 for none
  std::int16_t column = 0;
};

// Calls f(byte, column) for every byte of the text that takes a cell.
template <typename F>
void ForEachShownByte(std::string_view text, int column, F f) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (static_cast<std::uint8_t>(text[i]) == kAttributeEscape) {
      ++i;
      continue;
    }
    f(text[i], column++);
  }
}

// The text without the characters that would fall past column 79.
std::string CutAtRowEnd(std::string_view text, int column) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (static_cast<std::uint8_t>(text[i]) == kAttributeEscape) {
      out += text.substr(i, 2);
      ++i;
      continue;
    }
    if (column > kLastColumn) break;
    out += text[i];
    ++column;
  }
  return out;
}

Mark FindMark(std::string_view text, int column) {
  Mark mark;
  ForEachShownByte(text, column, [&](char ch, int col) {
    if (ch == '#' || ch == '$' || ch == '@') mark = {ch, static_cast<std::int16_t>(col)};
  });
  if (mark.column == 0) mark.kind = 0;
  return mark;
}

// The row a message line stands on, kept to be put back by Restore.
class KeptRow {
 public:
  explicit KeptRow(std::int16_t row) : start_(static_cast<std::ptrdiff_t>(row) * console::kColumns * 2) {
    std::copy_n(internal::Cells().begin() + start_, saved_.size(), saved_.begin());
  }
  void Restore() const { std::copy(saved_.begin(), saved_.end(), internal::Cells().begin() + start_); }

 private:
  std::ptrdiff_t start_;
  std::array<std::uint8_t, console::kColumns * 2> saved_{};
};

// What follows the shown line: "@" leaves it standing and returns at once,
// "#" and "$" ask for the answer, no mark waits for a key (left unread);
// then the row is put back.
template <typename Ask>
std::uint8_t AnswerLine(const KeptRow& kept, const Mark& mark, std::uint8_t defaultAnswer, Ask ask) {
  FlushKeyboard();
  std::uint8_t answer = defaultAnswer;
  switch (mark.kind) {
    case '@':
      return defaultAnswer;
    case '#':
    case '$':
      answer = ask();
      break;
    default:
      internal::WaitForKeyUnread();
      break;
  }
  kept.Restore();
  return answer;
}

// The answer cell of a mark while the answer is asked: the cursor stands
// on it until GiveBackCursor puts it back where it was.
class AnswerCell {
 public:
  AnswerCell(std::int16_t row, std::int16_t column) {
    GetRowCol(savedRow_, savedColumn_);
    GotoRowCol(row, column);
    SetNormalCursor();
    at_ = static_cast<std::size_t>(row * console::kColumns + column) * 2;
  }
  std::uint8_t Get() const { return internal::Cells()[at_]; }
  void Set(std::uint8_t ch) const { internal::Cells()[at_] = ch; }
  void GiveBackCursor() const { GotoRowCol(savedRow_, savedColumn_); }

 private:
  std::int16_t savedRow_ = 0;
  std::int16_t savedColumn_ = 0;
  std::size_t at_ = 0;
};

// The "#" and "$" marks: the answer shown in the mark's cell, changed by the
// keys of the set, until Enter confirms it ("$": a key of the set at once).
std::uint8_t AskAtMark(std::int16_t row, const Mark& mark, std::uint8_t answer, const CharSet& keys) {
  AnswerCell cell(row, mark.column);
  for (;;) {
    cell.Set(answer);
    const std::uint8_t key = UpCaseChar(ReadRawKey());
    const bool inSet = keys.test(key);
    if (inSet) answer = key;
    FlushKeyboard();
    if ((mark.kind == '$' && inSet) || (key == key::kEnter && keys.test(answer))) break;
  }
  cell.GiveBackCursor();
  return answer;
}

// The message line of a build with plainMessageLine: the text written cell
// by cell, the answer in a "#" or "$" cell and a blank in an "@" cell; any
// key read goes into the answer cell in upper case, Enter takes the cell's
// character as the answer, "#" waits for Enter or Esc, "$" for one key.
std::uint8_t AskPlainly(std::int16_t row, const Mark& mark, std::uint8_t answer) {
  AnswerCell cell(row, mark.column);
  for (;;) {
    std::uint8_t key = ReadRawKey();
    if (key == 0) {
      key = MapExtendedKey(ReadRawKey());
    } else {
      key = UpCaseChar(key);
    }
    FlushKeyboard();
    if (key == key::kEnter) {
      answer = cell.Get();
      break;
    }
    cell.Set(key);
    answer = key;
    if (mark.kind == '$' || key == key::kEsc) break;
  }
  cell.GiveBackCursor();
  return answer;
}

std::uint8_t ShowPlainMessageLine(std::int16_t row, std::int16_t column, std::uint8_t attribute,
                                  std::uint8_t defaultAnswer, std::string_view text) {
  if (column + static_cast<int>(text.size()) - 1 > kLastColumn) {
    ShowMaskError(1);
    text = text.substr(0, static_cast<std::size_t>(std::max(0, kLastColumn - column + 1)));
  }
  auto cells = internal::Cells();
  const auto rowStart = static_cast<std::size_t>(row) * console::kColumns * 2;
  const KeptRow kept(row);
  Mark mark;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto at = rowStart + (static_cast<std::size_t>(column) + i) * 2;
    const char ch = text[i];
    if (ch == '#' || ch == '$' || ch == '@') mark = {ch, static_cast<std::int16_t>(column + static_cast<int>(i))};
    cells[at] = static_cast<std::uint8_t>(ch == '@' ? ' ' : (ch == '#' || ch == '$') ? static_cast<char>(defaultAnswer) : ch);
    cells[at + 1] = attribute;
  }
  if (mark.column == 0) mark.kind = 0;
  return AnswerLine(kept, mark, defaultAnswer, [&] { return AskPlainly(row, mark, defaultAnswer); });
}

}  // namespace

std::uint8_t ShowMessageLine(std::int16_t row, std::int16_t column, std::uint8_t attribute,
                             std::uint8_t defaultAnswer, const CharSet& answerKeys,
                             std::string_view text) {
  GotoRowCol(0, 0);
  if (text.empty() || row < 0 || row >= console::kRows || column < 0) return defaultAnswer;
  if (internal::State().profile.plainMessageLine)
    return ShowPlainMessageLine(row, column, attribute, defaultAnswer, text);
  std::string shown(text);
  if (column + static_cast<int>(text.size()) - 1 > kLastColumn) {
    ShowMaskError(1);
    shown = CutAtRowEnd(text, column);
  }
  const KeptRow kept(row);
  WriteText(row, column, attribute, shown);
  const Mark mark = FindMark(shown, column);
  return AnswerLine(kept, mark, defaultAnswer, [&] { return AskAtMark(row, mark, defaultAnswer, answerKeys); });
}

void ShowMaskError(std::int16_t code) {
  const std::string text = "TM000" + std::to_string(code) + "@";
  ShowMessageLine(kErrorRow, 0, kErrorAttribute, ' ', CharSet{}, text);
  internal::State().settings.lastMaskError = code;
}

}  // namespace mask
