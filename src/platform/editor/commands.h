// The editor's commands and the keys that call them, kept as one table so
// that the key dispatch and the help screens describe the same commands.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform::editor {

enum class Command : std::uint8_t {
  kNone,
  // cursor
  kCharLeft,
  kCharRight,
  kLineUp,
  kLineDown,
  kWordLeft,
  kWordRight,
  kLineStart,
  kLineEnd,
  kWindowTop,
  kWindowBottom,
  // paging
  kPageUp,
  kPageDown,
  kScrollUp,
  kScrollDown,
  kTextStart,
  kTextEnd,
  // deleting
  kDeleteChar,
  kDeleteLeft,
  kDeleteWord,
  kDeleteToLineEnd,
  // lines and typing
  kDeleteLine,
  kInsertLine,
  kNewLine,
  kTab,
  kInsertToggle,
  // blocks
  kBlockBegin,
  kBlockEnd,
  kBlockCopy,
  kBlockMove,
  kBlockDelete,
  kBlockHide,
  kGoBlockBegin,
  kGoBlockEnd,
  // search
  kFind,
  kFindNext,
  // commands that end the edit loop
  kPrint,
  kSave,
  kSaveAndLeave,
  kLeave,
  kLeaveNoSave,
  kLeaveSaved,
  kHelp,
};

// One key: a plain byte (CP437 character or control code) or an extended
// key (its PC scan code). A two-key command has the prefix Ctrl-K or Ctrl-Q
// first; its second key is given as the upper-case letter and is accepted
// as lower case and as the Ctrl letter too.
struct KeyStroke {
  std::uint8_t prefix = 0;  // 0, kPrefixBlock or kPrefixQuick
  std::uint8_t code = 0;    // 0: no key
  bool extended = false;
};

inline constexpr std::uint8_t kPrefixBlock = 11;  // Ctrl-K
inline constexpr std::uint8_t kPrefixQuick = 17;  // Ctrl-Q

// Topics of the command help screens, in their menu order; 0 is none.
enum HelpTopic : std::uint8_t {
  kTopicNone = 0,
  kTopicBlocks = 1,
  kTopicPaging = 2,
  kTopicCursor = 3,
  kTopicPrinting = 4,
  kTopicDeleting = 5,
  kTopicLines = 6,
  kTopicSaving = 7,
  kTopicSearching = 8,
  kTopicLeaving = 9,
};

inline constexpr int kMaxKeysPerCommand = 3;

struct CommandEntry {
  Command command;
  HelpTopic topic;
  KeyStroke keys[kMaxKeysPerCommand];
  const char* description;  // German, CP437
};

// Every command with its keys, in help order.
std::span<const CommandEntry> CommandTable();

// The command bound to a key (prefix 0 for a single key), kNone if none.
Command CommandForKey(KeyStroke key);

// The German name of a key as the help lists it, CP437 ("Strg-K B", "Entf").
std::string KeyName(KeyStroke key);

// The table as lines a help text can list: the keys joined by ", ", the
// description, and the topic.
struct HelpLine {
  std::string keys;
  std::string description;
  HelpTopic topic;
};
std::vector<HelpLine> CommandHelp();

}  // namespace platform::editor

namespace platform::editor {

// What the edit loop returns: the command that ended it.
inline constexpr int kRunLeave = 0;         // Esc: leave, asking to save when modified
inline constexpr int kRunLeaveNoSave = 1;   // leave without saving, asking when modified
inline constexpr int kRunLeaveSaved = 2;    // leave only once saved
inline constexpr int kRunHelp = 4;          // show the command help
inline constexpr int kRunSave = 5;          // save and go on
inline constexpr int kRunSaveAndLeave = 6;  // save and leave
inline constexpr int kRunPrint = 7;         // print the text
inline constexpr int kRunInsertToggle = 8;  // insert mode was toggled

}  // namespace platform::editor
