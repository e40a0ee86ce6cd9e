// The terminal back end: raw mode, keys through libtermkey, differential
// output, and the terminal put back on every way out.
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/console/backend.h"
#include "platform/console/charset.h"
#include "platform/console/handover.h"
#include "platform/console/keydecode.h"
#include "platform/console/terminfo.h"
#include "platform/cp437/cp437.h"
#include "platform/dos/whole_io.h"

namespace platform::console {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kInput = STDIN_FILENO;
constexpr int kOutput = STDOUT_FILENO;
constexpr auto kBellInterval = std::chrono::milliseconds(150);
constexpr std::array<int, 8> kFatalSignals = {SIGTERM, SIGHUP, SIGINT, SIGQUIT,
                                              SIGSEGV, SIGABRT, SIGBUS, SIGFPE};
// xterm's metaSendsEscape: Alt with a key is sent as Esc and the key, not as
// the key's character with the eighth bit (which a default xterm sends).
constexpr char kAltAsEscape[] = "\x1b[?1036h";
constexpr char kAltAsEighthBit[] = "\x1b[?1036l";
// After a program that leaves its screen behind: the whole terminal blank
// in its own colours, the cursor at the top.
constexpr char kClearInDefaultColours[] = "\x1b[H\x1b[2J";
// After a crash: the cursor below the screen, whose last state may tell
// what happened.
constexpr char kBelowTheScreen[] = "\x1b[25;1H\r\n";

struct TerminalState {
  bool active = false;
  termios saved{};
  std::unique_ptr<KeyDecoder> decoder;
  Clock::time_point lastInput{};  // when bytes last reached the decoder
  bool sequenceOpen = false;      // the decoder waits for the rest of a sequence
  Clock::time_point nextIdle{};
  Cells shown{};
  CursorView shownCursor;
  bool shownKnown = false;  // whether shown is what the terminal shows
  bool clearFirst = true;   // the first full drawing clears the terminal
  bool tooSmall = false;    // the terminal shows the too-small notice instead
  bool callersScreen = false;  // the screen was handed over by a calling program
  bool keepScreen = false;     // the end leaves the last screen standing
  Rendition rendition;
  std::optional<CharacterSet> characters;  // a one-byte character set, not UTF-8
  std::string output;
  Clock::time_point lastBell{};
  bool exitHookSet = false;
  std::array<struct sigaction, kFatalSignals.size()> previous{};
};

TerminalState& State() {
  static TerminalState state;
  return state;
}

// What a signal handler needs, kept where it can read it safely.
volatile std::sig_atomic_t signalRestoreArmed = 0;
volatile std::sig_atomic_t sizeChanged = 0;
termios signalSaved{};

// The bytes that leave the terminal, made when the program takes it.
struct LeaveSequence {
  std::array<char, 64> bytes{};
  std::size_t size = 0;
  void Append(const char* text) {
    for (; *text != '\0' && size < bytes.size(); ++text) bytes[size++] = *text;
  }
};
LeaveSequence leaveCleared;  // every way out
LeaveSequence leaveOnCrash;  // a crash signal
LeaveSequence leaveKept;     // the end of a program whose last screen stays

bool IsCrashSignal(int signal) {
  return signal == SIGSEGV || signal == SIGABRT || signal == SIGBUS || signal == SIGFPE;
}

// A program started over its caller's screen leaves the screen and the
// terminal's Alt mode to the caller, which redraws and goes on.
void PrepareLeaveSequences(bool callersScreen, const std::optional<CharacterSet>& characters) {
  leaveCleared = LeaveSequence();
  leaveOnCrash = LeaveSequence();
  leaveKept = LeaveSequence();
  for (LeaveSequence* sequence : {&leaveCleared, &leaveOnCrash, &leaveKept}) {
    if (characters) sequence->Append(characters->exitAlternate.c_str());
    sequence->Append(kResetSequence);
    if (!callersScreen) sequence->Append(kAltAsEighthBit);
  }
  if (callersScreen) return;
  leaveCleared.Append(kClearInDefaultColours);
  leaveOnCrash.Append(kBelowTheScreen);
}

void WriteAll(const char* data, std::size_t size) {
  platform::dos::WriteAll(kOutput, std::string_view(data, size));
}

void OnFatalSignal(int signal) {
  if (signalRestoreArmed) {
    signalRestoreArmed = 0;
    const LeaveSequence& leave = IsCrashSignal(signal) ? leaveOnCrash : leaveCleared;
    WriteAll(leave.bytes.data(), leave.size);
    ::tcsetattr(kInput, TCSANOW, &signalSaved);
  }
  TerminalState& state = State();
  for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
    if (kFatalSignals[i] == signal) ::sigaction(signal, &state.previous[i], nullptr);
  }
  std::raise(signal);
}

void OnSizeChange(int) { sizeChanged = 1; }

void InstallSignalHandlers() {
  TerminalState& state = State();
  struct sigaction action {};
  action.sa_handler = OnFatalSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_NODEFER;
  for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
    ::sigaction(kFatalSignals[i], &action, &state.previous[i]);
  }
  struct sigaction resize {};
  resize.sa_handler = OnSizeChange;
  sigemptyset(&resize.sa_mask);
  ::sigaction(SIGWINCH, &resize, nullptr);
}

void RemoveSignalHandlers() {
  TerminalState& state = State();
  for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
    ::sigaction(kFatalSignals[i], &state.previous[i], nullptr);
  }
  signal(SIGWINCH, SIG_DFL);
}

void OnExit() { RestoreTerminal(); }

bool EnterRawMode() {
  TerminalState& state = State();
  if (::tcgetattr(kInput, &state.saved) != 0) return false;
  termios raw = state.saved;
  raw.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
  raw.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cflag = (raw.c_cflag & ~(CSIZE | PARENB)) | CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  signalSaved = state.saved;
  return ::tcsetattr(kInput, TCSANOW, &raw) == 0;
}

// The terminal is gone (hung up, input closed): nothing more can be read.
[[noreturn]] void InputEnded() {
  RestoreTerminal();
  std::fputs("Die Eingabe des Terminals ist beendet.\n", stderr);
  std::exit(1);
}

// Reads what the terminal sent into the decoder; waits at most timeoutMs
// (-1: without limit). False on a timeout or an interrupted wait.
bool ReadInput(int timeoutMs) {
  TerminalState& state = State();
  pollfd input{kInput, POLLIN, 0};
  const int ready = ::poll(&input, 1, timeoutMs);
  if (ready < 0 && errno == EINTR) return false;
  if (ready < 0) InputEnded();
  if (ready == 0) return false;
  std::array<char, 256> buffer{};
  const std::size_t room = std::min(buffer.size(), state.decoder->Room());
  if (room == 0) return false;  // the decoder's keys are taken first
  const ssize_t got = ::read(kInput, buffer.data(), room);
  if (got < 0 && (errno == EINTR || errno == EAGAIN)) return false;
  if (got <= 0) InputEnded();
  state.decoder->Push(buffer.data(), static_cast<std::size_t>(got));
  state.lastInput = Clock::now();
  return true;
}

int MsUntil(Clock::time_point when) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(when - Clock::now());
  return static_cast<int>(std::max<long long>(0, left.count()));
}

Clock::time_point SequenceDeadline() {
  return State().lastInput + std::chrono::milliseconds(State().decoder->WaitMs());
}

// Moves the keys the decoder holds into keys; an open sequence whose wait
// time has passed is taken as it stands (a lone Esc).
void TakeKeys(std::string& keys) {
  TerminalState& state = State();
  const bool force = state.sequenceOpen && Clock::now() >= SequenceDeadline();
  state.sequenceOpen = state.decoder->Take(force, keys);
}

// How long a key wait may sleep: until an open sequence times out or the
// idle handler is due; -1 for no limit.
int WaitLimitMs() {
  int limit = -1;
  if (State().sequenceOpen) limit = MsUntil(SequenceDeadline());
  if (detail::IdlePeriodMs() > 0) {
    const int idle = MsUntil(State().nextIdle);
    limit = limit < 0 ? idle : std::min(limit, idle);
  }
  return limit;
}

void RunIdleWhenDue() {
  TerminalState& state = State();
  const int period = detail::IdlePeriodMs();
  if (period <= 0 || Clock::now() < state.nextIdle) return;
  state.nextIdle = Clock::now() + std::chrono::milliseconds(period);
  detail::RunIdle();
}

// The terminal's size now; false when it cannot be asked.
bool TerminalSize(int& columns, int& rows) {
  winsize size{};
  if (::ioctl(kOutput, TIOCGWINSZ, &size) != 0) return false;
  columns = size.ws_col;
  rows = size.ws_row;
  return true;
}

// UTF-8 text (escape sequences included) in the terminal's character set.
std::string InTerminalCharacters(std::string_view utf8) {
  const std::optional<CharacterSet>& characters = State().characters;
  if (!characters) return std::string(utf8);
  std::string out;
  for (std::size_t at = 0; at < utf8.size();) {
    const char32_t character = cp437::DecodeUtf8(utf8, at);
    if (character < 0x80) {
      out += static_cast<char>(character);
      continue;
    }
    const Glyph& glyph = characters->glyphs[cp437::FromUnicode(character)];
    out += glyph.alternate ? "?" : glyph.bytes;
  }
  return out;
}

std::string TooSmallNotice(int columns, int rows) {
  char text[200];
  std::snprintf(text, sizeof text,
                "\x1b[0m\x1b[H\x1b[2JDas Terminal ist zu klein (%d x %d Zeichen).\r\n"
                "Gebraucht werden mindestens %d x %d Zeichen.\r\n"
                "Bitte das Fenster vergr\xC3\xB6\xC3\x9F" "ern.",
                columns, rows, kColumns, kRows);
  return InTerminalCharacters(text);
}

// After a change of size: a terminal too small for the screen shows a
// notice in its place (and takes no keys, which would act unseen); large
// enough again, the screen is drawn anew.
void CheckSizeChange() {
  TerminalState& state = State();
  if (!sizeChanged) return;
  sizeChanged = 0;
  state.shownKnown = false;
  int columns = kColumns, rows = kRows;
  if (!TerminalSize(columns, rows)) return;
  const bool small = columns < kColumns || rows < kRows;
  if (small) {
    const std::string notice = TooSmallNotice(columns, rows);
    WriteAll(notice.data(), notice.size());
  }
  if (state.tooSmall && !small) state.clearFirst = true;
  state.tooSmall = small;
}

class Terminal final : public detail::Backend {
 public:
  void Present(const detail::Frame& frame) override {
    TerminalState& state = State();
    CheckSizeChange();
    if (state.tooSmall) return;
    const CursorView cursor = CursorFromShape(frame.row, frame.column, frame.shapeStart);
    // Nothing changed since the last presentation: nothing to encode.
    if (state.shownKnown && cursor == state.shownCursor && frame.cells == state.shown) return;
    state.output.clear();
    if (state.shownKnown) {
      EncodeChanges(state.shown, state.shownCursor, frame.cells, cursor, state.output,
                    state.rendition);
    } else {
      // Alt as Esc from the first drawing on, and again after a program
      // started from here, which may have left it otherwise.
      state.output += kAltAsEscape;
      EncodeFull(frame.cells, cursor, state.clearFirst, state.output, state.rendition);
      state.clearFirst = false;
    }
    WriteAll(state.output.data(), state.output.size());
    state.shown = frame.cells;
    state.shownCursor = cursor;
    state.shownKnown = true;
  }

  void WaitForKeys(std::string& keys) override {
    const std::size_t before = keys.size();
    while (true) {
      TakeKeys(keys);
      CheckSizeChange();
      if (State().tooSmall) keys.resize(before);
      if (keys.size() > before) return;
      const bool gotInput = ReadInput(WaitLimitMs());
      if (!gotInput) {
        RunIdleWhenDue();
        Present(detail::CurrentFrame());
      }
    }
  }

  void PollKeys(std::string& keys) override {
    while (ReadInput(0)) {
    }
    TakeKeys(keys);
  }

  // A lone Esc that came in during a long wait is read only now; it is
  // dropped with the rest instead of waiting for its sequence time. More
  // than the decoder holds at once is taken in rounds (a bounded number,
  // so that a key held down cannot keep the program here).
  void DropKeys() override {
    std::string dropped;
    for (int round = 0; round < 64; ++round) {
      while (ReadInput(0)) {
      }
      State().sequenceOpen = State().decoder->Take(true, dropped);
      dropped.clear();
      pollfd input{kInput, POLLIN, 0};
      if (::poll(&input, 1, 0) <= 0) break;
    }
  }

  void Tone(int, int) override {
    const auto now = Clock::now();
    if (now - State().lastBell < kBellInterval) return;
    State().lastBell = now;
    WriteAll("\a", 1);
  }

  void Leave() override {
    TerminalState& state = State();
    if (!state.active) return;
    const bool keep = state.keepScreen && !state.callersScreen;
    if (state.callersScreen || keep) Present(detail::CurrentFrame());
    signalRestoreArmed = 0;
    const LeaveSequence& leave = keep ? leaveKept : leaveCleared;
    WriteAll(leave.bytes.data(), leave.size);
    ::tcsetattr(kInput, TCSADRAIN, &state.saved);
    RemoveSignalHandlers();
    state.decoder.reset();
    state.active = false;
  }

  void ScreenTakenOver() override {
    State().shownKnown = false;
    State().clearFirst = false;
  }
};

bool CheckTerminal() {
  if (!::isatty(kInput) || !::isatty(kOutput)) {
    std::fputs("Die Ein- und Ausgabe muss ein Terminal sein.\n", stderr);
    return false;
  }
  winsize size{};
  if (::ioctl(kOutput, TIOCGWINSZ, &size) == 0 && size.ws_col >= kColumns && size.ws_row >= kRows) {
    return true;
  }
  std::fprintf(stderr,
               "Das Terminal ist zu klein (%d x %d Zeichen); gebraucht werden mindestens "
               "%d x %d Zeichen.\n",
               size.ws_col, size.ws_row, kColumns, kRows);
  return false;
}

// Takes over the screen handed over by the calling program as what the
// terminal shows already.
void TakeHandedScreen() {
  TerminalState& state = State();
  detail::Frame& frame = detail::MutableFrame();
  if (!detail::ReadHandover(frame)) return;
  state.callersScreen = true;
  state.shown = frame.cells;
  state.shownCursor = CursorFromShape(frame.row, frame.column, frame.shapeStart);
  state.shownKnown = true;
  state.clearFirst = false;
}

}  // namespace

namespace detail {

Backend& TerminalBackend() {
  static Terminal backend;
  return backend;
}

}  // namespace detail

// A terminal that cannot put the cursor on a cell (TERM=dumb) gets a word
// instead of a screen of escape sequences.
bool CheckAddressable(const char* term, const TerminalTraits& traits) {
  const bool dumb = term != nullptr && std::string_view(term) == "dumb";
  if (!dumb && (!traits.known || traits.addressable)) return true;
  std::fprintf(stderr,
               "Das Terminal (TERM=%s) kann den Cursor nicht frei setzen; die Programme "
               "brauchen ein Bildschirm-Terminal wie xterm oder die Linux-Konsole.\n",
               term);
  return false;
}

// The locale's character set, when it is not UTF-8, for the output and the
// keys; the terminal's alternate character set is switched on for it.
void UseCharacterSet(const TerminalTraits& traits) {
  TerminalState& state = State();
  const std::string codeset = LocaleCodeset();
  state.characters.reset();
  state.rendition.characters = nullptr;
  if (IsUtf8(codeset)) return;
  state.characters = MakeCharacterSet(codeset, traits.acsPairs, traits.enterAcs, traits.exitAcs);
  state.rendition.characters = &*state.characters;
  WriteAll(traits.enableAcs.data(), traits.enableAcs.size());
}

bool UseTerminal() {
  TerminalState& state = State();
  if (state.active) return true;
  if (!CheckTerminal()) return false;
  const char* term = std::getenv("TERM");
  const TerminalTraits traits = ReadTerminalTraits(term);
  if (!CheckAddressable(term, traits)) return false;
  state.rendition.sixteenColours = traits.colours >= 16;
  UseCharacterSet(traits);
  state.decoder = std::make_unique<KeyDecoder>(state.characters ? &state.characters->input : nullptr);
  if (!state.decoder->Ready()) {
    state.decoder.reset();
    std::fputs("Die Tastatur des Terminals kann nicht gelesen werden.\n", stderr);
    return false;
  }
  if (!EnterRawMode()) {
    state.decoder.reset();
    std::fputs("Das Terminal kann nicht eingestellt werden.\n", stderr);
    return false;
  }
  state.shownKnown = false;
  state.clearFirst = true;
  state.sequenceOpen = false;
  state.nextIdle = Clock::now();
  state.callersScreen = false;
  state.keepScreen = false;
  detail::SelectBackend(detail::TerminalBackend());
  TakeHandedScreen();
  PrepareLeaveSequences(state.callersScreen, state.characters);
  state.active = true;
  InstallSignalHandlers();
  signalRestoreArmed = 1;
  if (!state.exitHookSet) {
    state.exitHookSet = true;
    std::atexit(OnExit);
  }
  return true;
}

void KeepScreenAtEnd() { State().keepScreen = true; }

}  // namespace platform::console
