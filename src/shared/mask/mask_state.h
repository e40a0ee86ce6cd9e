// The state of the mask run time, shared by its source files only (not for
// programs: they use the functions of the public headers).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/dos/files.h"
#include "shared/mask/field_table.h"
#include "shared/mask/mask_format.h"
#include "shared/mask/profile.h"
#include "shared/mask/settings.h"

namespace mask::internal {

using ScreenCells = std::array<std::uint8_t, platform::console::kScreenBytes>;

// What PushScreen saves besides the cells, and PopScreen brings back.
struct MaskScreenState {
  FieldTableArray fields{};
  format::DirectoryEntry currentEntry{};
  AllowedCharsArray allowedChars{};
};

struct SavedScreenFrame {
  ScreenCells cells{};
  MaskScreenState mask{};
};

struct Settings {
  bool shadowOn = true;
  bool shadowOnPopups = false;
  std::uint8_t shadowChar = 0;
  std::uint8_t shadowAttr = 8;
  std::int16_t maxSavedScreens = 10;
  std::int16_t beepFrequency = 220;
  std::int16_t beepDuration = 200;
  std::string pendingKeys;
  CharSet exitKeys;
  KeyHookProc keyHook = PassKeyUnchanged;
  bool insertMode = false;
  bool fixedPointEntry = false;
  std::int16_t lastMaskError = 0;
};

struct MaskFileState {
  platform::dos::BlockFile file;
  std::int16_t maskCount = 0;
  std::vector<format::DirectoryEntry> directory;
  bool monoDisplay = false;
};

struct ModuleState {
  RunTimeProfile profile;
  // The display set-up of a build with a text-mode switch is still to run.
  bool displaySetUpPending = true;
  Settings settings;
  MaskFileState maskFile;
  MaskScreenState screen;
  std::vector<std::unique_ptr<SavedScreenFrame>> savedScreens;
  // Keys read from the keyboard but left unread for the next key read (the
  // message line waits for a key without taking it).
  std::string heldKeys;
};

ModuleState& State();

// The settings as the profile in use lets them act: the key hook (nullptr
// when the build has none), fixed-point entry and shadows.
KeyHookProc ActiveKeyHook();
bool FixedPointEntryOn();
bool ShadowsOn();

// The directory entry of a mask number (the first one in file order), or
// nullptr.
const format::DirectoryEntry* FindEntry(std::int16_t maskNumber);

// Waits for a key and leaves it for the next key read.
void WaitForKeyUnread();

// The screen cells as one array (the console's buffer).
inline std::span<std::uint8_t, platform::console::kScreenBytes> Cells() {
  return platform::console::Screen();
}

}  // namespace mask::internal
