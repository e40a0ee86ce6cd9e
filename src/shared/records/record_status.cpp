// The status box on the bottom screen row and the table of status texts.
#include <array>
#include <cstring>
#include <string>

#include "platform/console/console.h"
#include "platform/cp437/cp437.h"
#include "shared/records/record_manager.h"

namespace records {

namespace console = platform::console;

namespace {

// Counted in CP437 bytes, one per character. It must not exceed kColumns, because ShowRecordStatus
// writes that many cells without checking for the end of the row.
constexpr std::size_t kLineLength = 42;
constexpr std::uint8_t kLineAttribute = 0x0F;
constexpr int kToneHz = 440;
constexpr int kToneMs = 1000;
// A screen cell takes two bytes, the character and then its attribute, so 80 columns would make a
// row of 160 bytes.
constexpr std::size_t kRowBytes = console::kColumns * 2;
constexpr std::size_t kBottomRow = (console::kRows - 1) * kRowBytes;

struct StatusText {
  RecordStatus code;
  const char* text;  // UTF-8
};

// Searched from the top, so the order of the codes is free and gaps are allowed: 57 and 89 have no
// entry and come out as "(57)" and "(89)".
constexpr StatusText kStatusTexts[] = {
    {1, "(1) Ungültige Operation"},
    {2, "(2) Ein-/Ausgabefehler"},
    {3, "(3) Datei ist nicht geöffnet"},
    {4, "(4) Schlüssel nicht gefunden"},
    {5, "(5) Doppelter Schlüssel nicht erlaubt"},
    {6, "(6) Ungültige Schlüsselnummer"},
    {7, "(7) Abweichende Schlüsselnummer"},
    {8, "(8) Positionierungsfehler"},
    {9, "(9) Dateiende erreicht"},
    {10, "(10) Fehler beim Ändern des Schlüsselwertes"},
    {11, "(11) Ungültiger Dateiname"},
    {12, "(12) Datei nicht gefunden"},
    {13, "(13) Erweiterungsfehler"},
    {14, "(14) Fehler beim Öffnen der PRE-Datei"},
    {15, "(15) Preimage-Fehler"},
    {16, "(16) Expansionsfehler"},
    {17, "(17) Fehler beim Schließen der Datei"},
    {18, "(18) Diskette ist voll"},
    {19, "(19) Nicht behebbarer Fehler"},
    {20, "(20) Laufzeitmodul nicht geladen"},
    {21, "(21) Fehler im Schlüssel-Puffer"},
    {22, "(22) Satz Puffer"},
    {23, "(23) Position Block"},
    {24, "(24) Seitengröße"},
    {25, "(25) Create I/O Error"},
    {26, "(26) Anzahl Schlüssel"},
    {27, "(27) Schlüssel-Position"},
    {28, "(28) Satzlänge"},
    {29, "(29) Schlüssellänge"},
    {30, "(30) Keine Satzdatei"},
    {31, "(31) Extended Error"},
    {32, "(32) Extended I/O Error"},
    {33, "(33) Extended Drive Error"},
    {34, "(34) Extended Name"},
    {35, "(35) Directory Error"},
    {36, "(36) Transaction Error"},
    {37, "(37) Begin Transaction"},
    {38, "(38) Transaction Control File"},
    {39, "(39) End/Abort Error"},
    {40, "(40) Transaction Max Files"},
    {41, "(41) Transaction Open/Close"},
    {42, "(42) Incomplete Accelerate Access"},
    {43, "(43) Invalid Data Record Address"},
    {44, "(44) Null Key Path"},
    {45, "(45) Inconsistent Key Flags"},
    {46, "(46) Zugriff verweigert"},
    {47, "(47) Max. Anz. Dateien offen"},
    {48, "(48) Invalid Alternate Sequence Definition"},
    {49, "(49) Key Type Error"},
    {50, "(50) Owner already set"},
    {51, "(51) Invalid Owner"},
    {52, "(52) Error writing owner"},
    {53, "(53) Invalid Intervace"},
    {54, "(54) Variable Page Error"},
    {55, "(55) Autoincrement Error"},
    {56, "(56) Incomplete Index"},
    {58, "(58) Compression Buffer too short"},
    {59, "(59) File already exists"},
    {80, "(80) Conflict"},
    {81, "(81) Lock Error"},
    {82, "(82) Lock Position"},
    {83, "(83) Read outside Transaction"},
    {84, "(84) Record in Use"},
    {85, "(85) File in Use"},
    {86, "(86) File Table full"},
    {87, "(87) Handle Table full"},
    {88, "(88) Incompatible Mode Error"},
    {90, "(90) Redirected Device Table full"},
    {91, "(91) Server Error"},
    {92, "(92) Transaction Table full"},
    {93, "(93) Incompatible Lock Type"},
    {94, "(94) Permission Error"},
    {95, "(95) Session no longer valid"},
    {96, "(96) Communications Environment Error"},
    {97, "(97) Data Message too small"},
    {98, "(98) Internal Transaction Error"},
    {99, "(99) Demo Error"},
};

// Cuts by bytes, so it must get text already converted to CP437; in UTF-8 an umlaut takes two
// bytes and could be split. Shorter text comes back unchanged.
std::string CutTo(std::string text, std::size_t length) {
  if (text.size() > length) text.resize(length);
  return text;
}

}  // namespace

std::string RecordStatusText(RecordStatus status) {
  for (const StatusText& entry : kStatusTexts)
    if (entry.code == status) return platform::cp437::FromUtf8(entry.text);
  return "(" + std::to_string(status) + ")";
}

namespace {

// While a transaction is open the status box is held back: the first
// failure is kept and shown once the transaction has ended.
struct HeldStatus {
  bool holding = false;
  RecordStatus status = kStatusOk;
  // An own copy, since the caller's string_view need not outlive the call that reported the
  // failure.
  std::string fileName;
};
// The one hold state of the program, made at first use and shared by HoldStatusBox,
// ReleaseStatusBox and ShowRecordStatus.
HeldStatus& Held() {
  static HeldStatus held;
  return held;
}

}  // namespace

// Starts from an empty state, so a failure kept earlier cannot show up in this hold. Holds do not
// nest: a second call forgets what the first has kept, and one release ends both.
void HoldStatusBox() {
  Held() = HeldStatus{};
  Held().holding = true;
}

void ReleaseStatusBox() {
  // A copy, not a reference, because the next line clears the shared state. That has to happen
  // before the call below: with holding still set, ShowRecordStatus would keep the failure again
  // instead of showing it. If nothing was kept, the status is kStatusOk and no box appears.
  const HeldStatus held = Held();
  Held() = HeldStatus{};
  ShowRecordStatus(held.status, held.fileName);
}

void ShowRecordStatus(RecordStatus status, std::string_view fileName) {
  if (status == kStatusOk) return;
  if (HeldStatus& held = Held(); held.holding) {
    // Later failures are often only consequences of the first, so they are dropped: after a 5 and
    // then a 4, the release shows the 5.
    if (held.status == kStatusOk) {
      held.status = status;
      held.fileName = fileName;
    }
    return;
  }
  // The status text has priority over the file name. "(4) Schlüssel nicht gefunden" takes 28
  // characters and the blank one more, which leaves 13 for the name; the text of status 10 has 43,
  // loses its last letter and leaves no room for a name.
  std::string line = CutTo(CutTo(RecordStatusText(status), kLineLength) + " " + std::string(fileName), kLineLength);
  auto screen = console::Screen();
  // Holds characters and attributes, so the row gets its colours back too.
  std::array<std::uint8_t, kRowBytes> saved{};
  std::memcpy(saved.data(), screen.data() + kBottomRow, kRowBytes);
  for (std::size_t i = 0; i < line.size(); ++i) {
    screen[kBottomRow + 2 * i] = static_cast<std::uint8_t>(line[i]);
    screen[kBottomRow + 2 * i + 1] = kLineAttribute;
  }
  // The rest of the row blank (in its colours) while the line shows: what
  // stood there, a key line, would read as part of the message.
  for (std::size_t i = line.size(); i < kRowBytes / 2; ++i) screen[kBottomRow + 2 * i] = ' ';
  console::Tone(kToneHz, kToneMs);
  console::ReadRawKey();
  console::FlushKeyboard();
  std::memcpy(screen.data() + kBottomRow, saved.data(), kRowBytes);
  console::Present();
}

}  // namespace records
