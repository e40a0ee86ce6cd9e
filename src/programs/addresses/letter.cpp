/*
 * Turns an address and a text template into a letter and hands it over to a batch.
 * PrepareAddressLetter opens the template file, lets a template be chosen and calls WriteLetter,
 * which fills the placeholders, writes the document, then the batch, and last the values for the
 * return to the address. Success leaves by throwing LetterHandedOff, which the program's main loop
 * turns into its exit code; failure returns normally to the caller. The chosen template is
 * remembered between calls.
 */
#include "programs/addresses/letter.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/dos/files.h"
#include "programs/addresses/address_state.h"
#include "programs/addresses/letter_batch.h"
#include "shared/clock/screen_clock.h"
#include "shared/listwindow/pick_list.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/records/record_operations.h"
#include "shared/records/text_template_file.h"
#include "shared/tools/date_time.h"
#include "shared/tools/discard.h"
#include "shared/tools/list_output.h"
#include "shared/tools/numbers.h"
#include "shared/tools/output_prompt.h"
#include "shared/tools/text.h"
#include "shared/texttools/document_name.h"
#include "shared/texttools/placeholder.h"
#include "shared/texttools/sender_data.h"
#include "shared/texttools/text_lines.h"

namespace programs::addresses {

namespace fs = std::filesystem;
using records::TextTemplateRecord;

namespace {

constexpr std::int16_t kTemplatePickMask = 25;
constexpr std::int16_t kTemplateMissingMask = 15;
constexpr std::int16_t kTemplateFileTone = 100;
constexpr int kClockRow = 1;
constexpr int kClockColumn = 60;

// The template chosen last, kept for the life of the process so that the pick list can start from
// it. It is cleared once on first use and again by ResetLetter.
TextTemplateRecord& ChosenTemplate() {
  static TextTemplateRecord chosen = [] {
    TextTemplateRecord t;
    t.Clear();
    return t;
  }();
  return chosen;
}

std::string Trimmed(std::string text) {
  tools::TrimText(text);
  return text;
}

// A stored path (CP437, backslashes allowed) as a path on disk.
fs::path DiskPath(const std::string& cp437Path) { return platform::dos::NameToPath(cp437Path); }

// One template without a question when the file holds only one, else the
// pick list from the one chosen last.
bool ChooseTemplate(TextTemplateRecord& chosen) {
  // An empty file also goes to the pick list, since only a count of exactly 1 skips it. False
  // means that no letter is started.
  if (records::TextTemplateUnit().CountRecords() == 1) return records::TextTemplateUnit().GetRecord(records::kGetFirst, chosen);
  return listwindow::ShowTextTemplatePickList(kTemplatePickMask, 0, chosen);
}

// The document directory, resolved once against the data directory; none
// when it would leave its place through "..".
std::optional<fs::path> DocumentDirectory(const TextTemplateRecord& t) {
  const fs::path dir = DiskPath(Trimmed(t.Text(TextTemplateRecord::kDocumentDirectory)));
  // Checked part by part and before lexically_normal, which would fold the ".." away: "A/../B" is
  // refused, while a name such as "A..B" passes.
  for (const fs::path& part : dir)
    if (part == "..") return std::nullopt;
  return (dir.is_absolute() ? dir : fs::current_path() / dir).lexically_normal();
}

// The template's lines; none when it cannot be read.
std::optional<std::vector<std::string>> ReadTemplateLines(const TextTemplateRecord& t) {
  return texttools::ReadTextLines(Trimmed(t.Text(TextTemplateRecord::kTemplateFile)));
}

using Placeholders = std::vector<std::pair<std::string_view, std::string>>;

// The values of the address in the order they are filled in.
Placeholders AddressPlaceholders(const AddressRecord& a) {
  const AddressKind& kind = Kind();
  std::array<char, 8> today{};
  tools::CompactDateText(today);
  const std::string_view date(today.data(), today.size());
  // The blanks come out of the postcode so that one blank separates it from the town in &&ORT. The
  // result is cut to 40 characters: a postcode of 5 digits and the blank leave 34 for the town.
  std::string postcode = a.Text(AddressRecord::kPostcode);
  tools::RemoveChar(postcode, ' ');
  Placeholders values = {
      {"&&DATUM__&", mask::FormatDate8(date)},
      {"&&DATUM&", mask::FormatDate6(date.substr(2))},
      {kind.numberPlaceholder, tools::IntToText(a.Get(AddressRecord::kNumber), 6)},
      {"&&ANREDE", a.Text(AddressRecord::kSalutation)},
      {"&&NAME1", a.Text(AddressRecord::kName1)},
      {"&&NAME2", a.Text(AddressRecord::kName2)},
      {"&&STRASSE", a.Text(AddressRecord::kStreet)},
      {"&&POSTFACH", a.Text(AddressRecord::kPostBox)},
      {"&&ORT", (postcode + " " + a.Text(AddressRecord::kTown)).substr(0, 40)},
      {"&&BFANREDE", a.Text(kind.letterSalutation)},
      {"&&TELEFON", a.Text(AddressRecord::kTelephone)},
      {"&&TELEFAX", a.Text(AddressRecord::kTelefax)},
  };
  // KULINU before the telephone, LIKUNU after the telefax.
  const auto at = kind.placeholderValueLast ? values.end() : values.end() - 2;
  // The list holds twelve entries at this point, so end() - 2 is the place of &&TELEFON and the
  // new value goes in before it. An entry added behind &&TELEFAX would shift that place.
  values.emplace(at, kind.placeholderValueName, a.Text(kind.placeholderValue));
  return values;
}

// The document: every line but the ".*" comments, the placeholders filled.
std::string DocumentText(const std::vector<std::string>& lines, const Placeholders& values) {
  const texttools::SenderData sender = texttools::ReadSenderData();
  std::string text;
  for (const std::string& templateLine : lines) {
    // Only lines that begin with ".*" in the first column are dropped; with a blank in front the
    // line is kept as text.
    if (templateLine.starts_with(".*")) continue;
    texttools::PlaceholderLine line(templateLine);
    for (const auto& [name, value] : values) texttools::ReplacePlaceholder(name, value, line);
    texttools::FillSenderPlaceholders(sender, line);
    text += line.Text() + "\r\n";
  }
  return text;
}

// The new document, created only when no file of that name is there.
bool WriteNewDocument(const fs::path& path, const std::string& text) {
  // The "x" makes fopen fail when the file exists, so a document created since the name was found
  // free is not overwritten. The "b" keeps the "\r\n" line ends as they are.
  std::FILE* file = std::fopen(path.c_str(), "wbx");
  if (file == nullptr) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // fclose stands first so that the file is closed even after a short write. Its result counts
  // too, because buffered data may fail to reach the disk only then.
  return std::fclose(file) == 0 && written;
}

// The document to the name of the output field (a file or the printer).
bool WriteNamedOutput(std::string name, const std::string& text) {
  tools::ListOutput output;
  // The error mask is passed along here, which is why WriteLetter returns without ShowOutputError
  // when this fails.
  if (tools::OpenListOutput(name, output, 0, mask::kOutputErrorMask) != tools::kListOutputOpen) return false;
  output.Write(text);
  output.Close();
  return true;
}

void ShowOutputError() {
  mask::Beep(0);
  tools::internal::WaitOnErrorMask(mask::kOutputErrorMask);
}

// Everything after the template was chosen; true when the letter was
// handed off.
bool WriteLetter(const AddressRecord& address, std::string_view mode, const TextTemplateRecord& t) {
  // Each step runs only if the one before succeeded, so a failed letter leaves the restart values
  // untouched and the program stays where it is.
  const std::optional<fs::path> dir = DocumentDirectory(t);
  const texttools::DocumentName document =
      texttools::NextFreeFileName(address.Text(AddressRecord::kShortName), dir ? *dir : fs::path(), Kind().documentCommas);
  // A missing directory is caught only here, after the name search has run with an empty path;
  // from this point on dir holds a value.
  if (!dir || document.status != texttools::DocumentNameStatus::kOk) {
    ShowOutputError();
    return false;
  }
  const fs::path documentPath = *dir / platform::dos::NameToPath(document.name);
  const std::optional<std::vector<std::string>> lines = ReadTemplateLines(t);
  if (!lines) {
    mask::Beep(0);
    mask::ShowMask(kTemplateMissingMask);
    mask::GetKey();
    return false;
  }
  const std::string text = DocumentText(*lines, AddressPlaceholders(address));
  const std::string outputField = Trimmed(t.Text(TextTemplateRecord::kOutput));
  // Three cases: the special output value creates a new document under the free name, the
  // template's own file is refused, and any other value is opened as a file or printer.
  if (outputField == records::kNewDocumentOutput) {
    if (!WriteNewDocument(documentPath, text)) {
      ShowOutputError();
      return false;
    }
  } else if (tools::NamesSameFile(outputField, Trimmed(t.Text(TextTemplateRecord::kTemplateFile)))) {
    ShowOutputError();  // the letter would take its template's place
    return false;
  } else if (!WriteNamedOutput(outputField, text)) {
    return false;
  }
  const LetterCommand command{.documentDirectory = *dir,
                              .dataDirectory = fs::current_path(),
                              .command = Trimmed(t.Text(TextTemplateRecord::kCommand)),
                              .documentPath = documentPath,
                              .telefax = address.Text(AddressRecord::kTelefax)};
  if (!WriteLetterBatch(Kind(), command)) {
    ShowOutputError();
    return false;
  }
  const AddressKind& kind = Kind();
  // RestartFromLetter reads these two values at the next start, finds the address by its number
  // and uses the mode to choose between entry screen and list. A failed write is ignored, as the
  // letter itself is already done.
  tools::DiscardFlag(params::WriteParameter(params::kLetterRestartFile, kind.restartModeParameter, mode));
  tools::DiscardFlag(params::WriteParameter(params::kLetterRestartFile, kind.restartNumberParameter,
                                            address.Get(AddressRecord::kNumber)));
  return true;
}

}  // namespace

void PrepareAddressLetter(const AddressRecord& address, std::string_view mode) {
  if (!records::TextTemplateUnit().OpenFile()) {
    mask::Beep(kTemplateFileTone);
    return;
  }
  // A reference, so the choice made below is also the one remembered for the next letter.
  TextTemplateRecord& chosen = ChosenTemplate();
  if (!ChooseTemplate(chosen)) {
    records::TextTemplateUnit().CloseFile();
    return;
  }
  screenclock::StopClock();
  mask::PushScreen();
  // The result is held back until the template file is closed and the screen restored, because the
  // throw skips whatever follows it.
  const bool handedOff = WriteLetter(address, mode, chosen);
  records::TextTemplateUnit().CloseFile();
  mask::PopScreen();
  // RunUntilLetter catches this, gives back the screens still saved and returns kLetterExit. The
  // clock stays stopped on this path; it restarts only when the user goes on working in the
  // program.
  if (handedOff) throw LetterHandedOff{};
  screenclock::StartClock(kClockRow, kClockColumn);
}

void ResetLetter() { ChosenTemplate().Clear(); }

}  // namespace programs::addresses
