// The list output: opening it on the printer or a file, writing and page ends.
#include "shared/tools/list_output.h"

#include <array>
#include <filesystem>

#include "platform/cp437/cp437.h"
#include "platform/dos/files.h"
#include "shared/mask/io_stop.h"
#include "shared/mask/keys.h"
#include "shared/tools/output_prompt.h"
#include "shared/tools/print_settings.h"

namespace tools {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBufferSize = 4096;
constexpr char kLineEnd[] = "\r\n";
constexpr char kFormFeed[] = "\x0C";

// Extensions of the suite's own files: record, parameter and mask files.
constexpr std::array<std::string_view, 3> kProtectedExtensions = {".000", ".PRM", ".MSK"};
constexpr std::string_view kHelpText = "QDHB.TXT";
constexpr std::string_view kFormPrefix = "QD.F";  // QD.F10 ... QD.F93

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
  if (name == kHelpText) return true;
  return name.size() == kFormPrefix.size() + 2 && name.starts_with(kFormPrefix) &&
         IsDigit(name[kFormPrefix.size()]) && IsDigit(name[kFormPrefix.size() + 1]);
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
  if (platform::dos::IsPrinterName(name)) {
    const int status = channel_.OpenPrinter();
    printer_ = status == platform::dos::kIoOk;
    return status;
  }
  if (IsProtectedFileName(name)) return platform::dos::kIoAccessDenied;
  return channel_.OpenFile(OutputPath(name));
}

int ListOutput::TryWrite(std::string_view text) {
  buffer_.append(text);
  return buffer_.size() >= kBufferSize ? TryFlush() : platform::dos::kIoOk;
}

int ListOutput::TryFlush() {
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
  const int closed = channel_.Close();
  printer_ = false;
  return flushed != platform::dos::kIoOk ? flushed : closed;
}

void ListOutput::Write(std::string_view text) {
  if (const int status = TryWrite(text)) mask::IoErrorStop(status);
}

void ListOutput::WriteLine(std::string_view text) {
  Write(text);
  Write(kLineEnd);
}

void ListOutput::Flush() {
  if (const int status = TryFlush()) mask::IoErrorStop(status);
}

void ListOutput::Close() {
  if (const int status = TryClose()) mask::IoErrorStop(status);
}

bool IsProtectedFileName(std::string_view name) {
  const fs::path path = platform::dos::NameToPath(name);
  if (IsProtectedFile(path)) return true;
  // A link to one of them is refused as well.
  std::error_code ec;
  const fs::path target = fs::weakly_canonical(OutputPath(name), ec);
  return !ec && IsProtectedFile(target);
}

std::int16_t OpenListOutput(std::string& name, ListOutput& output, std::int16_t askMask,
                            std::int16_t errMask) {
  internal::PopupShadowSwitch shadow;
  if (askMask > 0 && !internal::AskOutputName(name, askMask, false)) return kListOutputCancelled;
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
