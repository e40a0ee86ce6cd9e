// The trial balance's list window: eight rows of cost types with their
// stored sums, scrolled over the cost-type file in its key order.
#include <array>

#include "platform/recordengine/recordengine.h"
#include "programs/cashbook/report_common.h"
#include "programs/cashbook/trial_balance.h"
#include "shared/mask/mask.h"
#include "shared/records/cost_type_file.h"
#include "shared/tools/print_page.h"

namespace programs::cashbook {

namespace {

namespace op = platform::recordengine;
using records::CostTypeRecord;

constexpr std::size_t kRows = 8;
constexpr std::int16_t kFieldsPerRow = 5;
// The eight rows use fields 3 to 42 (3 + 8 * 5 = 43), so the cursor fields, one per row, run from
// 43 to 50.
constexpr std::int16_t kFirstCursorField = 43;
constexpr std::int16_t kEmptyListMask = 5;
constexpr char kTitle[] = "Summen- und Saldenliste       ";

// One displayed cost type. position is the record's place in the file, by which Scroll and Back
// find it again; the character arrays are bound directly to mask fields.
struct Row {
  std::int32_t position = 0;
  std::array<char, 6> number{};
  std::array<char, 30> name{};
  std::array<char, 10> income{};
  std::array<char, 10> expense{};
  std::array<char, 10> balance{};
};

template <std::size_t N>
void Put(std::array<char, N>& cells, std::string_view text) {
  const std::string fitted = tools::FitText(text, N);
  std::copy(fitted.begin(), fitted.end(), cells.begin());
}

// Keeps up to eight neighbouring records, the first count_ elements of rows_ being in use.
// Scrolling rereads a row at the window's edge by its position and walks on from there.
class TrialBalanceWindow {
 public:
  // Both headings are padded to ten characters, so the bound field has the same width either way.
  explicit TrialBalanceWindow(bool net) : heading_(net ? "     Netto" : "    Brutto") {
    Clear();
    Put(title_, kTitle);
  }

  // The mask fields refer to this object's own arrays, so the window must stay in place while the
  // mask is in use. Row 0 takes fields 3 to 7, row 7 fields 38 to 42.
  void Bind() {
    mask::BindField(1, std::span<char>(title_));
    mask::BindField(2, std::span<char>(heading_.data(), heading_.size()));
    for (std::size_t i = 0; i < kRows; ++i) {
      const auto first = static_cast<std::int16_t>(3 + kFieldsPerRow * static_cast<std::int16_t>(i));
      mask::BindField(first, std::span<char>(rows_[i].number));
      mask::SetFieldType(first, mask::fieldtype::kUpperText);
      mask::BindField(static_cast<std::int16_t>(first + 1), std::span<char>(rows_[i].name));
      mask::BindField(static_cast<std::int16_t>(first + 2), std::span<char>(rows_[i].income));
      mask::BindField(static_cast<std::int16_t>(first + 3), std::span<char>(rows_[i].expense));
      mask::BindField(static_cast<std::int16_t>(first + 4), std::span<char>(rows_[i].balance));
    }
    cursor_ = kFirstCursorField;
  }

  // 42 with eight rows; 2 with none, which leaves just the title and the heading.
  std::int16_t LastField() const { return static_cast<std::int16_t>(count_ * kFieldsPerRow + 2); }
  std::size_t Count() const { return count_; }
  std::int16_t& Cursor() { return cursor_; }
  std::size_t CursorRow() const { return static_cast<std::size_t>(cursor_ - kFirstCursorField); }
  std::int16_t LastCursor() const {
    return static_cast<std::int16_t>(kFirstCursorField + (count_ == 0 ? 0 : count_ - 1));
  }

  void Display() {
    for (std::int16_t f = 1; f <= LastField(); ++f) mask::DisplayFields(f);
    for (std::int16_t f = static_cast<std::int16_t>(LastField() + 1); f <= 42; ++f) mask::ClearFields(f);
  }

  // n = 0: from the first cost type; 999: from the record in hand; below 0
  // back, above 0 on. True when the first row changed.
  bool Scroll(int n, CostTypeRecord& rec) {
    const std::int32_t firstBefore = rows_[0].position;
    if (n == 0 || n == 999) {
      Clear();
      // When there is no first record the window stays cleared with a count of 0, by which
      // ShowTrialBalanceList recognises the empty list.
      if (n == 0 && !ReadCostType(op::kOpGetFirst, rec)) return false;
      Fill(0, rec);
      count_ = 1;
      cursor_ = kFirstCursorField;
      while (count_ < kRows && ReadCostType(op::kOpGetNext, rec)) Fill(count_++, rec);
      // Too few records followed, so the rest come from before row 1. After Ctrl-End one row is
      // filled, Back brings in up to seven, and the cursor moves down with its record to row 8.
      if (count_ < kRows) Back(static_cast<int>(kRows - count_), rec, n == 999);
      return true;
    }
    if (count_ == 0) return false;
    if (n < 0) {
      Back(-n, rec, false);
    } else {
      // Goes back to the last shown record first, because the file's current record may be
      // elsewhere, for instance after printing or scrolling up.
      if (!records::GetCostTypeDirect(rows_[count_ - 1].position, rec)) return false;
      for (int i = 0; i < n && ReadCostType(op::kOpGetNext, rec); ++i) {
        std::move(rows_.begin() + 1, rows_.end(), rows_.begin());
        Fill(count_ - 1, rec);
      }
    }
    // True also when fewer than n records were left to scroll; false means the window is already
    // at the end, and the paging keys then move the cursor instead.
    return rows_[0].position != firstBefore;
  }

 private:
  void Clear() {
    for (Row& row : rows_) {
      // Row{} leaves zero bytes in the cells, so they are filled with blanks afterwards.
      row = Row{};
      row.number.fill(' ');
      row.name.fill(' ');
      row.income.fill(' ');
      row.expense.fill(' ');
      row.balance.fill(' ');
    }
    count_ = 0;
  }

  void Fill(std::size_t i, const CostTypeRecord& rec) {
    Row& row = rows_[i];
    // Takes the position of the record read last, so Fill must follow the read of rec with no
    // other cost-type read in between.
    row.position = records::GetCostTypePosition();
    Put(row.number, rec.Text(CostTypeRecord::kNumber));
    Put(row.name, rec.Text(CostTypeRecord::kName));
    const double income = rec.Value(CostTypeRecord::kIncomeSum);
    const double expense = rec.Value(CostTypeRecord::kExpenseSum);
    Put(row.income, income != 0 ? AmountText(income, 10) : "");
    Put(row.expense, expense != 0 ? AmountText(expense, 10) : "");
    Put(row.balance, income != 0 && expense != 0 ? AmountText(income - expense, 10) : "");
  }

  // Up to n records before row 1 come in at the top.
  void Back(int n, CostTypeRecord& rec, bool cursorFollows) {
    if (!records::GetCostTypeDirect(rows_[0].position, rec)) return;
    for (int i = 0; i < n && ReadCostType(op::kOpGetPrevious, rec); ++i) {
      // A window not yet full grows by a row; a full one loses its last row in the move below.
      if (count_ < kRows) {
        ++count_;
        if (cursorFollows) ++cursor_;
      }
      // Runs from the back because source and target overlap. With count_ now 4, rows 0 to 2 move
      // to 1 to 3 and row 0 is free.
      std::move_backward(rows_.begin(), rows_.begin() + static_cast<std::ptrdiff_t>(count_ - 1),
                         rows_.begin() + static_cast<std::ptrdiff_t>(count_));
      Fill(0, rec);
    }
  }

  std::array<Row, kRows> rows_{};
  std::size_t count_ = 0;
  std::int16_t cursor_ = kFirstCursorField;
  std::array<char, 30> title_{};
  std::string heading_;
};

// False when the list ends.
bool HandleKey(mask::KeyCode key, TrialBalanceWindow& w, CostTypeRecord& rec, bool net, std::string& outputName) {
  std::int16_t& cursor = w.Cursor();
  switch (key) {
    case mask::key::kUp:
    case mask::key::kBackspace:
    case mask::key::kShiftTab:
      if (cursor == kFirstCursorField) w.Scroll(-1, rec); else --cursor;
      break;
    case mask::key::kDown:
    case mask::key::kTab:
    case mask::key::kBlank:
      if (cursor < w.LastCursor()) ++cursor; else w.Scroll(1, rec);
      break;
    case mask::key::kPgUp:
      // Seven of eight rows, so that one row of the old page stays in view.
      if (!w.Scroll(-7, rec)) cursor = kFirstCursorField;
      break;
    case mask::key::kPgDn:
      if (!w.Scroll(7, rec)) cursor = w.LastCursor();
      break;
    case mask::key::kCtrlPgUp: cursor = kFirstCursorField; break;
    case mask::key::kCtrlPgDn: cursor = w.LastCursor(); break;
    case mask::key::kCtrlHome:
      w.Scroll(0, rec);
      cursor = kFirstCursorField;
      break;
    case mask::key::kCtrlEnd:
      if (ReadCostType(op::kOpGetLast, rec)) w.Scroll(999, rec);
      break;
    case mask::key::kF5:
      mask::PushScreen();
      PrintTrialBalance(true, net, outputName);
      mask::PopScreen();
      break;
    case mask::key::kEsc: return false;
    default: break;
  }
  return true;
}

}  // namespace

void ShowTrialBalanceList(std::int16_t maskNumber, bool net, std::string& outputName) {
  mask::PushScreen();
  mask::ShowMask(maskNumber);
  TrialBalanceWindow window(net);
  window.Bind();
  CostTypeRecord rec;
  rec.Clear();
  window.Scroll(0, rec);
  for (;;) {
    window.Display();
    if (window.Count() == 0) {
      // Takes the list mask away and saves the caller's screen again, so the message appears over
      // that screen and the PopScreen at the end still has its match.
      mask::PopScreen();
      mask::PushScreen();
      mask::ShowMask(kEmptyListMask);
      mask::Beep(0);
      mask::GetKey();
      break;
    }
    const mask::KeyCode key = mask::SelectField(window.Cursor());
    if (!HandleKey(key, window, rec, net, outputName)) break;
  }
  mask::PopScreen();
}

}  // namespace programs::cashbook
