#include "programs/invoicing/position_entry.h"

#include <span>
#include <string>
#include <string_view>

#include "programs/invoicing/invoice_numbers.h"
#include "programs/invoicing/invoicing_state.h"
#include "shared/entryform/entry_form.h"
#include "shared/listwindow/booking_text_proposal.h"
#include "shared/listwindow/pick_list.h"
#include "shared/lookup/named_number.h"
#include "shared/lookup/record_lookup.h"
#include "shared/mask/mask.h"
#include "shared/records/article_file.h"
#include "shared/records/invoice_files.h"
#include "shared/records/record_operations.h"
#include "shared/tools/discard.h"
#include "shared/tools/numbers.h"
#include "shared/tools/question_box.h"
#include "shared/tools/text.h"

namespace programs::invoicing {

namespace key = mask::key;
using platform::real48::Real48;
using records::ArticleRecord;
using records::InvoicePositionRecord;
using records::InvoiceTextRecord;

namespace {

constexpr std::int16_t kTextMask = 14;
constexpr std::int16_t kHelpMask = 18;
constexpr std::int16_t kArticleMask = 22;
constexpr std::int16_t kStockMask = 23;
constexpr std::int16_t kPickHelpMask = 26;
constexpr std::int16_t kArticlePickMask = 27;
constexpr std::int16_t kBookingTextPickMask = 28;
constexpr std::int16_t kLineKindMask = 32;

constexpr std::int16_t kNumberField = 1;
constexpr std::int16_t kArticleField = 2;
constexpr std::int16_t kQuantityField = 5;
constexpr std::int16_t kPriceField = 8;
constexpr std::int16_t kTextField = 2;
constexpr std::int16_t kTextPriceField = 3;

// The cursor to the end of the field, after a text was put into it.
constexpr char kToEnd[] = {'\0', static_cast<char>(key::kEnd)};

// Screen rows 6-20; the text line fills its row, so its screen prints
// whole rows.
constexpr entryform::HardcopyArea kPositionArea{.row1 = 6, .row2 = 20};
constexpr entryform::HardcopyArea kTextLineArea{.row1 = 6, .row2 = 20, .column1 = 0, .column2 = 79, .oneBlankMargin = true};

constexpr const char* kLineCommands[] = {"@LZ", "@ZS", "@S", "@REM"};
constexpr char kLineKinds[] = {'L', 'Z', 'S', 'B'};

// The open position dialog: the position, the change for the entry
// screen's writer, the values the mask shows and the writer's result.
// Each dialog starts it afresh.
struct PositionDialog {
  InvoicePositionRecord rec{};
  PositionChange change{};
  std::int32_t position = 0;  // the stored position, 0 for a new one
  std::int32_t proposed = 0;  // the number proposed for a new one
  const PositionWriter* write = nullptr;
  std::optional<std::int32_t> result{};  // the writer's, for the change that ended the dialog
  std::int32_t number = 0;
  Real48 price{};
  ArticleRecord article{};
  std::int32_t quantity = 0;
  Real48 total{};
  std::string stockText;
  InvoiceTextRecord text{};
};

PositionDialog& Dialog() {
  static PositionDialog dialog;
  return dialog;
}

// The common start: the stored position, or a new one with the proposed
// number; false when the stored one, or the last number, cannot be read.
bool StartPosition(std::int32_t position, std::int32_t invoice, PositionKind kind, const PositionWriter& write) {
  PositionDialog& d = Dialog();
  d = PositionDialog{};
  d.write = &write;
  d.position = position;
  InvoicePositionRecord& rec = d.rec;
  rec.Clear();
  d.change.beforePosition = position;
  if (position != 0) {
    if (!records::InvoicePositionUnit().GetDirect(position, rec)) return false;
    d.change.before = rec;
    return true;
  }
  rec.Set(InvoicePositionRecord::kInvoice, invoice);
  const std::optional<std::int32_t> next = NextPositionNumber(invoice, kind);
  if (!next) return false;
  d.proposed = *next;
  rec.Set(InvoicePositionRecord::kPosition, d.proposed);
  return true;
}

std::span<std::uint8_t> PositionBytes() { return Dialog().rec.bytes; }
std::string& ListOutputName() { return Invoicing().listOutputName; }
bool NumberGiven() { return Dialog().number > 0; }

// The save: the change to the writer. The dialog ends with what it stored;
// a failed write keeps it with what was typed.
records::EntryUpdate WriteChange(std::int32_t& /*position*/) {
  PositionDialog& d = Dialog();
  d.change.proposedNumber = d.proposed != 0 && d.number == d.proposed;
  d.change.after = d.rec;
  d.result = (*d.write)(d.change);
  if (d.result) return records::EntryUpdate::kWritten;
  d.change.after.reset();
  d.change.text.reset();
  return records::EntryUpdate::kRefused;
}

// F8 on a stored position, asked first: the delete goes to the writer and
// the dialog ends, whatever it wrote.
bool DeleteKey(bool& ends) {
  PositionDialog& d = Dialog();
  if (d.position != 0 && tools::AskYesNo(mask::kDeleteQuestionMask, 'J')) {
    d.result = (*d.write)(d.change);
    ends = true;
  }
  return true;
}

std::optional<std::int32_t> RunDialog(const entryform::EntryForm& form) {
  PositionDialog& d = Dialog();
  std::int32_t position = d.position;
  entryform::RunEntryForm(form, {.position = position, .recordRead = true});
  d.write = nullptr;
  return d.result;
}

// The article position.

void BindArticleFields() {
  PositionDialog& d = Dialog();
  mask::BindField(1, d.number);
  mask::BindField(2, d.article.Area(ArticleRecord::kNumber));
  mask::BindField(3, d.article.Area(ArticleRecord::kDescription));
  mask::BindField(4, d.article.Area(ArticleRecord::kDescription2));
  mask::BindField(5, d.quantity);
  mask::BindField(6, d.article.Area(ArticleRecord::kUnit));
  mask::BindStringField(7, d.stockText);
  mask::BindField(8, d.price);
  mask::BindField(9, d.article.Area(ArticleRecord::kUnit));
  mask::BindField(10, d.total);
  lookup::HoldFullNumberField(kArticleField);
}

void StartArticleFields(bool /*copy*/) {
  PositionDialog& d = Dialog();
  d.article.Clear();
  d.article.SetText(ArticleRecord::kNumber, d.rec.Text(InvoicePositionRecord::kArticle));
  if (d.position != 0) tools::DiscardFlag(lookup::FindByNumber(lookup::kArticleLookup, d.article));
  d.price = d.rec.Get(InvoicePositionRecord::kPrice);
  d.number = d.rec.Get(InvoicePositionRecord::kPosition);
  d.quantity = d.rec.Get(InvoicePositionRecord::kQuantity);
}

// What may be sold: the stock, with the quantity this position held of the
// same article given back.
double Available() {
  const PositionDialog& d = Dialog();
  double stock = d.article.Value(ArticleRecord::kStock);
  if (d.change.before &&
      d.change.before->Text(InvoicePositionRecord::kArticle) == d.article.Text(ArticleRecord::kNumber))
    stock += d.change.before->Get(InvoicePositionRecord::kQuantity);
  return stock;
}

void ComputeArticleFields() {
  PositionDialog& d = Dialog();
  d.total = Real48::FromDouble(d.quantity * d.price.ToDouble());
  d.stockText.clear();
  if (Invoicing().rules.stockKeeping && d.article.Text(ArticleRecord::kNumber) != std::string(10, ' ')) {
    std::string unit = d.article.Text(ArticleRecord::kUnit);
    tools::TrimText(unit);
    std::string text = "(Bestand: " + tools::RealToText(Available(), 0, 2) + " " + unit;
    tools::TrimText(text);
    d.stockText = text + ")";
  }
}

void TakeArticlePrice() { Dialog().price = Dialog().article.Get(ArticleRecord::kSalesPrice); }

bool ArticleFound() { return lookup::FindByNumber(lookup::kArticleLookup, Dialog().article); }
bool InStock() { return !Invoicing().rules.stockKeeping || Dialog().quantity <= Available(); }

constexpr entryform::Check kArticleChecks[] = {
    {kNumberField, NumberGiven}, {kArticleField, ArticleFound}, {kQuantityField, InStock}};

// Only the stock has a message (with its beep); the other checks send the
// cursor back without a sound.
void ShowArticleFault(std::int16_t field) {
  if (field == kQuantityField) tools::ShowMessageMask(kStockMask, "");
}

void ArticleIntoRecord() {
  PositionDialog& d = Dialog();
  d.rec.Set(InvoicePositionRecord::kPosition, d.number);
  d.rec.SetText(InvoicePositionRecord::kArticle, d.article.Text(ArticleRecord::kNumber));
  d.rec.Set(InvoicePositionRecord::kQuantity, d.quantity);
  d.rec.Set(InvoicePositionRecord::kPrice, d.price);
}

// Enter and Down: number, article (on file: its price taken), quantity,
// price.
std::int16_t NextArticleField(std::int16_t field) {
  switch (field) {
    case kNumberField: return kArticleField;
    case kArticleField:
      if (lookup::CheckNumber(lookup::kArticleLookup, Dialog().article)) {
        TakeArticlePrice();
        return kQuantityField;
      }
      mask::Beep(0);
      return kArticleField;
    case kQuantityField: return kPriceField;
    default: return field;
  }
}

std::int16_t PreviousArticleField(std::int16_t field) {
  switch (field) {
    case kPriceField: return kQuantityField;
    case kQuantityField: return kArticleField;
    case kArticleField: return kNumberField;
    default: return field;
  }
}

bool ArticleKey(mask::KeyCode k, std::int16_t edited, std::int16_t& field, bool& ends) {
  switch (k) {
    case key::kEnter:
    case key::kDown: field = NextArticleField(edited); return true;
    case key::kUp: field = PreviousArticleField(edited); return true;
    case key::kPgUp:
    case key::kPgDn:
      if (edited != kArticleField) return true;
      if (lookup::StepRecord(lookup::kArticleLookup, Dialog().article, k == key::kPgUp,
                             records::ArticleUnit().KeyNumber()))
        TakeArticlePrice();
      else
        mask::Beep(0);
      return true;
    case key::kF7:
      if (edited == kArticleField && listwindow::ShowArticlePickList(kArticlePickMask, kPickHelpMask, Dialog().article))
        TakeArticlePrice();
      return true;
    case key::kF8: return DeleteKey(ends);
    default: return false;
  }
}

const entryform::EntryForm kArticleForm{
    .unit = records::AsFileUnit<records::InvoicePositionUnit>, .record = PositionBytes, .bind = BindArticleFields,
    .lastField = kPriceField, .startField = kArticleField, .checks = kArticleChecks, .listOutputName = ListOutputName,
    .started = StartArticleFields, .beforeShow = ComputeArticleFields, .showFault = ShowArticleFault,
    .ownKey = ArticleKey, .beforeSave = ArticleIntoRecord, .store = WriteChange, .hardcopy = kPositionArea,
    .mask = kArticleMask, .helpMask = kHelpMask};

// The text position.

// Its line under the position's numbers: the stored one, or a new one when
// it is not on file.
void StartTextLine() {
  PositionDialog& d = Dialog();
  InvoiceTextRecord& text = d.text;
  text.Clear();
  text.Set(InvoiceTextRecord::kInvoice, d.rec.Get(InvoicePositionRecord::kInvoice));
  text.Set(InvoiceTextRecord::kPosition, d.rec.Get(InvoicePositionRecord::kPosition));
  records::InvoiceTextUnit().SetKeyNumber(0);
  if (d.position != 0 && records::InvoiceTextUnit().GetRecord(records::kGetEqual, text)) {
    d.change.textBefore = text;
  } else {
    text.Clear();
    text.Set(InvoiceTextRecord::kInvoice, d.rec.Get(InvoicePositionRecord::kInvoice));
    text.Set(InvoiceTextRecord::kPosition, d.rec.Get(InvoicePositionRecord::kPosition));
  }
  d.number = d.rec.Get(InvoicePositionRecord::kPosition);
  d.price = d.rec.Get(InvoicePositionRecord::kPrice);
}

void BindTextFields() {
  PositionDialog& d = Dialog();
  mask::BindField(1, d.number);
  mask::BindField(2, d.text.Area(InvoiceTextRecord::kText));
  mask::BindField(3, d.price);
}

// F6: the line becomes the print command of the kind chosen, the cursor
// behind it.
void ChooseLineCommand() {
  char kind = 'L';
  if (!mask::OverSavedScreen([&kind] { return ChooseTextLineKind(kind); })) return;
  for (std::size_t i = 0; i < 4; ++i)
    if (kLineKinds[i] == kind) Dialog().text.SetText(InvoiceTextRecord::kText, kLineCommands[i]);
  mask::PendingKeys().assign(kToEnd, sizeof kToEnd);
}

bool TextKey(mask::KeyCode k, std::int16_t edited, std::int16_t& /*field*/, bool& ends) {
  if (edited == kTextField && listwindow::IsProposalKey(k)) {
    // The proposal takes the first 60 characters of the line.
    tools::DiscardFlag(listwindow::TakeBookingTextProposal(k, kBookingTextPickMask, kPickHelpMask,
                                                           Dialog().text.Area(InvoiceTextRecord::kText).first(60),
                                                           listwindow::ProposalCursor::kAtEnd));
    return true;
  }
  if (k == key::kF6) {
    ChooseLineCommand();
    return true;
  }
  if (k == key::kF8) return DeleteKey(ends);
  return false;
}

constexpr entryform::Check kTextChecks[] = {{kNumberField, NumberGiven}};

void TextIntoRecord() {
  PositionDialog& d = Dialog();
  d.rec.SetText(InvoicePositionRecord::kArticle, records::kTextPositionArticle);
  d.rec.Set(InvoicePositionRecord::kPosition, d.number);
  d.rec.Set(InvoicePositionRecord::kQuantity, 1);
  d.rec.Set(InvoicePositionRecord::kPrice, d.price);
  d.change.text = d.text;
}

// A position number that is not given sends the cursor back without a sound.
const entryform::EntryForm kTextForm{
    .unit = records::AsFileUnit<records::InvoicePositionUnit>, .record = PositionBytes, .bind = BindTextFields,
    .lastField = kTextPriceField, .startField = kTextField, .checks = kTextChecks, .listOutputName = ListOutputName,
    .showFault = [](std::int16_t) {}, .ownKey = TextKey, .beforeSave = TextIntoRecord, .store = WriteChange,
    .hardcopy = kTextLineArea, .mask = kTextMask, .helpMask = kHelpMask};

}  // namespace

std::optional<std::int32_t> EditArticlePosition(std::int32_t position, std::int32_t invoice,
                                                const PositionWriter& write) {
  if (!StartPosition(position, invoice, PositionKind::kArticle, write)) return std::nullopt;
  return RunDialog(kArticleForm);
}

std::optional<std::int32_t> EditTextPosition(std::int32_t position, std::int32_t invoice,
                                             const PositionWriter& write) {
  if (!StartPosition(position, invoice, PositionKind::kText, write)) return std::nullopt;
  StartTextLine();
  return RunDialog(kTextForm);
}

bool ChooseTextLineKind(char& kind) {
  mask::ShowMask(kLineKindMask);
  std::int16_t& field = Invoicing().lineKindChoice;
  if (field < 1 || field > 4) field = 1;
  for (;;) {
    mask::DisplayFields(0);
    const mask::KeyCode k = mask::SelectField(field);
    const char letter = static_cast<char>(mask::UpCaseChar(static_cast<std::uint8_t>(k)));
    for (std::int16_t i = 0; i < 4; ++i)
      if (k < 128 && letter == kLineKinds[i]) field = static_cast<std::int16_t>(i + 1);
    if (k == key::kPgUp) field = 1;
    if (k == key::kPgDn) field = 4;
    if (k == key::kEsc) return false;
    if (k == key::kEnter) {
      kind = kLineKinds[field - 1];
      return true;
    }
  }
}

}  // namespace programs::invoicing
