/*
 * Turns a letter's command into a three-line shell script and puts that script in the current
 * directory. WriteLetterBatch asks LetterBatchText for the text, which takes its words from
 * LetterCommandWords and quotes each one with ShellQuoted. Splitting and filling work on CP437
 * text, and a word becomes UTF-8 only when it is finished. Quoting comes last, so it covers
 * whatever a placeholder brought in.
 */
#include "programs/addresses/letter_batch.h"

#include <cstdio>
#include <system_error>

#include "platform/cp437/cp437.h"
#include "shared/texttools/find_text.h"
#include "shared/texttools/placeholder.h"

namespace programs::addresses {

namespace fs = std::filesystem;
namespace cp437 = platform::cp437;

namespace {

// The placeholders of a customer's command.
constexpr std::string_view kDocumentPlaceholder = "&&DATEI";
constexpr std::string_view kFaxPlaceholder = "&&FAXNR";

// Tests only the text starting at this position, ignoring case. Near the end substr yields fewer
// characters, which then cannot match a whole name.
bool PlaceholderAt(std::string_view text, std::size_t at) {
  for (std::string_view name : {kDocumentPlaceholder, kFaxPlaceholder})
    if (texttools::FindTextNoCase(name, text.substr(at, name.size()), 1) == 1) return true;
  return false;
}

// Splits at blanks; a placeholder field ("&&DATEI" or "&&FAXNR" up to the
// next "&") stays in one word even when it holds blanks.
std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (PlaceholderAt(text, i)) {
      // The search starts behind the two leading ampersands, so it finds the closing one: "-d
      // &&DATEI   & -x" gives "-d", "&&DATEI   &" and "-x". Without a closing "&" the field takes
      // the rest of the text.
      const std::size_t close = text.find('&', i + 2);
      const std::size_t end = close == std::string_view::npos ? text.size() : close + 1;
      word.append(text.substr(i, end - i));
      i = end - 1;
    } else if (text[i] == ' ') {
      // A run of several blanks adds no empty words.
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += text[i];
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// A word in CP437 as UTF-8; control characters stay themselves (the code
// page's glyphs for them are for the screen, not for arguments).
std::string WordUtf8(std::string_view cp437Word) {
  std::string out;
  for (char c : cp437Word) {
    // Where char is signed, bytes from 0x80 up are negative and would pass as ASCII without the
    // cast.
    if (static_cast<unsigned char>(c) < 0x80)
      out += c;
    else
      cp437::AppendUtf8(out, cp437::ToUnicode(static_cast<std::uint8_t>(c)));
  }
  return out;
}

std::string WithoutTrailingBlanks(std::string word) {
  // For a word of blanks only, find_last_not_of returns npos, and npos + 1 is 0, so the whole word
  // is erased.
  word.erase(word.find_last_not_of(' ') + 1);
  return word;
}

}  // namespace

std::vector<std::string> LetterCommandWords(const AddressKind& kind, const LetterCommand& letter) {
  const std::string document = cp437::FromUtf8(letter.documentPath.string());
  std::vector<std::string> words;
  if (!kind.fillsCommandPlaceholders) {
    for (const std::string& word : SplitWords(letter.command)) words.push_back(WordUtf8(word));
    words.push_back(letter.documentPath.string());
    return words;
  }
  const std::size_t blank = letter.command.find(' ');
  words.push_back(WordUtf8(letter.command.substr(0, blank)));
  if (blank == std::string::npos) return words;
  // The arguments are split before they are filled, so blanks in the document path or the fax
  // number cannot break a word in two.
  for (std::string word : SplitWords(std::string_view(letter.command).substr(blank + 1))) {
    texttools::PlaceholderLine line(word);
    texttools::ReplacePlaceholder(kDocumentPlaceholder, document, line);
    texttools::ReplacePlaceholder(kFaxPlaceholder, letter.telefax, line);
    word = WithoutTrailingBlanks(line.Text());
    // An argument left empty after filling is dropped, not passed on as ''.
    if (!word.empty()) words.push_back(WordUtf8(word));
  }
  return words;
}

std::string ShellQuoted(const std::string& word) {
  std::string quoted = "'";
  // A shell has no escape inside single quotes, so the quoting is closed, a quote added and the
  // quoting reopened: it's becomes 'it'\''s'.
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string LetterBatchText(const AddressKind& kind, const LetterCommand& letter) {
  std::string commandLine;
  for (const std::string& word : LetterCommandWords(kind, letter))
    commandLine += (commandLine.empty() ? "" : " ") + ShellQuoted(word);
  return "cd " + ShellQuoted(letter.documentDirectory.string()) + "\n" + commandLine + "\n" + "cd " +
         ShellQuoted(letter.dataDirectory.string()) + "\n";
}

bool WriteLetterBatch(const AddressKind& kind, const LetterCommand& letter) {
  const fs::path target = fs::current_path() / std::string(kind.batchFileName);
  const fs::path temporary = fs::path(target.string() + ".tmp");
  std::error_code ec;
  // The old script goes first, so that a failure further down cannot leave an earlier letter's
  // command to be run.
  fs::remove(target, ec);
  const std::string text = LetterBatchText(kind, letter);
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  bool written = file != nullptr && std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // fclose writes out what is still buffered, so its result counts too. It stands before the && so
  // that the file is closed even after a short write.
  if (file != nullptr) written = std::fclose(file) == 0 && written;
  if (written) {
    fs::rename(temporary, target, ec);
    written = !ec;
  }
  if (!written) fs::remove(temporary, ec);
  return written;
}

}  // namespace programs::addresses
