// The printed list of every typed record of the file: 55 records a page,
// each page closed by a rule and a form feed.
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/dos/clock.h"
#include "platform/dos/files.h"
#include "platform/dos/printer.h"
#include "programs/paramedit/edit_dialog.h"
#include "programs/paramedit/parameter_list.h"
#include "shared/mask/mask.h"
#include "shared/tools/list_output.h"
#include "shared/tools/text.h"

namespace programs::paramedit {
namespace {

namespace key = mask::key;

// Numbers of the masks that ask for the output name and report an output that cannot be used.
constexpr std::int16_t kOutputMask = 5;
constexpr std::int16_t kOutputErrorMask = 6;
// Counts the 4 heading lines and 55 records; the closing rule and the form feed come on top.
constexpr int kPageLines = 59;
constexpr char kLineEnd[] = "\r\n";
constexpr char kFormFeed = '\x0C';
constexpr char kRuleChar = '\xC4';
constexpr std::string_view kMargin = "  ";

std::string Rule() { return std::string(kMargin) + std::string(76, kRuleChar); }

// Pads on the left and never cuts: 7 in width 4 gives three blanks and "7", while 12345 keeps its
// five digits and pushes the rest of the line right.
std::string RightAligned(long value, std::size_t width) {
  std::string text = std::to_string(value);
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// Asks for the output name until Enter with a name (true, trimmed) or Esc.
bool AskOutput(std::string& name) {
  mask::ShowMask(kOutputMask);
  mask::BindStringField(1, name);
  mask::DisplayFields(1);
  for (;;) {
    std::int16_t field = 1;
    const mask::KeyCode k = mask::EditFields(field);
    if (k == key::kEsc) return false;
    // Keys other than Enter and Esc just start the editing again.
    if (k != key::kEnter) continue;
    // The name must be read before it is trimmed; one of blanks only is then empty, beeps and is
    // asked for again.
    mask::ReadFields(1);
    tools::TrimText(name);
    if (!name.empty()) return true;
    mask::Beep(0);
  }
}

// The file being edited, or one of the suite's own files: never an output.
bool IsForbiddenOutput(const std::string& name) {
  if (tools::IsRefusedOutputName(name)) return true;
  // Trims a copy, because the editor's own name stays padded for its mask field.
  std::string edited = Editor().fileName;
  tools::TrimText(edited);
  return tools::NamesSameFile(name, edited);
}

bool OpenOutput(const std::string& name, tools::ListOutput& out) {
  const bool printer = platform::dos::IsPrinterName(name);
  // The order matters: out.Open comes last, so a printer that is not ready or a forbidden name is
  // turned down before anything is opened.
  if ((printer && !tools::PrinterReady()) || IsForbiddenOutput(name) || out.Open(name) != 0) {
    mask::Beep(0);
    mask::ShowMask(kOutputErrorMask);
    return false;
  }
  return true;
}

// Writes exactly four lines, which WriteList counts as 4. A file name shorter than 24 characters
// is filled up to 24; a longer one moves the date and page number right.
void WriteHeader(tools::ListOutput& out, const std::string& date, int page) {
  const std::string& name = Editor().fileName;
  const std::size_t fill = name.size() < 24 ? 24 - name.size() : 0;
  out.WriteLine(std::string(kMargin) + "Parameter-Datei " + name + std::string(fill, ' ') + "   Stand: " +
                mask::FormatDate6(date) + "    Seite " + RightAligned(page, 2));
  out.WriteLine(Rule());
  out.WriteLine(std::string(kMargin) + " Nr." + std::string(7, ' ') + "Typ" + " " + "Beschreibung" +
                std::string(19, ' ') + "Wert" + std::string(25, ' '));
  out.WriteLine(Rule());
}

void WriteRecord(tools::ListOutput& out, const ParameterRecord& rec) {
  const TypeNameText type = ParameterTypeNameText(rec.ValueType);
  // Only 9 of the type name's 10 characters are printed.
  out.WriteLine(std::string(kMargin) + RightAligned(rec.Number, 4) + " " + std::string(type.data(), 9) + " " +
                std::string(rec.Description.data(), rec.Description.size()) + " " +
                std::string(rec.Value.data(), rec.Value.size()));
}

// Walks the editor's own open file, so the file's current record moves and is gone at the end. The
// record buffer is local, which leaves the editor's record as it was.
void WriteList(tools::ListOutput& out, const std::string& date) {
  PrmRecordFile& file = Editor().file;
  ParameterRecord rec = params::EmptyParameterRecord(0);
  if (!file.Step(kPrmFirst, rec)) {
    out.Write("Keine Eintr\x84ge gefunden ");
    out.Write(std::string(1, kFormFeed));
    out.Write(kLineEnd);
    return;
  }
  int page = 0, lines = 0;
  while (!file.AtEnd()) {
    // A heading is written only when a record is there to follow it, so a list that ends on a full
    // page gets no empty extra page.
    if (lines == 0) {
      WriteHeader(out, date, ++page);
      lines = 4;
    }
    WriteRecord(out, rec);
    ++lines;
    // After the last record blank lines fill the page, so that the rule lands at its usual place:
    // with 3 records lines is 7 and 52 blank lines follow. The failed step also leaves the file at
    // its end, which stops the outer loop.
    if (!file.Step(kPrmNext, rec))
      for (; lines < kPageLines; ++lines) out.WriteLine();
    if (lines >= kPageLines) {
      out.WriteLine(Rule());
      out.WriteLine(std::string(1, kFormFeed));
      lines = 0;
    }
  }
}

}  // namespace

// Writes two digits per part without separator or terminator: 7 March 2024 becomes "240307", and
// 9:05:30 becomes "090530".
void DateTimeTexts(std::span<char, 6> date, std::span<char, 6> time) {
  const platform::dos::DateTime now = platform::dos::CurrentDateTime();
  const auto put = [](std::span<char, 6> out, int a, int b, int c) {
    const int parts[] = {a % 100, b % 100, c % 100};
    for (std::size_t i = 0; i < 3; ++i) {
      out[2 * i] = static_cast<char>('0' + parts[i] / 10);
      out[2 * i + 1] = static_cast<char>('0' + parts[i] % 10);
    }
  };
  put(date, now.year, now.month, now.day);
  put(time, now.hour, now.minute, now.second);
}

void PrintParameterList() {
  char date[6], time[6];
  DateTimeTexts(date, time);
  std::string name = tools::kDefaultListOutputName;
  if (!AskOutput(name)) return;
  tools::ListOutput out;
  if (!OpenOutput(name, out)) return;
  // The size is passed because date has no terminating zero.
  WriteList(out, std::string(date, sizeof date));
  out.Close();
}

}  // namespace programs::paramedit
