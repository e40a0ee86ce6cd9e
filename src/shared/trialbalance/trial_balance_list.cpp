// The trial balance's list window: eight rows of cost types with their
// stored sums, scrolled over the cost-type file in its key order.
#include <array>
#include <cstring>

#include "shared/listwindow/row_window.h"
#include "shared/mask/mask.h"
#include "shared/records/cost_type_file.h"
#include "shared/reports/report_helpers.h"
#include "shared/tools/text.h"
#include "shared/trialbalance/trial_balance.h"

namespace trialbalance {

namespace {

using records::CostTypeRecord;

constexpr int kRows = 8;
constexpr listwindow::FieldPlan kFieldPlan{2, 5, 43};
constexpr std::int16_t kEmptyListMask = 5;
constexpr char kTitle[] = "Summen- und Saldenliste       ";

// The window handles a row as plain bytes and Fill copies it with memcpy, so the members must stay
// trivially copyable: no std::string here.
struct Row {
  std::int32_t position;
  std::array<char, 6> number;
  std::array<char, 30> name;
  std::array<char, 10> income;
  std::array<char, 10> expense;
  std::array<char, 10> balance;
};

template <std::size_t N>
void Put(std::array<char, N>& cells, std::string_view text) {
  const std::string fitted = tools::FitText(text, N);
  std::copy(fitted.begin(), fitted.end(), cells.begin());
}

class TrialBalanceWindow {
 public:
  // net only picks the heading. The rows show the sums as they are stored, so it has to be the
  // flag they were computed with.
  explicit TrialBalanceWindow(bool net)
      : heading_(net ? "     Netto" : "    Brutto"),
        window_(std::as_writable_bytes(std::span(rows_)), sizeof(Row), records::CostTypeUnit(), record_.bytes,
                listwindow::kAscending,
                listwindow::RowSource{[this](std::span<std::byte> row) { Fill(row); }, {}, {}}) {
    record_.Clear();
    Put(title_, kTitle);
    window_.SetFieldPlan(kFieldPlan);
    window_.ClearList();
  }

  void Bind() {
    mask::BindField(1, std::span<char>(title_));
    // Binds the string's own characters, so heading_ must not be assigned or resized while the
    // mask is in use.
    mask::BindField(2, std::span<char>(heading_.data(), heading_.size()));
    for (int i = 0; i < kRows; ++i) {
      // Fields 1 and 2 are the headings, then come five per row: row 0 has fields 3 to 7, row 7
      // has fields 38 to 42.
      const auto first = static_cast<std::int16_t>(kFieldPlan.headingFields + 1 + kFieldPlan.fieldsPerRow * i);
      Row& row = rows_[static_cast<std::size_t>(i)];
      mask::BindField(first, std::span<char>(row.number));
      mask::SetFieldType(first, mask::fieldtype::kUpperText);
      mask::BindField(static_cast<std::int16_t>(first + 1), std::span<char>(row.name));
      mask::BindField(static_cast<std::int16_t>(first + 2), std::span<char>(row.income));
      mask::BindField(static_cast<std::int16_t>(first + 3), std::span<char>(row.expense));
      mask::BindField(static_cast<std::int16_t>(first + 4), std::span<char>(row.balance));
    }
  }

  listwindow::RowWindow& Window() { return window_; }

 private:
  // The row's fields from the cost type in the record buffer.
  void Fill(std::span<std::byte> bytes) {
    Row row;
    // The old bytes are read first, because position is not set here and has to survive the copy
    // back.
    std::memcpy(&row, bytes.data(), sizeof row);
    Put(row.number, record_.Text(CostTypeRecord::kNumber));
    Put(row.name, record_.Text(CostTypeRecord::kName));
    const double income = record_.Value(CostTypeRecord::kIncomeSum);
    const double expense = record_.Value(CostTypeRecord::kExpenseSum);
    Put(row.income, income != 0 ? reports::AmountText(income, 10) : "");
    Put(row.expense, expense != 0 ? reports::AmountText(expense, 10) : "");
    // A balance appears only when both sides have a sum: 100 and 30 give 70, while 100 and 0 leave
    // the cell blank, as the balance would just repeat the income.
    Put(row.balance, income != 0 && expense != 0 ? reports::AmountText(income - expense, 10) : "");
    std::memcpy(bytes.data(), &row, sizeof row);
  }

  std::array<Row, kRows> rows_{};
  CostTypeRecord record_;
  std::array<char, 30> title_{};
  std::string heading_;
  listwindow::RowWindow window_;
};

void ShowEmptyList(mask::SavedScreen& saved) {
  // The screen from before the list is put back first, so that the message does not stand on top
  // of the empty list.
  saved.ShowAgain();
  mask::ShowMask(kEmptyListMask);
  mask::Beep(0);
  mask::GetKey();
}

}  // namespace

void ShowTrialBalanceList(std::int16_t maskNumber, bool net, std::string& outputName) {
  // Taken before the list's mask is drawn; ShowEmptyList needs it as well.
  mask::SavedScreen saved;
  mask::ShowMask(maskNumber);
  TrialBalanceWindow list(net);
  list.Bind();
  listwindow::RowWindow& window = list.Window();
  // Fills the rows from the start of the file; without it the first pass would find no rows to
  // show.
  window.ScrollList(listwindow::kFromStart);
  for (;;) {
    window.DisplayRows();
    if (window.RowCount() == 0) {
      ShowEmptyList(saved);
      break;
    }
    const mask::KeyCode key = window.SelectRow();
    // A key the window has used for moving goes straight back to redrawing the rows.
    if (window.Navigate(key)) continue;
    if (key == mask::key::kEsc) break;
    if (key == mask::key::kF5) {
      // Lives only inside this block, so the list's screen is back before the rows are drawn
      // again. Afterwards the loop goes on, and the list stays open until Esc.
      const mask::SavedScreen printing;
      PrintTrialBalance(true, net, outputName);
    }
  }
}

}  // namespace trialbalance
