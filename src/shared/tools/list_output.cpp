// The list output: opening it on the printer or a file, writing and page ends.
#include "shared/tools/list_output.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/cp437/cp437.h"
#include "platform/dos/files.h"
#include "platform/recordengine/recordengine.h"
#include "shared/mask/io_stop.h"
#include "shared/mask/keys.h"
#include "shared/params/parameter_file.h"
#include "shared/tools/output_prompt.h"
#include "shared/tools/print_settings.h"

namespace tools {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBufferSize = 4096;
constexpr char kLineEnd[] = "\r\n";
constexpr char kFormFeed[] = "\x0C";

// Extensions of the suite's own files: record, parameter and mask files,
// and the record engine's journals beside its files.
constexpr std::array<std::string_view, 6> kProtectedExtensions = {".000", ".PRM", ".MSK",
                                                                  "-JOURNAL", "-WAL", "-SHM"};
// The record engine's own file and its super-journals (".recordengine-mj...").
constexpr std::string_view kEnginePrefix = ".RECORDENGINE";
// How the files that no list may overwrite begin, wherever they are and
// whatever their name: record files and the engine's file (SQLite), a
// journal, a write-ahead log.
constexpr std::array<std::string_view, 4> kProtectedContents = {
    std::string_view("SQLite format 3\0", 16), "\xD9\xD5\x05\xF9\x20\xA1\x63\xD7", "\x37\x7F\x06\x82",
    "\x37\x7F\x06\x83"};
// A mask file carries its word at offset 28.
constexpr std::string_view kMaskWord = "Torvan";
constexpr std::size_t kMaskWordOffset = 28;
constexpr std::string_view kHelpText = "QDHB.TXT";
constexpr std::string_view kFormPrefix = "QD.F";  // QD.F10 ... QD.F93
// Files that programs read (templates, lists) or run (batch files); a user
// may edit them, but no list output may take their place.
constexpr std::array<std::string_view, 4> kReadFiles = {"BRIEFKU.TXT", "BRIEFLI.TXT", "TVKU.BAT", "TVLI.BAT"};
constexpr std::string_view kReorganisationListExtension = ".REO";

std::string UpperName(const fs::path& path) {
  std::string name = path.filename().string();
  for (char& c : name) c = static_cast<char>(platform::cp437::UpCaseChar(static_cast<std::uint8_t>(c)));
  return name;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsProtectedFile(const fs::path& path) {
  const std::string name = UpperName(path);
  for (std::string_view extension : kProtectedExtensions)
    if (name.size() > extension.size() && name.ends_with(extension)) return true;
  if (name == kHelpText || name.starts_with(kEnginePrefix)) return true;
  return name.size() == kFormPrefix.size() + 2 && name.starts_with(kFormPrefix) &&
         IsDigit(name[kFormPrefix.size()]) && IsDigit(name[kFormPrefix.size() + 1]);
}

bool IsReadFile(const fs::path& path) {
  const std::string name = UpperName(path);
  if (name.size() > kReorganisationListExtension.size() && name.ends_with(kReorganisationListExtension)) return true;
  for (std::string_view file : kReadFiles)
    if (name == file) return true;
  return false;
}

bool IsRefusedOutput(const fs::path& path) { return IsProtectedFile(path) || IsReadFile(path); }

// Whether an existing file's first bytes are those of a record file, the
// engine's files or a mask file.
bool HasProtectedContent(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::array<char, 64> head{};
  in.read(head.data(), head.size());
  const std::string_view bytes(head.data(), static_cast<std::size_t>(in.gcount()));
  for (std::string_view magic : kProtectedContents)
    if (bytes.starts_with(magic)) return true;
  return bytes.size() >= kMaskWordOffset + kMaskWord.size() && bytes.substr(kMaskWordOffset, kMaskWord.size()) == kMaskWord;
}

// Whether `target` is the same file as one in dir that `protects` names (a
// hard link to it under another name).
bool LinksToProtectedFileIn(const fs::path& dir, const fs::path& target, bool (*protects)(const fs::path&)) {
  std::error_code ec;
  for (fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code same;
    if (protects(it->path()) && fs::equivalent(it->path(), target, same)) return true;
  }
  return false;
}

// An existing file that is one of the suite's own under any name: by its
// contents, or as a link to one in the data directory, the parameter
// directory or its own directory.
bool IsProtectedExistingFile(const fs::path& target, bool (*protects)(const fs::path&)) {
  std::error_code ec;
  if (!fs::exists(target, ec)) return false;
  if (HasProtectedContent(target)) return true;
  if (fs::hard_link_count(target, ec) <= 1 && !ec) return false;
  const fs::path dirs[] = {fs::path("."), params::ParameterDirectory(), target.parent_path()};
  for (const fs::path& dir : dirs)
    if (LinksToProtectedFileIn(dir, target, protects)) return true;
  return false;
}

// The file a typed name writes: an existing one found regardless of case,
// else the name as it stands.
fs::path OutputPath(std::string_view name) {
  if (auto found = platform::dos::FindFile(fs::path(), name)) return *found;
  return platform::dos::NameToPath(name);
}

}  // namespace

ListOutput::~ListOutput() { TryClose(); }

int ListOutput::Open(std::string_view name) {
  TryClose();
  name_ = name;
  if (platform::dos::IsPrinterName(name)) {
    const int status = channel_.OpenPrinter();
    printer_ = status == platform::dos::kIoOk;
    return status;
  }
  if (IsRefusedOutputName(name)) return platform::dos::kIoAccessDenied;
  return channel_.OpenFile(OutputPath(name));
}

int ListOutput::TryWrite(std::string_view text) {
  buffer_.append(text);
  return buffer_.size() >= kBufferSize ? TryFlush() : platform::dos::kIoOk;
}

// A printer may make the write wait (a device that is not ready, a spool
// command far behind): a walk's held read of the record files ends first,
// so that another program's write does not wait for the printer too.
int ListOutput::TryFlush() {
  if (printer_) platform::recordengine::EndHeldRead();
  const int status = channel_.Write(buffer_);
  buffer_.clear();
  return status;
}

int ListOutput::TryClose() {
  if (!channel_.IsOpen()) {
    buffer_.clear();
    printer_ = false;
    return platform::dos::kIoOk;
  }
  const int flushed = buffer_.empty() ? platform::dos::kIoOk : TryFlush();
  if (printer_) platform::recordengine::EndHeldRead();  // the close waits for the spool command
  const int closed = channel_.Close();
  // Keys typed while the program waited for the printer (a slow spool
  // command) were meant for the print, not for the screen after it.
  if (printer_) mask::FlushKeyboard();
  printer_ = false;
  return flushed != platform::dos::kIoOk ? flushed : closed;
}

// Why a list ends the program: what failed on which output.
std::string ListOutput::StopReason(int status) const {
  const std::string code = std::to_string(status);
  if (printer_)
    return "Programmabbruch: Fehler " + code + " beim Drucken auf " + name_ +
           " - Drucker oder Druckbefehl (QD_PRINTER) nimmt die Liste nicht an.";
  return "Programmabbruch: Fehler " + code + " beim Schreiben der Liste in die Datei " + name_ +
         " - Datentr\x84ger voll oder nicht beschreibbar.";
}

void ListOutput::Write(std::string_view text) {
  if (const int status = TryWrite(text)) mask::IoErrorStop(status, StopReason(status));
}

void ListOutput::WriteLine(std::string_view text) {
  Write(text);
  Write(kLineEnd);
}

void ListOutput::Flush() {
  if (const int status = TryFlush()) mask::IoErrorStop(status, StopReason(status));
}

void ListOutput::Close() {
  const bool printer = printer_;
  if (const int status = TryClose()) {
    printer_ = printer;
    mask::IoErrorStop(status, StopReason(status));
  }
}

namespace {

// The name, or the file it leads to through a link, is one `protects` names.
bool NamesProtectedFile(std::string_view name, bool (*protects)(const fs::path&)) {
  const fs::path path = platform::dos::NameToPath(name);
  if (protects(path)) return true;
  // A link to one of them is refused as well.
  std::error_code ec;
  const fs::path target = fs::weakly_canonical(OutputPath(name), ec);
  if (ec) return false;
  return protects(target) || IsProtectedExistingFile(target, protects);
}

}  // namespace

bool IsProtectedFileName(std::string_view name) { return NamesProtectedFile(name, IsProtectedFile); }

bool IsRefusedOutputName(std::string_view name) { return NamesProtectedFile(name, IsRefusedOutput); }

bool NamesSameFile(std::string_view a, std::string_view b) {
  const std::optional<fs::path> first = platform::dos::FindFile({}, a);
  const std::optional<fs::path> second = platform::dos::FindFile({}, b);
  std::error_code ec;
  return first && second && fs::equivalent(*first, *second, ec);
}

std::int16_t OpenListOutput(std::string& name, ListOutput& output, std::int16_t askMask,
                            std::int16_t errMask, int defaultParameter) {
  internal::PopupShadowSwitch shadow;
  if (askMask > 0 && !internal::AskOutputName(name, askMask, false, defaultParameter)) return kListOutputCancelled;
  const bool printer = platform::dos::IsPrinterName(name);
  const bool opened = (!printer || PrinterReady()) && output.Open(name) == platform::dos::kIoOk;
  if (opened) return kListOutputOpen;
  output.TryClose();
  if (errMask > 0) {
    mask::Beep(0);
    internal::WaitOnErrorMask(errMask);
  }
  return printer ? kPrinterNotReady : kListOutputNotCreated;
}

bool PrinterReady() { return platform::dos::PrinterTargetReady(); }

void InitPrinter() {}

void EndPage(ListOutput& output) {
  output.Write(PageEndString());
  if (PageEndString() != kFormFeed) output.Write(kLineEnd);
}

}  // namespace tools
