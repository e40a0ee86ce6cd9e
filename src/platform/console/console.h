// The text screen and keyboard of the suite: an 80x25 array of (character,
// attribute) cells that the programs write directly, a cursor with a shape,
// the speaker tone, and a keyboard that delivers what the PC keyboard
// service delivered (a CP437 byte, or 0 followed by a scan code).
//
// Two back ends present it: the terminal (raw mode, libtermkey) and a
// headless one for tests (scripted keys, screen read back). Exactly one is
// active; UseTerminal / UseHeadless choose it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::console {

inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;
inline constexpr std::size_t kScreenBytes = kRows * kColumns * 2;  // 4000

// The screen cells, row after row, each cell a CP437 character then its
// attribute (bits 0-3 foreground, 4-6 background, 7 blink). Writing here is
// what writing video memory was: nothing shows until the next Present().
std::span<std::uint8_t, kScreenBytes> Screen();

// The platform's clear-screen: blanks in attribute 07h, cursor to 0,0.
void ClearScreen();

// Cursor position (0-based) and shape. The shape is kept as the start and
// end scan lines of the PC cursor: bit 5 of the start line hides it, a start
// line of 5 or less shows a block (insert), otherwise an underline.
void SetCursorPosition(int row, int column);
void GetCursorPosition(int& row, int& column);
void SetCursorShape(std::uint8_t startLine, std::uint8_t endLine);
void GetCursorShape(std::uint8_t& startLine, std::uint8_t& endLine);

// The BIOS video mode; 3 (colour text), never 7 on this platform.
int VideoMode();

// Sounds a tone (the terminal rings its bell; headless records it).
void Tone(int frequencyHz, int durationMs);

// Makes the screen and the cursor visible as they stand. Key waits present
// first on their own.
void Present();

// Keyboard. ReadRawKey waits for a key (presenting the screen first) and
// returns one byte; an extended key gives 0, then its scan code on the next
// call. KeyAvailable tells whether a key is waiting without reading it (and
// presents too, so that work between key waits shows).
// FlushKeyboard drops every key that is waiting.
std::uint8_t ReadRawKey();
bool KeyAvailable();
void FlushKeyboard();

// While a key wait sleeps, the idle handler is called every periodMs
// milliseconds (the clock draws itself from it). nullptr removes it.
using IdleHandler = void (*)();
void SetIdleHandler(IdleHandler handler, int periodMs);

// Called before a key read waits (no key typed ahead): what must not stay
// held while the user is waited for ends there. The walks of the record
// files end their held reads so. nullptr removes it.
using KeyWaitHandler = void (*)();
void SetKeyWaitHandler(KeyWaitHandler handler);

// Back ends. UseTerminal puts the terminal in raw mode and fails (false, with
// a message on stderr) when stdin/stdout is no terminal or it is smaller than
// 80x25. RestoreTerminal presents the screen a last time and undoes it (the
// headless back end is active afterwards); it also runs on exit, and the
// terminal settings are put back on SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV,
// SIGABRT, SIGBUS and SIGFPE before the signal takes its course.
bool UseTerminal();
void RestoreTerminal();
// A program's main: run on the terminal, which is restored afterwards; run's
// exit code, or 1 when the terminal cannot be used.
int RunOnTerminal(int (*run)());
// What the program shows last stays on the terminal when it ends (text it
// wrote as a plain console program, the mask MSKSHW shows): the end draws the
// screen a last time and leaves it standing with the cursor where the program
// put it, instead of leaving the terminal blank. Until the next UseTerminal.
void KeepScreenAtEnd();
// True while the terminal back end is active.
bool UsesTerminal();
// Selects the headless back end and resets the whole console: blank screen
// in attribute 07h, cursor 0,0 with the normal shape, no idle handler, empty
// key script, no tones, presentation count 0. Headless is also the back end
// before any of these calls.
void UseHeadless();

// Before starting another program of the suite: presents, then hands the
// screen and cursor to the started program (a file named in the environment
// variable QD_SCREEN_FILE, which UseTerminal of the started program reads and
// takes as what the terminal shows). The started program draws over the
// terminal, so the next presentation here redraws everything. False when the
// file cannot be written (the started program then starts on a blank screen).
bool HandScreenToChild();
inline constexpr char kScreenFileVariable[] = "QD_SCREEN_FILE";

// Thrown from a key read of the headless back end when its script has no key
// left, so that a scenario test fails instead of blocking. While an
// exception is already unwinding (a status box in a destructor on the way
// out) the read gets Esc instead: a second exception would end the process.
struct ScriptExhausted : std::exception {
  const char* what() const noexcept override { return "key script exhausted"; }
};

}  // namespace platform::console

namespace platform::console::headless {

// Replaces the key script. Tokens are separated by blanks: key names such as
// "F3", "Alt-K", "Ctrl-End", "Shift-Tab", "Enter", "Esc", "Tab", "Up", "PgDn",
// "Space"; a double-quoted token is literal text, one key per character
// (UTF-8, turned into CP437). Keys are delivered only while the program
// waits for one, so FlushKeyboard never drops scripted keys; a token written
// as "ahead:NAME" (or ahead:"text") is waiting in the type-ahead buffer
// already (KeyAvailable sees it and FlushKeyboard drops it). A single
// character stands for itself ("J"); "Idle" is no key: the waiting read calls
// the idle handler once there and presents (the headless wait calls the
// idle handler nowhere else, so screens do not depend on the clock). The
// key names are those of keynames.h. An unknown name throws
// std::invalid_argument.
void SetScript(std::string_view script);
void AppendScript(std::string_view script);
// Keys of the script not yet read.
std::size_t KeysLeft();

// The screen as 25 lines of 80 characters, UTF-8.
std::vector<std::string> ScreenLines();
std::string ScreenLine(int row);
// The attribute of one cell.
std::uint8_t AttributeAt(int row, int column);

struct ToneRecord {
  int frequencyHz;
  int durationMs;
};
std::vector<ToneRecord> Tones();
void ClearTones();

// How many times the screen was presented, and the bytes a terminal would
// have been sent for the last presentation (for tests of the differential
// output).
std::size_t PresentCount();
const std::string& LastPresentation();

}  // namespace platform::console::headless
