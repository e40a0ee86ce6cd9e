// The batch file of a letter (TVKU.BAT, TVLI.BAT in the data directory):
// a POSIX shell script of three lines that changes to the document
// directory, starts the word processor on the document and changes back.
// Every word is single-quoted, so that no value from an address, a
// template or a parameter can become shell syntax.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "programs/addresses/address_kind.h"

namespace programs::addresses {

struct LetterCommand {
  std::filesystem::path documentDirectory;
  std::filesystem::path dataDirectory;
  std::string command;  // the template's, trimmed (CP437): program, a blank, its arguments
  std::filesystem::path documentPath;
  std::string telefax;  // the address's, 20 characters (CP437)
};

// The words of the command line (UTF-8), the program first. Customers fill
// "&&DATEI" (the document) and "&&FAXNR" in the arguments, a placeholder
// field staying one word whatever its value holds; suppliers add the
// document as the last word.
std::vector<std::string> LetterCommandWords(const AddressKind& kind, const LetterCommand& letter);

// The word in single quotes, each quote in it written as '\''.
std::string ShellQuoted(const std::string& word);

// The script's text.
std::string LetterBatchText(const AddressKind& kind, const LetterCommand& letter);

// Writes the script under a temporary name and renames it, so that a batch
// file is there only when it is complete; false (and none there) otherwise.
bool WriteLetterBatch(const AddressKind& kind, const LetterCommand& letter);

}  // namespace programs::addresses
