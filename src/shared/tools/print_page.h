// Pages of a printed list: the line and page counters, the header and foot
// each page gets, the page end, filling the last page, and Esc while
// printing. Every printed list of the suite runs its pages through this, so
// that page logic exists once; each list gives its own page length, header
// and foot.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "shared/tools/list_output.h"
#include "shared/tools/walk_progress.h"

namespace tools {

// The text cut or blank-padded to exactly width characters, so that a
// value never pushes the rest of its line out of its columns.
std::string FitText(std::string_view text, std::size_t width);
// The text right-aligned in width characters, cut to width when longer.
std::string FitTextRight(std::string_view text, std::size_t width);

class PrintPage {
 public:
  using PageHook = std::function<void(PrintPage&)>;

  // pageLines: the counted lines after which a page is full; outputName is
  // the name the output was opened under.
  PrintPage(ListOutput& output, std::string_view outputName, std::int16_t pageLines);

  // The header, written at the start of every page; the foot, written
  // before every page end. Either may be empty.
  void SetHeader(PageHook header) { header_ = std::move(header); }
  void SetFoot(PageHook foot) { foot_ = std::move(foot); }
  // Every page ends with the page end string and CR LF, also when it is a
  // lone form feed (the default leaves a lone form feed without a line end).
  void EndFinishedPagesWithLineEnd() { lineEndAfterFoot_ = true; }
  // A finished page ends with this string and CR LF, whatever the printer
  // settings say (a list with its own fixed page end).
  void SetPageEnd(std::string pageEnd) {
    pageEnd_ = std::move(pageEnd);
    lineEndAfterFoot_ = true;
  }

  // Bytes as they stand, counted nowhere (the printer initialisation).
  void Write(std::string_view text);
  // One line with CR LF; counted lines raise the line counter.
  void Line(std::string_view text = {}, bool counted = true);

  // With no page open (line counter 0): raises the page number and writes
  // the header. True when a page was begun.
  bool BeginPageIfNeeded();
  // Foot, page end string and line counter 0.
  void FinishPage();
  // The page end (as the list chose above), line counter 0.
  void EndPage();
  // Empty lines until the line counter reaches count.
  void FillTo(std::int16_t count);
  // Fills the page to its length, then FinishPage.
  void FillAndFinishPage();

  bool IsFull() const { return lines_ >= pageLines_; }
  std::int16_t LineCount() const { return lines_; }
  void SetLineCount(std::int16_t lines) { lines_ = lines; }
  std::int16_t PageNumber() const { return page_; }
  // From the second page on a list shows its carry-over line.
  bool IsContinuation() const { return page_ > 1; }
  std::int16_t PageLines() const { return pageLines_; }

  // Esc waiting: the J/N question questionMask (default answer as given).
  // Called before every line; it looks at the keyboard at the pace of a
  // long walk (walk_progress.h), not at every line.
  // On "J" the printer is reset when the output is "PRN" or "LPT1" and the
  // output is closed; true then, and the list must stop. Other keys waiting
  // are dropped.
  bool StopRequested(std::int16_t questionMask, char defaultAnswer);

  void Close();

 private:
  ListOutput& output_;
  WalkProgress pace_;
  std::string outputName_;
  std::int16_t pageLines_;
  std::int16_t lines_ = 0;
  std::int16_t page_ = 0;
  PageHook header_;
  PageHook foot_;
  bool lineEndAfterFoot_ = false;
  std::string pageEnd_;  // empty: the page end string of the settings
};

// A list without a single record: its one line, the page end, the output
// closed.
void PrintEmptyList(PrintPage& page, std::string_view line);

// The record walk of a printed list, its first record read: for each record
// a page begun where none is open, Esc answered (questionMask, default as
// given), the record printed and the next one read. A full page is
// finished; after the last record the page is filled to its length and
// finished, and the output closed. False when the print was stopped. When
// walkComplete is given and says false after the last read (a read failed,
// not the end of the records), the output is closed where it stands,
// without the foot of a complete list, and the result is false.
bool PrintRecords(PrintPage& page, std::int16_t questionMask, char defaultAnswer,
                  const std::function<void()>& printRecord, const std::function<bool()>& readNext,
                  const std::function<bool()>& walkComplete = {});

}  // namespace tools
