/*
 * Turns the command line into a mask number and a file name, opens that mask file, draws the one
 * mask and closes the file again, with the picture left standing. ParseMaskShowArguments touches
 * neither console nor mask state, so it can be called by itself. RunMaskShow resets the mask
 * module before anything else and returns 0 on every path; a failure shows only as a text on the
 * console.
 */
#include "programs/display/mask_show.h"

#include <charconv>

#include "platform/cp437/cp437.h"
#include "shared/tools/console_text.h"
#include "shared/mask/mask.h"

namespace programs::display {
namespace {

constexpr char kLineEnd[] = "\r\n";
constexpr std::int16_t kLastRow = 24;

// The value of a whole number parameter (optional sign, digits, in the
// int16 range), or nothing.
bool ReadWholeNumber(const std::string& text, std::int16_t& value) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // from_chars accepts a minus but no plus, so one plus is skipped here; a lone "+" is then empty
  // and fails.
  if (first != last && *first == '+') ++first;
  if (first == last) return false;
  const auto [end, error] = std::from_chars(first, last, value);
  // Reading must reach the end of the text: "12a" stops at the "a" and fails, and "40000" fails as
  // out of range for int16.
  return error == std::errc() && end == last;
}

bool IsFileParameter(const std::string& arg) {
  return arg.size() >= 2 && (arg[0] == 'M' || arg[0] == 'm') && arg[1] == ':';
}

std::int16_t FindMaskNumber(const std::vector<std::string>& args) {
  std::int16_t value = 0;
  for (const std::string& arg : args)
    if (ReadWholeNumber(arg, value) && value > 0) return value;
  // Reached when no parameter is above 0. A last parameter of "-3" therefore comes back as -3,
  // while "M:DEMO" gives 0.
  if (args.empty() || !ReadWholeNumber(args.back(), value)) return 0;
  return value;
}

std::string FindFileName(const std::vector<std::string>& args) {
  std::string name = "MSKSHW.MSK";
  // The loop runs on after a match, so a later "M:" parameter replaces an earlier one.
  for (const std::string& arg : args)
    if (IsFileParameter(arg)) name = arg.substr(2);
  if (name.find('.') == std::string::npos) name += ".MSK";
  // Only the letters a to z change; the bytes of other UTF-8 characters stay as typed.
  for (char& ch : name)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return name;
}

void WriteLine(const std::string& text) { tools::WriteConsoleText(text + kLineEnd); }

void WriteUsage() {
  tools::WriteConsoleText(kLineEnd);
  WriteLine("Parameter fehlen");
  tools::WriteConsoleText(kLineEnd);
  WriteLine("<Maskennummer>");
  WriteLine("[M:Maskendatei]");
  tools::WriteConsoleText(kLineEnd);
}

// The text for a result of OpenMaskFile other than 0 (the name as typed,
// in the screen's code page).
std::string OpenFailureText(std::int16_t result, const std::string& typedName) {
  const std::string name = platform::cp437::FromUtf8(typedName);
  switch (result) {
    case mask::kMaskFileNoMemory: return "ungen\x81gend HSP-Reserven";
    case mask::kMaskFileNotFound: return "Datei " + name + " nicht gefunden";
    case mask::kMaskFileNotTorvan: return name + " ist keine TORVAN-Datei";
    default: return "Maskendatei " + name + " fehlerhaft";
  }
}

}  // namespace

MaskShowRequest ParseMaskShowArguments(const std::vector<std::string>& args) {
  return MaskShowRequest{FindMaskNumber(args), FindFileName(args)};
}

int RunMaskShow(const std::vector<std::string>& args) {
  mask::ResetMaskModule();
  if (args.empty()) {
    mask::Beep(0);
    WriteUsage();
    return 0;
  }
  const MaskShowRequest request = ParseMaskShowArguments(args);
  mask::MaxSavedScreens() = 1;
  const std::int16_t opened = mask::OpenMaskFile(request.fileName);
  if (opened != mask::kMaskFileOpened) {
    WriteLine(OpenFailureText(opened, request.fileName));
    return 0;
  }
  mask::ShowMask(request.maskNumber);
  // ShowMask's outcome is read from the module's error value, so this test has to come straight
  // after it.
  if (mask::LastMaskError() > 0) {
    mask::Beep(0);
    tools::WriteConsoleText("\nVerlangte Maske nicht gefunden!\n\r\n");
  } else {
    // The shell's prompt goes to the bottom row, not over the mask's top.
    mask::GotoRowCol(kLastRow, 0);
  }
  mask::SetNormalCursor();
  mask::CloseMaskFile();
  return 0;
}

}  // namespace programs::display
