// The help and notes window: a framed editor window over the current
// screen for the help text QDHB.TXT (Alt-H in every working program), for
// text files such as the invoicing forms, and for the memo text of one
// customer or supplier. The window asks the save and discard questions,
// starts the editor-command help TXSHOW and switches insert mode, which it
// shares with the field editors of the mask run time.
//
// Windows are given by their frame: rows top..top+height-1, columns
// left..left+width-1 (0-based); the text is edited inside the frame and the
// questions appear on its bottom row. One window is open at a time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shared/mask/mask_types.h"

namespace helpwindow {

// Results of EditTextFile and EditMemo besides the editor's own init and
// load errors (2 and above, see platform/editor/editor.h).
inline constexpr std::int16_t kWindowDone = 0;
inline constexpr std::int16_t kWindowBusy = -1;        // a window is open already; none opened
inline constexpr std::int16_t kMemoFileNotOpened = -2;  // the memo file does not open
inline constexpr std::int16_t kMemoNotRead = -3;        // reading the memo failed (status box shown)

inline constexpr char kHelpTextFile[] = "QDHB.TXT";

// Edits a text file. A file that does not exist starts empty and is created
// when saved. The help text is never saved from here: its changes are
// dropped and nothing is asked.
std::int16_t EditTextFile(std::string_view fileName, std::int16_t top, std::int16_t left,
                          std::int16_t height, std::int16_t width);

// The programs' KeyHook: Alt-H shows the help text in rows 2-23, columns
// 1-78 over a saved screen and gives the screen back as it was; the key
// itself passes on unchanged, as does every other key. Inside an open
// window (a question or list prompt of the memo window) it does nothing.
void HelpHotKey(mask::KeyCode& key);

// Edits the memo of an address number in the memo file fileName
// (QDTXKU.000 or QDTXLI.000): the stored text, or an empty one; saving
// inserts the record the first time and rewrites it afterwards. F5 prints
// it, offering outputName (the program's list output name), which keeps
// the name the user chose. Insert mode is as before afterwards.
std::int16_t EditMemo(std::string_view fileName, std::int32_t number, std::int16_t top,
                      std::int16_t left, std::int16_t height, std::int16_t width, std::string& outputName);

// Prints one memo: the text of the open window when it shows this memo,
// else the stored one (nothing when no window is open on another memo).
// Each text line behind marginText, blankLines empty lines at the top of
// every page, EndPage after pageLength lines; a non-empty header is the
// first line and a non-empty trailer the last one. The output is asked for
// with askMask and errMask (see tools::OpenListOutput); outputName keeps
// the name the user typed.
void PrintMemo(std::string_view fileName, std::int32_t number, std::int16_t askMask,
               std::int16_t errMask, std::string& outputName, std::string_view marginText,
               std::int16_t blankLines, std::int16_t pageLength, std::string_view header,
               std::string_view trailer);

// Deletes the memo of number, if there is one; true when one was deleted.
// Refused while a window is open.
bool DeleteMemo(std::string_view fileName, std::int32_t number);

// Memo windows print with this page length (and the standard output masks).
inline constexpr std::int16_t kMemoPageLength = 60;

bool WindowOpen();

// Back to the start state: no window, editor released.
void ResetHelpWindowModule();

}  // namespace helpwindow
