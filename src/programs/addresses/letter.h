// A letter to the address (Alt-T in the list and in the entry screen): a
// template chosen from QDTV.000, its text copied into a new document with
// the address filled into its placeholders, and a batch file (TVKU.BAT,
// TVLI.BAT) that opens the document in the word processor. The program
// then ends with exit code 1; the start script runs the batch file and
// starts the program again, which comes back to the address through the
// two values it left in TV.PRM.
#pragma once

#include <string_view>

#include "programs/addresses/address_kind.h"

namespace programs::addresses {

// Where a letter was started, the mode the restart finds in TV.PRM.
inline constexpr std::string_view kLetterFromEntryScreen = "EDIT";
inline constexpr std::string_view kLetterFromList = "TAB";

// Thrown when a letter has been handed off: the program's loop ends and the
// program shuts down with exit code 1.
struct LetterHandedOff {};

// Returns when no letter was handed off (no template chosen, a file that
// could not be read or written: the user has been told).
void PrepareAddressLetter(const AddressRecord& address, std::string_view mode);

// The template chosen last back to none, for a new run.
void ResetLetter();

}  // namespace programs::addresses
