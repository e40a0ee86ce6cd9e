/*
 * Maps keys to editor commands and describes those keys in German, both from the one constant
 * table kTable. CommandForKey brings the second key of a two-key command to its upper-case letter
 * and then searches the table; CommandHelp walks the same table and has KeyName spell out each
 * key. Nothing here changes state, so calls may come in any order. A new binding needs a table row
 * and, for an extended key, a scan code and a name in kExtendedNames.
 */
#include "platform/editor/commands.h"

#include <array>

namespace platform::editor {
namespace {

constexpr KeyStroke Ext(std::uint8_t scan) { return {0, scan, true}; }
constexpr KeyStroke Plain(std::uint8_t byte) { return {0, byte, false}; }
// Control codes are the letter minus 64: Ctrl('R') is 82 - 64 = 18. The letter must be upper case;
// 'r' would give 50, the digit 2.
constexpr KeyStroke Ctrl(char letter) {
  return {0, static_cast<std::uint8_t>(letter - '@'), false};
}
// The letter is stored upper case because CommandForKey folds the typed key to that form before
// comparing.
constexpr KeyStroke BlockKey(char letter) {
  return {kPrefixBlock, static_cast<std::uint8_t>(letter), false};
}
constexpr KeyStroke QuickKey(char letter) {
  return {kPrefixQuick, static_cast<std::uint8_t>(letter), false};
}

// PC scan codes of the extended keys used below.
enum Scan : std::uint8_t {
  kF1 = 0x3B,
  kF2 = 0x3C,
  kF5 = 0x3F,
  kF10 = 0x44,
  kHome = 0x47,
  kUp = 0x48,
  kPgUp = 0x49,
  kLeft = 0x4B,
  kRight = 0x4D,
  kEnd = 0x4F,
  kDown = 0x50,
  kPgDn = 0x51,
  kIns = 0x52,
  kDel = 0x53,
  // With Ctrl held these keys send scan codes of their own, so they need no modifier flag in
  // KeyStroke.
  kCtrlLeft = 0x73,
  kCtrlRight = 0x74,
  kCtrlEnd = 0x75,
  kCtrlPgDn = 0x76,
  kCtrlHome = 0x77,
  kCtrlPgUp = 0x84,
};

// The first three of these bytes equal Ctrl-H, Ctrl-I and Ctrl-M, so a plain byte cannot tell the
// key from the Ctrl letter, and binding one binds the other.
constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kTabKey = 9;
constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kEsc = 27;

using C = Command;

// Descriptions are CP437: \x84 ä, \x94 ö, \x81 ü, \x8E Ä, \x9A Ü, \xE1 ß.
constexpr CommandEntry kTable[] = {
    {C::kBlockBegin, kTopicBlocks, {BlockKey('B')}, "Blockanfang markieren"},
    {C::kBlockEnd, kTopicBlocks, {BlockKey('K')}, "Blockende markieren"},
    {C::kBlockCopy, kTopicBlocks, {BlockKey('C')}, "Block an den Cursor kopieren"},
    {C::kBlockMove, kTopicBlocks, {BlockKey('V')}, "Block an den Cursor verschieben"},
    {C::kBlockDelete, kTopicBlocks, {BlockKey('Y')}, "Block l\x94schen"},
    {C::kBlockHide, kTopicBlocks, {BlockKey('H')}, "Block verbergen / wieder zeigen"},
    {C::kGoBlockBegin, kTopicBlocks, {QuickKey('B')}, "Cursor an den Blockanfang"},
    {C::kGoBlockEnd, kTopicBlocks, {QuickKey('K')}, "Cursor an das Blockende"},

    {C::kPageUp,
     kTopicPaging,
     {Ext(kPgUp), Ctrl('R')},
     "Eine Seite zur\x81"
     "ck"},
    {C::kPageDown, kTopicPaging, {Ext(kPgDn), Ctrl('C')}, "Eine Seite weiter"},
    {C::kScrollUp, kTopicPaging, {Ctrl('W')}, "Text eine Zeile nach unten rollen"},
    {C::kScrollDown, kTopicPaging, {Ctrl('Z')}, "Text eine Zeile nach oben rollen"},
    {C::kTextStart, kTopicPaging, {Ext(kCtrlPgUp), QuickKey('R')}, "An den Textanfang"},
    {C::kTextEnd, kTopicPaging, {Ext(kCtrlPgDn), QuickKey('C')}, "An das Textende"},

    {C::kCharLeft, kTopicCursor, {Ext(kLeft), Ctrl('S')}, "Ein Zeichen nach links"},
    {C::kCharRight, kTopicCursor, {Ext(kRight), Ctrl('D')}, "Ein Zeichen nach rechts"},
    {C::kLineUp, kTopicCursor, {Ext(kUp), Ctrl('E')}, "Eine Zeile nach oben"},
    {C::kLineDown, kTopicCursor, {Ext(kDown), Ctrl('X')}, "Eine Zeile nach unten"},
    {C::kWordLeft, kTopicCursor, {Ext(kCtrlLeft), Ctrl('A')}, "Ein Wort nach links"},
    {C::kWordRight, kTopicCursor, {Ext(kCtrlRight), Ctrl('F')}, "Ein Wort nach rechts"},
    {C::kLineStart, kTopicCursor, {Ext(kHome), QuickKey('S')}, "An den Zeilenanfang"},
    {C::kLineEnd, kTopicCursor, {Ext(kEnd), QuickKey('D')}, "An das Zeilenende"},
    {C::kWindowTop,
     kTopicCursor,
     {Ext(kCtrlHome), QuickKey('E')},
     "In die oberste Zeile des Fensters"},
    {C::kWindowBottom,
     kTopicCursor,
     {Ext(kCtrlEnd), QuickKey('X')},
     "In die unterste Zeile des Fensters"},

    {C::kPrint, kTopicPrinting, {Ext(kF5), BlockKey('P')}, "Text drucken"},

    {C::kDeleteChar, kTopicDeleting, {Ext(kDel), Ctrl('G')}, "Zeichen unter dem Cursor l\x94schen"},
    {C::kDeleteLeft, kTopicDeleting, {Plain(kBackspace)}, "Zeichen links vom Cursor l\x94schen"},
    {C::kDeleteWord, kTopicDeleting, {Ctrl('T')}, "Wort rechts vom Cursor l\x94schen"},
    {C::kDeleteToLineEnd, kTopicDeleting, {QuickKey('Y')}, "Bis zum Zeilenende l\x94schen"},

    {C::kDeleteLine, kTopicLines, {Ctrl('Y')}, "Zeile l\x94schen"},
    {C::kInsertLine, kTopicLines, {Ctrl('N')}, "Zeile einf\x81gen (Cursor bleibt stehen)"},
    {C::kNewLine, kTopicLines, {Plain(kEnter)}, "Zeile am Cursor teilen / neue Zeile"},
    {C::kTab,
     kTopicLines,
     {Plain(kTabKey)},
     "Leerzeichen bis zur n\x84"
     "chsten Tabulatorspalte"},
    {C::kInsertToggle,
     kTopicLines,
     {Ext(kIns), Ctrl('V')},
     "Einf\x81gen / \x9A"
     "berschreiben umschalten"},

    {C::kSave, kTopicSaving, {Ext(kF2), BlockKey('S')}, "Text speichern und weiter bearbeiten"},
    {C::kSaveAndLeave, kTopicSaving, {Ext(kF10), BlockKey('X')}, "Text speichern und beenden"},

    {C::kFind, kTopicSearching, {QuickKey('F')}, "Text suchen"},
    {C::kFindNext, kTopicSearching, {Ctrl('L')}, "Weitersuchen (am Ende weiter am Anfang)"},

    {C::kLeave,
     kTopicLeaving,
     {Plain(kEsc)},
     "Beenden (bei \x8E"
     "nderungen Frage: speichern?)"},
    {C::kLeaveNoSave, kTopicLeaving, {BlockKey('Q')}, "Beenden ohne Speichern"},
    {C::kLeaveSaved, kTopicLeaving, {BlockKey('D')}, "Beenden nur nach dem Speichern"},

    {C::kHelp, kTopicNone, {Ext(kF1)}, "Hilfe zu den Befehlen"},
};

struct ExtendedName {
  std::uint8_t scan;
  const char* name;
};

// An extended key bound in kTable needs a row here, or the help lists it as "?".
constexpr ExtendedName kExtendedNames[] = {
    {kF1, "F1"},
    {kF2, "F2"},
    {kF5, "F5"},
    {kF10, "F10"},
    {kHome, "Pos1"},
    {kUp, "Pfeil hoch"},
    {kPgUp, "Bild hoch"},
    {kLeft, "Pfeil links"},
    {kRight, "Pfeil rechts"},
    {kEnd, "Ende"},
    {kDown, "Pfeil runter"},
    {kPgDn, "Bild runter"},
    {kIns, "Einfg"},
    {kDel, "Entf"},
    {kCtrlLeft, "Strg-Pfeil links"},
    {kCtrlRight, "Strg-Pfeil rechts"},
    {kCtrlEnd, "Strg-Ende"},
    {kCtrlPgDn, "Strg-Bild runter"},
    {kCtrlHome, "Strg-Pos1"},
    {kCtrlPgUp, "Strg-Bild hoch"},
};

std::string CtrlName(std::uint8_t code) {
  // Code 11 gives 64 + 11 = 75, the letter K, so Strg-K.
  return std::string("Strg-") + static_cast<char>('@' + code);
}

std::string PlainName(std::uint8_t code) {
  // The named keys come before the Ctrl range, since 8, 9 and 13 also lie in 1 to 26 and would
  // otherwise read Strg-H, Strg-I and Strg-M.
  switch (code) {
    // The literal is split because a hex escape takes in every hex digit after it, and the c of
    // the next part is one.
    case kBackspace:
      return "R\x81"
             "cktaste";
    case kTabKey:
      return "Tab";
    case kEnter:
      return "Eingabe";
    case kEsc:
      return "Esc";
    default:
      break;
  }
  if (code >= 1 && code <= 26) return CtrlName(code);
  return std::string(1, static_cast<char>(code));
}

bool SameKey(const KeyStroke& a, const KeyStroke& b) {
  // Key slots a table row leaves out are all zero; the test for code 0 keeps them from matching a
  // zero key.
  return a.code != 0 && a.prefix == b.prefix && a.code == b.code && a.extended == b.extended;
}

}  // namespace

std::span<const CommandEntry> CommandTable() { return kTable; }

Command CommandForKey(KeyStroke key) {
  // Only a second key that is not extended is folded: after Ctrl-K both Ctrl-B (2) and b (98)
  // become B (66). A single key must keep its code, as there Ctrl-B and B differ.
  if (key.prefix != 0 && !key.extended) {
    if (key.code >= 1 && key.code <= 26) key.code = static_cast<std::uint8_t>('@' + key.code);
    if (key.code >= 'a' && key.code <= 'z') key.code = static_cast<std::uint8_t>(key.code - 32);
  }
  // The first match wins, so a key bound in two rows would only reach the earlier one.
  for (const CommandEntry& entry : kTable)
    for (const KeyStroke& bound : entry.keys)
      if (SameKey(bound, key)) return entry.command;
  return Command::kNone;
}

std::string KeyName(KeyStroke key) {
  if (key.extended) {
    for (const ExtendedName& e : kExtendedNames)
      if (e.scan == key.code) return e.name;
    return "?";
  }
  // The prefix is spelled as a Ctrl letter: prefix 17 and code F give "Strg-Q F".
  if (key.prefix != 0) return CtrlName(key.prefix) + " " + static_cast<char>(key.code);
  return PlainName(key.code);
}

std::vector<HelpLine> CommandHelp() {
  std::vector<HelpLine> lines;
  for (const CommandEntry& entry : kTable) {
    HelpLine line{"", entry.description, entry.topic};
    for (const KeyStroke& key : entry.keys) {
      // Unused slots are skipped, so they add neither a name nor a comma; the page-up row becomes
      // "Bild hoch, Strg-R".
      if (key.code == 0) continue;
      if (!line.keys.empty()) line.keys += ", ";
      line.keys += KeyName(key);
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace platform::editor
