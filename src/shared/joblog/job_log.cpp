/*
 * Builds a log line in memory piece by piece and writes it to a file descriptor, between a header
 * and a closing rule. Lines reach the file only after a successful Open; AddText then fills line_,
 * and WriteLine wraps, writes and empties it. All output passes through WriteRaw, which leaves a
 * failure in ioResult_ and does not throw. Close uses linesWritten_ and madeByThisOpen_ to decide
 * whether the file is erased.
 */
#include "shared/joblog/job_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>

#include "platform/dos/clock.h"
#include "platform/dos/files.h"
#include "platform/dos/whole_io.h"

namespace joblog {
namespace {

constexpr std::size_t kMaxLine = 255;
constexpr char kLineEnd[] = "\r\n";
constexpr int kIoFileNotFound = 2;
constexpr int kIoAccessDenied = 5;
constexpr int kIoDiskWriteError = 101;
constexpr int kIoFileNotOpen = 103;

std::string TwoDigits(int value) {
  value %= 100;
  return std::string{static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

int OpenError() { return errno == EACCES ? kIoAccessDenied : kIoFileNotFound; }

}  // namespace

std::string TimeText() {
  const platform::dos::DateTime now = platform::dos::CurrentDateTime();
  return TwoDigits(now.hour) + ":" + TwoDigits(now.minute) + ":" + TwoDigits(now.second);
}

std::string DateText() {
  const platform::dos::DateTime now = platform::dos::CurrentDateTime();
  return TwoDigits(now.day) + "." + TwoDigits(now.month) + "." + TwoDigits(now.year);
}

// Only releases the descriptor; the pending line and the closing rule need an explicit Close.
JobLog::~JobLog() {
  if (fd_ >= 0) ::close(fd_);
}

bool JobLog::Open() {
  if (IsOpen()) Close();
  linesWritten_ = 0;
  ioResult_ = 0;
  line_.clear();
  // An existing log is found regardless of case; a new one gets the name
  // as set.
  const std::optional<std::filesystem::path> found = platform::dos::FindFile({}, settings.fileName);
  openName_ = found ? found->string() : platform::dos::NameToPath(settings.fileName).string();
  const bool exists = found.has_value();
  // A refusal leaves the result at 0, which tells it apart from a failed open.
  if (exists && !settings.append && !settings.overwrite) {
    ioResult_ = 0;
    return false;
  }
  int flags = O_WRONLY | O_CREAT | O_CLOEXEC;
  flags |= settings.append ? O_APPEND : O_TRUNC;
  fd_ = ::open(openName_.c_str(), flags, 0644);
  if (fd_ < 0) {
    ioResult_ = OpenError();
    return false;
  }
  madeByThisOpen_ = !exists || !settings.append;
  WriteRule();
  WriteRaw(HeaderLine());
  WriteRaw(kLineEnd);
  WriteRule();
  WriteLine();
  if (ioResult_ != 0) {
    ::close(fd_);
    fd_ = -1;
    return false;
  }
  return true;
}

std::string JobLog::HeaderLine() const {
  if (!settings.headerText.empty()) return settings.headerText;
  // The 26 are "Joblog " (7), a blank, the date (8), two blanks and the time (8). Width 80,
  // JOBLOG.TXT and a four-letter program name give 80 - 26 - 10 - 4 = 40 blanks. With longer names
  // the fill stops at 0 and the header runs past the width.
  const int fill = settings.lineWidth - 26 - static_cast<int>(settings.fileName.size()) -
                   static_cast<int>(settings.programName.size());
  return "Joblog " + settings.fileName + " " + settings.programName +
         std::string(static_cast<std::size_t>(std::max(fill, 0)), ' ') + DateText() + "  " + TimeText();
}

void JobLog::Close() {
  WriteLine();
  WriteRule();
  const bool wasOpen = IsOpen();
  if (wasOpen && ::close(fd_) != 0 && ioResult_ == 0) ioResult_ = kIoDiskWriteError;
  fd_ = -1;
  if (wasOpen && settings.deleteIfEmpty && linesWritten_ == 0 && madeByThisOpen_) {
    std::error_code ec;
    std::filesystem::remove(openName_, ec);
  }
}

void JobLog::AddText(std::string_view text) {
  const std::string blanks(static_cast<std::size_t>(std::max(settings.indent, 0)), ' ');
  // With the default prefix and indent, the piece "Start" gives ">> Start ".
  if (line_.empty()) line_ = settings.prefix + blanks;
  if (settings.dateStamp) line_ += DateText() + blanks;
  if (settings.timeStamp) line_ += TimeText() + blanks;
  line_ += std::string(text) + blanks;
  if (line_.size() > kMaxLine) line_.resize(kMaxLine);
}

void JobLog::AddTime() { AddText(TimeText()); }

void JobLog::WriteLine() {
  const auto width = static_cast<std::size_t>(std::max(settings.lineWidth, 1));
  std::string out;
  // At width 80, 200 characters become rows of 80, 80 and 40, yet count as one written line. The
  // break comes before a character, so exactly 80 characters get no empty row behind them.
  for (std::size_t i = 0; i < line_.size(); ++i) {
    if (i > 0 && i % width == 0) out += kLineEnd;
    out += line_[i];
  }
  out += kLineEnd;
  ioResult_ = 0;
  WriteRaw(out);
  if (!line_.empty() && ioResult_ == 0) ++linesWritten_;
  line_.clear();
}

void JobLog::WriteRaw(std::string_view bytes) {
  if (!IsOpen()) {
    ioResult_ = kIoFileNotOpen;
    return;
  }
  if (!platform::dos::WriteAll(fd_, bytes)) ioResult_ = kIoDiskWriteError;
}

void JobLog::WriteRule() {
  WriteRaw(std::string(static_cast<std::size_t>(std::max(settings.lineWidth, 0)), '-'));
  WriteRaw(kLineEnd);
}

}  // namespace joblog
