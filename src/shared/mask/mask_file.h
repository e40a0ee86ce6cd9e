// The open mask file: opening with its checks, the directory of masks read
// once at opening, and the look-ups of a mask number in it.
#pragma once

#include <cstdint>
#include <string_view>

#include "shared/mask/mask_format.h"

namespace mask {

// Results of OpenMaskFile.
inline constexpr std::int16_t kMaskFileOpened = 0;
inline constexpr std::int16_t kMaskFileNoMemory = 1;
inline constexpr std::int16_t kMaskFileNotFound = 2;  // also: block 2 not numbered 2
inline constexpr std::int16_t kMaskFileNotTorvan = 3;
inline constexpr std::int16_t kMaskFileDamaged = 4;   // directory chain or entries broken

// Opens the mask file (searched in the current directory, then along PATH)
// and reads its directory. Also resets the current mask to none, KeyHook to
// PassKeyUnchanged and MaxSavedScreens to at most 20. A file whose
// directory describes masks that cannot be shown safely (mask count below
// 1, a field count outside 0..128, a window off the 80x25 screen) is
// reported as damaged.
[[nodiscard]] std::int16_t OpenMaskFile(std::string_view fileName);
// Finds fileName in the current directory or in a directory of the
// environment variable and opens it as the mask file.
bool SearchMaskFile(std::string_view fileName, const char* environmentVariable);
void CloseMaskFile();

// Makes the entry of the mask number current; false (nothing changed) when
// the number is not in the directory.
bool SelectMaskEntry(std::int16_t maskNumber);
// The kind of a mask (0 when the number is not in the directory).
std::int16_t GetMaskKind(std::int16_t maskNumber);
// The field count of the current mask.
std::int16_t GetFieldCount();
// The directory entry of the current mask (mask number 0: none yet).
const format::DirectoryEntry& CurrentMaskEntry();

// True when the display is monochrome (never on this platform).
bool MonoDisplay();

}  // namespace mask
