/*
 * Drives a list page by page on a line counter in which 0 means that no page is open. A page
 * begins with the header, collects counted lines, and ends with foot and page end, which set the
 * counter back to 0. The record walk on top of this closes the output on each way out.
 */
#include "shared/tools/print_page.h"

#include "platform/dos/printer.h"
#include "shared/mask/keys.h"
#include "shared/tools/print_settings.h"
#include "shared/tools/question_box.h"

namespace tools {

std::string FitText(std::string_view text, std::size_t width) {
  std::string fitted(text.substr(0, width));
  fitted.resize(width, ' ');
  return fitted;
}

std::string FitTextRight(std::string_view text, std::size_t width) {
  if (text.size() >= width) return std::string(text.substr(0, width));
  return std::string(width - text.size(), ' ') + std::string(text);
}

PrintPage::PrintPage(ListOutput& output, std::string_view outputName, std::int16_t pageLines)
    : output_(output), outputName_(outputName), pageLines_(pageLines) {}

void PrintPage::Write(std::string_view text) { output_.Write(text); }

void PrintPage::Line(std::string_view text, bool counted) {
  output_.WriteLine(text);
  if (counted) ++lines_;
}

bool PrintPage::BeginPageIfNeeded() {
  // If neither header nor record counts a line, the counter stays 0 and the next call begins
  // another page.
  if (lines_ != 0) return false;
  ++page_;
  if (header_) header_(*this);
  return true;
}

void PrintPage::FinishPage() {
  if (foot_) foot_(*this);
  EndPage();
}

void PrintPage::EndPage() {
  if (lineEndAfterFoot_) {
    output_.Write(pageEnd_.empty() ? PageEndString() : pageEnd_);
    output_.WriteLine();
  } else {
    // The qualification is needed: a plain EndPage here would name the member function.
    tools::EndPage(output_);
  }
  lines_ = 0;
}

void PrintPage::FillTo(std::int16_t count) {
  while (lines_ < count) Line();
}

void PrintPage::FillAndFinishPage() {
  // Filling comes before the foot, so the foot's lines follow the full page length and are not
  // part of it.
  FillTo(pageLines_);
  FinishPage();
}

bool PrintPage::StopRequested(std::int16_t questionMask, char defaultAnswer) {
  // The pace is asked first, so the keyboard is not polled on every call.
  if (!pace_.Due()) return false;
  mask::KeyCode key = 0;
  if (!mask::PollKey(key)) return false;
  mask::FlushKeyboard();
  if (key != mask::key::kEsc || !AskYesNo(questionMask, defaultAnswer)) return false;
  if (platform::dos::IsPrinterName(outputName_)) InitPrinter();
  Close();
  return true;
}

void PrintPage::Close() { output_.Close(); }

void PrintEmptyList(PrintPage& page, std::string_view line) {
  page.Line(line);
  page.EndPage();
  page.Close();
}

bool PrintRecords(PrintPage& page, std::int16_t questionMask, char defaultAnswer,
                  const std::function<void()>& printRecord, const std::function<bool()>& readNext,
                  const std::function<bool()>& walkComplete) {
  bool more = true;
  while (more) {
    page.BeginPageIfNeeded();
    // A confirmed stop has already closed the output, so this exit does not close it.
    if (page.StopRequested(questionMask, defaultAnswer)) return false;
    printRecord();
    more = readNext();
    if (!more && walkComplete && !walkComplete()) {
      page.Close();
      return false;
    }
    if (!more) {
      page.FillAndFinishPage();
    } else if (page.IsFull()) {
      // Fullness is tested only between records: with 60 lines to a page, a three-line record
      // begun at 59 runs to 62. The next page is begun only when another record exists, so no
      // empty page follows the last one.
      page.FinishPage();
    }
  }
  page.Close();
  return true;
}

}  // namespace tools
