// Printing one memo text.
#include <string>
#include <vector>

#include "platform/editor/editor.h"
#include "shared/helpwindow/help_window.h"
#include "shared/helpwindow/window_loop.h"
#include "shared/mask/keys.h"
#include "shared/records/memo_text.h"
#include "shared/records/record_operations.h"
#include "shared/tools/list_output.h"
#include "shared/tools/print_settings.h"

namespace helpwindow {

namespace {

// Counts the memo's own bytes; the margin text that PrintLines puts in front comes on top of it.
constexpr std::size_t kMaxPrintedLine = 255;
constexpr std::uint8_t kCarriageReturn = 13, kLineFeed = 10;

// The printed lines of a text: up to each CR (the LF after it dropped),
// longer lines continued on the next; no line after a final line end.
std::vector<std::string> PrintedLines(std::span<const std::uint8_t> text) {
  std::vector<std::string> lines;
  std::string line;
  bool open = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::uint8_t b = text[i];
    // A lone LF ends a line too, so "A", CR, LF, "B", LF, "C" gives the three lines A, B and C.
    if (b == kCarriageReturn || (b == kLineFeed && (i == 0 || text[i - 1] != kCarriageReturn))) {
      lines.push_back(line);
      line.clear();
      open = false;
      continue;
    }
    if (b == kLineFeed) continue;
    // The split waits for a further byte: 255 bytes and a CR stay one line without an empty one
    // after it, while 300 bytes give lines of 255 and 45.
    if (line.size() == kMaxPrintedLine) {
      lines.push_back(line);
      line.clear();
    }
    line += static_cast<char>(b);
    open = true;
  }
  if (open) lines.push_back(line);
  return lines;
}

// The stored memo's text (empty when it has none); false when the file
// does not open.
bool StoredText(std::string_view fileName, std::int32_t number, std::vector<std::uint8_t>& text) {
  records::SetMemoTextFileName(fileName);
  if (!records::OpenMemoTextFile()) return false;
  text.assign(records::kMemoRecordBuffer, 0);
  std::int16_t length = 0;
  // Every failed read, not just a missing record, ends as an empty text, and the result is still
  // true.
  if (!records::GetMemoTextRecord(records::kGetEqual, number, length, text)) length = 0;
  text.resize(static_cast<std::size_t>(length));
  records::CloseMemoTextFile();
  return true;
}

void PrintLines(tools::ListOutput& output, const std::vector<std::string>& lines, std::string_view marginText,
                std::int16_t blankLines, std::int16_t pageLength) {
  auto blanks = [&] {
    for (std::int16_t i = 0; i < blankLines; ++i) output.WriteLine();
  };
  blanks();
  // The blank lines at the top count towards the page: with a pageLength of 60 and 3 blanks, 57
  // lines fit before EndPage. Header and trailer are ordinary lines here and count as well.
  std::int16_t counter = blankLines;
  for (const std::string& line : lines) {
    output.WriteLine(std::string(marginText) + line);
    if (++counter >= pageLength) {
      tools::EndPage(output);
      blanks();
      counter = blankLines;
    }
  }
}

}  // namespace

void PrintMemo(std::string_view fileName, std::int32_t number, std::int16_t askMask,
               std::int16_t errMask, std::string& outputName, std::string_view marginText,
               std::int16_t blankLines, std::int16_t pageLength, std::string_view header,
               std::string_view trailer) {
  std::vector<std::uint8_t> text;
  // The open window's text is taken from the editor, so changes not yet saved are printed too.
  if (internal::ShowsMemo(fileName, number)) {
    std::span<const std::uint8_t> shown = platform::editor::CurrentText();
    // Any other open window, one on a text file included, refuses the print with a beep.
    // StoredText would switch the memo file name and close the memo file, which an open memo
    // window still needs for its next save.
    text.assign(shown.begin(), shown.end());
  } else if (internal::IsWindowOpen() || !StoredText(fileName, number, text)) {
    mask::Beep(0);
    return;
  }
  std::vector<std::string> lines;
  if (!header.empty()) lines.emplace_back(header);
  for (std::string& line : PrintedLines(text)) lines.push_back(std::move(line));
  if (!trailer.empty()) lines.emplace_back(trailer);

  // Saved before the output prompts can cover the screen, and given back even when no output was
  // opened. Without a successful save there is no restore, since that would take a screen saved by
  // someone else.
  const bool saved = internal::SaveScreen();
  tools::ListOutput output;
  if (tools::OpenListOutput(outputName, output, askMask, errMask) == tools::kListOutputOpen) {
    output.Write(tools::PrinterInitString());
    PrintLines(output, lines, marginText, blankLines, pageLength);
    tools::EndPage(output);
    output.Close();
  }
  if (saved) internal::RestoreScreen();
}

}  // namespace helpwindow
