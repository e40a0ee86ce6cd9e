// The pick-list dialog and the descriptions of the shared records' lists.
#include "shared/listwindow/pick_list.h"

#include <algorithm>
#include <string>
#include <vector>

#include "shared/listwindow/row_window.h"
#include "shared/listwindow/type_ahead.h"
#include "shared/mask/fields.h"
#include "shared/mask/keys.h"
#include "shared/mask/screen.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/tools/numbers.h"
#include "shared/records/article_file.h"
#include "shared/records/booking_text_file.h"
#include "shared/records/cost_type_file.h"
#include "shared/records/customer_file.h"
#include "shared/records/record_operations.h"
#include "shared/records/supplier_file.h"
#include "shared/records/text_template_file.h"
#include "shared/tools/numbers.h"
#include "shared/tools/text.h"

namespace listwindow {

namespace key = mask::key;

namespace {

using records::kGetEqual;
using records::kGetGreaterOrEqual;

// Cuts the part to the row but does not pad it; FillText has to blank the row first.
void PutText(std::span<char> text, std::string_view part) {
  std::copy_n(part.begin(), std::min(part.size(), text.size()), text.begin());
}

// Gives raw record bytes the typed field access of Record. Only as many bytes as both sides hold
// are copied, so a length mismatch cannot run past either buffer.
template <class Record>
Record RecordOf(std::span<const std::uint8_t> bytes) {
  Record rec;
  std::copy_n(bytes.begin(), std::min(bytes.size(), rec.bytes.size()), rec.bytes.begin());
  return rec;
}

// Clears through a typed record, so that the search buffer gets whatever Record::Clear defines as
// empty, and copies the result back over the raw bytes.
template <class Record>
void ClearOf(std::span<std::uint8_t> bytes) {
  Record rec;
  rec.Clear();
  std::copy_n(rec.bytes.begin(), std::min(bytes.size(), rec.bytes.size()), bytes.begin());
}

// The row names the key that fetches the text directly: a letter field "A " shows as "Alt-A " and
// the text.
void FormatBookingText(std::span<const std::uint8_t> bytes, std::span<char> text) {
  const auto rec = RecordOf<records::BookingTextRecord>(bytes);
  PutText(text, "Alt-" + rec.Text(records::BookingTextRecord::kLetter).substr(0, 1) + " " +
                    rec.Text(records::BookingTextRecord::kText));
}

// Serves customers and suppliers alike; Record supplies the field names.
template <class Record>
void FormatAddress(std::span<const std::uint8_t> bytes, std::span<char> text) {
  const auto rec = RecordOf<Record>(bytes);
  PutText(text, tools::IntToText(rec.Get(Record::kNumber), 6) + " " + rec.Text(Record::kName1));
}

// Number, the first 35 characters of the description, stock and sales price.
void FormatArticle(std::span<const std::uint8_t> bytes, std::span<char> text) {
  using A = records::ArticleRecord;
  // The blank, 35 characters of description, 11 of stock and 10 of price take 57 columns. The
  // list's width of 67 leaves ten for the number; anything beyond that is cut off at the right,
  // from the price.
  const auto rec = RecordOf<A>(bytes);
  PutText(text, rec.Text(A::kNumber) + " " + rec.Text(A::kDescription).substr(0, 35) +
                    tools::RealToText(rec.Get(A::kStock), 11, 2) + tools::RealToText(rec.Get(A::kSalesPrice), 10, 2));
}

void FormatCostType(std::span<const std::uint8_t> bytes, std::span<char> text) {
  const auto rec = RecordOf<records::CostTypeRecord>(bytes);
  PutText(text, rec.Text(records::CostTypeRecord::kNumber) + " " + rec.Text(records::CostTypeRecord::kName));
}

void FormatTextTemplate(std::span<const std::uint8_t> bytes, std::span<char> text) {
  using T = records::TextTemplateRecord;
  const auto rec = RecordOf<T>(bytes);
  PutText(text, tools::IntToText(rec.Get(T::kNumber), 6) + " " + rec.Text(T::kDescription));
}

// The key number of the list, made current for the dialog and given back
// on every way out.
class ListKey {
 public:
  // A keyParameter of 0 or less leaves the file on the caller's key. Otherwise the key number
  // comes from the main parameter file, with 0 when it cannot be read, and passes through
  // CheckedKeyNumber before it becomes current.
  ListKey(records::RecordFileUnit& unit, int keyParameter) : unit_(unit), previous_(unit.KeyNumber()) {
    if (keyParameter <= 0) return;
    std::int16_t k = 0;
    if (!params::ReadParameter(params::kMainParameterFile, keyParameter, k)) k = 0;
    unit_.SetKeyNumber(unit_.CheckedKeyNumber(k));
  }
  ~ListKey() {
    if (unit_.KeyNumber() != previous_) unit_.SetKeyNumber(previous_);
  }
  ListKey(const ListKey&) = delete;
  ListKey& operator=(const ListKey&) = delete;

 private:
  records::RecordFileUnit& unit_;
  std::int16_t previous_;
};

// The running dialog: its rows, title and search record.
class PickDialog {
 public:
  // The search record is a copy, so browsing and letter search leave the caller's record alone.
  // The window works on spans of rows_ and search_, and the row source captures this, so the
  // dialog has to stay where it was built while it runs.
  PickDialog(records::RecordFileUnit& unit, const PickListKind& kind, std::span<const std::uint8_t> rec)
      : kind_(kind),
        search_(rec.begin(), rec.end()),
        window_(std::as_writable_bytes(std::span(rows_)), sizeof(PickRow), unit, search_, kAscending,
                RowSource{[this](std::span<std::byte> row) { FillText(row); }, {}, {}}) {
    tools::CopyPadded(title_, kind.title);
  }

  // Shows the mask, binds its fields and fills the rows from the start
  // record.
  void Open(std::int16_t mask) {
    mask::ShowMask(mask);
    // The title, when there is one, takes field 1 and the rows start at field 2; without a title
    // the rows start at field 1. The mask passed in must be laid out to match.
    const std::int16_t heading = kind_.title.empty() ? 0 : 1;
    window_.SetFieldPlan({heading, 1, static_cast<std::int16_t>(heading + 1)});
    if (heading != 0) mask::BindField(1, std::span(title_));
    for (int i = 0; i < kPickRows; ++i)
      mask::BindField(static_cast<std::int16_t>(heading + 1 + i), std::span(rows_[static_cast<std::size_t>(i)].text));
    // The list opens at the record the caller passed in if the current key finds it, otherwise at
    // the first one.
    const bool found = window_.Unit().GetRecord(kGetEqual, search_);
    window_.ScrollList(found ? kFromCurrent : kFromStart);
  }

  // Runs until Enter or Esc; false when the list is empty.
  bool Run(std::int16_t helpMask, std::span<std::uint8_t> rec) {
    for (;;) {
      window_.DisplayRows();
      if (window_.RowCount() <= 0) {
        ShowEmpty();
        return false;
      }
      const mask::KeyCode k = window_.SelectRow();
      if (k == key::kEsc) return false;
      // Rows hold only display text, so the chosen record is read again by its position, this time
      // into the caller's buffer. If that read fails, Enter counts as no choice.
      if (k == key::kEnter) return window_.Unit().GetDirect(window_.PositionAt(window_.CursorRow()), rec);
      if (k == key::kF1) {
        if (helpMask > 0) mask::ShowMask(helpMask);
      } else if (!window_.Navigate(k)) {
        SearchLetter(k);
      }
    }
  }

 private:
  void FillText(std::span<std::byte> row) {
    std::span<char> text = std::span(reinterpret_cast<PickRow*>(row.data())->text);
    // Row storage is used again when the list moves; without the blanks, the tail of a longer
    // earlier text would remain behind a shorter one.
    std::fill(text.begin(), text.end(), ' ');
    if (kind_.formatRow) kind_.formatRow(search_, text.first(std::min(kind_.textWidth, text.size())));
  }

  // The message over the caller's screen, not over the list.
  static void ShowEmpty() {
    // Takes off the screen ShowPickList saved, which removes the list, and saves it again at once.
    // The stack is then as deep as before, and the SavedScreen there still finds its entry when it
    // ends.
    mask::PopScreen();
    mask::PushScreen();
    mask::ShowMask(kPickEmptyMask);
    mask::Beep(0);
    mask::GetKey();
  }

  void SearchLetter(mask::KeyCode k) {
    // Letters work only while the list is sorted by the key they search. For customers that is key
    // 1; if the parameter chose another key, a letter does nothing.
    if (kind_.letterSearchKey < 0 || window_.Unit().KeyNumber() != kind_.letterSearchKey || !IsSearchLetter(k))
      return;
    // The buffer still holds the last record read. Without clearing, typing M over a short name
    // "KELLER" would search from "MELLER" and pass over names such as "MAIER".
    if (kind_.clearRecord) kind_.clearRecord(search_);
    if (kind_.letterOffset < search_.size()) search_[kind_.letterOffset] = k;
    // The search takes the first record at or after the letter, so a letter without entries lands
    // on the next name. When nothing follows, the rows stay as they are.
    if (window_.Unit().GetRecord(kGetGreaterOrEqual, search_)) window_.ScrollList(kFromCurrent);
  }

  const PickListKind& kind_;
  std::array<PickRow, kPickRows> rows_{};
  std::array<char, kPickTitleWidth> title_{};
  // Record buffer of the window and search key in one: each row is formatted from it, and a letter
  // search overwrites it. Declared before window_, which is built on it.
  std::vector<std::uint8_t> search_;
  RowWindow window_;
};

}  // namespace

const PickListKind kBookingTextPickList{.title = "Buchungstexte",
                                        .textWidth = 80,
                                        .clearRecord = ClearOf<records::BookingTextRecord>,
                                        .formatRow = FormatBookingText};
// Letter search writes at the short name's offset, which has to be the leading field of key 1 for
// the search to land correctly. The same holds for the suppliers.
const PickListKind kCustomerPickList{.title = "Kunden",
                                     .textWidth = 40,
                                     .keyParameter = params::CustomerPickKeyParameter,
                                     .letterSearchKey = 1,
                                     .letterOffset = records::AddressFields::kShortName.offset,
                                     .clearRecord = ClearOf<records::CustomerRecord>,
                                     .formatRow = FormatAddress<records::CustomerRecord>};
const PickListKind kSupplierPickList{.title = "Lieferanten",
                                     .textWidth = 40,
                                     .keyParameter = params::SupplierPickKeyParameter,
                                     .letterSearchKey = 1,
                                     .letterOffset = records::AddressFields::kShortName.offset,
                                     .clearRecord = ClearOf<records::SupplierRecord>,
                                     .formatRow = FormatAddress<records::SupplierRecord>};
const PickListKind kCostTypePickList{.title = "Kostenarten",
                                     .textWidth = 40,
                                     .clearRecord = ClearOf<records::CostTypeRecord>,
                                     .formatRow = FormatCostType};

// The empty title means that the mask has no heading field, so the first row is bound to field 1.
const PickListKind kArticlePickList{.title = {},
                                    .textWidth = 67,
                                    .keyParameter = params::ArticlePickKeyParameter,
                                    .clearRecord = ClearOf<records::ArticleRecord>,
                                    .formatRow = FormatArticle};

const PickListKind kTextTemplatePickList{.title = "Text-Vorlagen",
                                         .textWidth = 67,
                                         .clearRecord = ClearOf<records::TextTemplateRecord>,
                                         .formatRow = FormatTextTemplate};

bool ShowPickList(records::RecordFileUnit& unit, const PickListKind& kind, std::int16_t mask,
                  std::int16_t helpMask, std::span<std::uint8_t> rec) {
  // The buffer must be exactly one record long, as the file unit reads whole records into it and
  // into its copy. A mismatch returns before the key or the screen is touched.
  if (rec.size() != static_cast<std::size_t>(unit.RecordLength())) return false;
  // The order of these locals matters: the key is set before the dialog looks up its start record,
  // and the screen is saved before the mask is drawn. On return the screen comes back first, then
  // the key.
  ListKey listKey(unit, kind.keyParameter);
  const mask::SavedScreen saved;
  PickDialog dialog(unit, kind, rec);
  dialog.Open(mask);
  return dialog.Run(helpMask, rec);
}

// In this and the following functions rec works both ways: on entry it names the record the list
// opens at, and after true it holds the chosen one. A caller without a starting point passes a
// cleared record.
bool ShowBookingTextPickList(std::int16_t mask, std::int16_t helpMask, records::BookingTextRecord& rec) {
  return ShowPickList(records::BookingTextUnit(), kBookingTextPickList, mask, helpMask, rec.bytes);
}
bool ShowCustomerPickList(std::int16_t mask, std::int16_t helpMask, records::CustomerRecord& rec) {
  return ShowPickList(records::CustomerUnit(), kCustomerPickList, mask, helpMask, rec.bytes);
}
bool ShowSupplierPickList(std::int16_t mask, std::int16_t helpMask, records::SupplierRecord& rec) {
  return ShowPickList(records::SupplierUnit(), kSupplierPickList, mask, helpMask, rec.bytes);
}
bool ShowCostTypePickList(std::int16_t mask, std::int16_t helpMask, records::CostTypeRecord& rec) {
  return ShowPickList(records::CostTypeUnit(), kCostTypePickList, mask, helpMask, rec.bytes);
}
bool ShowArticlePickList(std::int16_t mask, std::int16_t helpMask, records::ArticleRecord& rec) {
  return ShowPickList(records::ArticleUnit(), kArticlePickList, mask, helpMask, rec.bytes);
}

bool ShowTextTemplatePickList(std::int16_t mask, std::int16_t helpMask, records::TextTemplateRecord& rec) {
  return ShowPickList(records::TextTemplateUnit(), kTextTemplatePickList, mask, helpMask, rec.bytes);
}

}  // namespace listwindow
