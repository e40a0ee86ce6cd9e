// The text editor behind the help and notes window: one editor that the
// module owns, set up on a rectangle of the screen, loading a text from a
// file or from memory, running its edit loop until a command ends it, and
// saving the text back. Texts are CP437 with CR LF line ends (a file with
// LF-only lines loads too and is saved with CR LF).
//
// The edit loop draws only inside its area and reads keys straight from the
// console (ReadRawKey), so no program-wide key hook sees them. The last row
// of an area of two or more rows is the status line (line, column, insert or
// overwrite, messages and the search prompt). Commands and their keys are in
// commands.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/editor/commands.h"

namespace platform::editor {

inline constexpr std::size_t kMaxBufferSize = 65504;

// Results of the operations below (Run returns the kRun... codes instead).
inline constexpr int kOk = 0;
inline constexpr int kNoFile = 1;    // LoadFile: no such file; an empty text is started
inline constexpr int kTooLarge = 2;  // the text does not fit the buffer, or out
inline constexpr int kReadError = 3;
inline constexpr int kWriteError = 4;
inline constexpr int kNotReady = 5;  // before Init or after Release
inline constexpr int kBadArgument =
    6;  // Init: buffer size 0 or above kMaxBufferSize, area off screen

// Sets the editor up with a text buffer of bufferSize bytes and the text
// area rows top..bottom, columns left..right of the screen (0-based,
// inclusive), drawn in attribute attr. The text starts empty, insert mode on.
// A second Init releases the first.
int Init(std::size_t bufferSize, int top, int left, int bottom, int right, std::uint8_t attr);

// Loads a file; the name is looked up ignoring case, a backslash separates
// directories. kOk; kNoFile (empty text, saving creates the file); kTooLarge
// or kReadError (empty text). The file is remembered for SaveFile("").
int LoadFile(std::string_view name);

// Takes a text from memory (a memo record); kOk or kTooLarge (empty text).
int LoadText(std::span<const std::uint8_t> bytes);

// Starts an empty text.
int NewText();

// The edit loop: returns the kRun... code of the command that ended it. The
// text, cursor and marks stay for the next Run. kRunInsertToggle comes after
// the insert mode was toggled. Without Init it returns kRunLeave at once.
int Run();

// Whether the text changed since it was loaded, started or saved to a file.
bool Modified();
void ClearModified();

// Writes the text to a file (an empty name: the file last loaded) through a
// temporary file, so a failed write leaves the old file; clears Modified.
int SaveFile(std::string_view name);

// Copies the text into out; kTooLarge (length 0) when it does not fit.
// Modified stays as it is: the caller clears it once the text is stored.
int SaveText(std::span<std::uint8_t> out, std::size_t& length);

// The text as it stands.
std::span<const std::uint8_t> CurrentText();

void SetInsertMode(bool on);
bool InsertMode();

// Frees the buffer; the editor is as before Init.
void Release();
bool Ready();
// Bytes the editor holds on the heap (0 after Release).
std::size_t AllocatedBytes();

}  // namespace platform::editor
