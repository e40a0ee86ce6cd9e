/*
 * Checks the editor's key table and the help text made from it. The table is walked entry by
 * entry, and every key in it must lead back to its own command through CommandForKey, which shows
 * that no two commands share a key. The help must have a line for each table entry, with the keys
 * under their German names.
 */
#include "platform/editor/commands.h"

#include <gtest/gtest.h>

#include <set>

namespace editor = platform::editor;
using editor::Command;
using editor::KeyStroke;

TEST(CommandTable, EveryKeyCallsOneCommandAndEveryCommandHasAKey) {
  std::set<Command> commands;
  for (const editor::CommandEntry& entry : editor::CommandTable()) {
    EXPECT_TRUE(commands.insert(entry.command).second) << "listed twice: " << entry.description;
    bool anyKey = false;
    for (const KeyStroke& key : entry.keys) {
      // A code of zero marks an unused key slot of the entry.
      if (key.code == 0) continue;
      anyKey = true;
      EXPECT_EQ(editor::CommandForKey(key), entry.command) << entry.description;
    }
    EXPECT_TRUE(anyKey) << entry.description;
  }
  // Works as a count only while kNone is 0 and kHelp is the last command; a command added after
  // kHelp needs a change here.
  EXPECT_EQ(commands.size(), static_cast<std::size_t>(Command::kHelp)) << "every command but kNone";
}

TEST(CommandTable, SecondKeyOfAPrefixIgnoresCaseAndCtrl) {
  EXPECT_EQ(editor::CommandForKey({editor::kPrefixBlock, 'B', false}), Command::kBlockBegin);
  EXPECT_EQ(editor::CommandForKey({editor::kPrefixBlock, 'b', false}), Command::kBlockBegin);
  // 2 is what Ctrl-B sends: the letter's code 0x42 without its upper bits.
  EXPECT_EQ(editor::CommandForKey({editor::kPrefixBlock, 2, false}), Command::kBlockBegin);
  EXPECT_EQ(editor::CommandForKey({editor::kPrefixQuick, 'f', false}), Command::kFind);
  EXPECT_EQ(editor::CommandForKey({0, 'b', false}), Command::kNone);
  // The flag tells this key from the character with the same code, the letter K.
  EXPECT_EQ(editor::CommandForKey({0, 0x4B, true}), Command::kCharLeft);
}

TEST(CommandHelp, ListsKeysByNameWithTheGermanText) {
  std::vector<editor::HelpLine> lines = editor::CommandHelp();
  ASSERT_EQ(lines.size(), editor::CommandTable().size());
  auto find = [&](std::string_view description) {
    for (const auto& l : lines)
      if (l.description == description) return l;
    // An unknown description gives an empty line, so the comparison below fails instead of reading
    // a missing entry.
    return editor::HelpLine{};
  };
  EXPECT_EQ(find("Block an den Cursor kopieren").keys, "Strg-K C");
  EXPECT_EQ(find("Ein Zeichen nach links").keys, "Pfeil links, Strg-S");
  // The texts are in code page 437, where 0x94 is ö.
  EXPECT_EQ(find("Zeichen unter dem Cursor l\x94schen").keys, "Entf, Strg-G");
  EXPECT_EQ(find("Text speichern und beenden").keys, "F10, Strg-K X");
  EXPECT_EQ(find("Text suchen").topic, editor::kTopicSearching);
}
