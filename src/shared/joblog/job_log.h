// The job log: a protocol text file of one program. A header (the log's
// and the program's name, date and time between two rules), then lines the
// program puts together piece by piece, each beginning with the prefix and
// wrapped at the line width, and a closing rule. Texts are CP437, lines end
// with CR LF, and every line is on disk as soon as it is written.
//
// Nothing here stops the program or shows anything: every file access keeps
// its I/O result (LastIoResult) and the operation goes on or returns.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace joblog {

struct JobLogSettings {
  std::string programName;             // shown in the header
  std::string fileName = "JOBLOG.TXT";
  std::string prefix = ">>";           // starts every logged line
  std::string headerText;              // when set, the header line in place of the standard one
  int lineWidth = 80;                  // of the rules and the wrapped lines
  int indent = 1;                      // blanks after the prefix, each stamp and each piece
  bool append = true;                  // add to an existing log
  bool overwrite = true;               // without append: an existing log may be replaced
  bool deleteIfEmpty = true;           // a log without lines is erased at the close
  bool dateStamp = false;              // each piece preceded by the date
  bool timeStamp = false;              // each piece preceded by the time
};

class JobLog {
 public:
  JobLog() = default;
  ~JobLog();
  JobLog(const JobLog&) = delete;
  JobLog& operator=(const JobLog&) = delete;

  // Settings take effect at the next Open.
  JobLogSettings settings;

  // Opens the log (closing an open one first) and writes its header; false
  // when the log is not ready (or an existing log may be neither appended
  // to nor replaced, which leaves it alone).
  bool Open();
  // Writes the pending line and the closing rule and closes the file. A log
  // that got no line is erased when deleteIfEmpty is set, but only when
  // this open created or emptied it: what a log held before is never lost.
  void Close();
  // Appends a piece of text to the current line (at most 255 characters).
  void AddText(std::string_view text);
  // Appends the time of day as a piece.
  void AddTime();
  // Writes the current line (an empty one gives an empty file line, which
  // does not count as written) and empties it.
  void WriteLine();

  bool IsOpen() const { return fd_ >= 0; }
  int LastIoResult() const { return ioResult_; }
  int LinesWritten() const { return linesWritten_; }
  const std::string& CurrentLine() const { return line_; }

 private:
  void WriteRaw(std::string_view bytes);
  void WriteRule();
  std::string HeaderLine() const;

  int fd_ = -1;
  bool madeByThisOpen_ = false;
  int ioResult_ = 0;
  int linesWritten_ = 0;
  std::string line_;
  std::string openName_;
};

// "HH:MM:SS" and "TT.MM.JJ" of now, every number in two digits.
std::string TimeText();
std::string DateText();

}  // namespace joblog
