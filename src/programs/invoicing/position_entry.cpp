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

// The cursor to the end of the field, after a text was put into it.
constexpr char kToEnd[] = {'\0', static_cast<char>(key::kEnd)};

// Screen rows 6-20; the text line fills its row, so its screen prints
// whole rows.
constexpr entryform::HardcopyArea kPositionArea{.row1 = 6, .row2 = 20};
constexpr entryform::HardcopyArea kTextLineArea{.row1 = 6, .row2 = 20, .column1 = 0, .column2 = 79, .oneBlankMargin = true};

// The common start: the stored position, or a new one with the proposed
// number; false when the stored one, or the last number, cannot be read.
bool StartPosition(std::int32_t position, std::int32_t invoice, PositionKind kind, PositionChange& change,
                   InvoicePositionRecord& rec, std::int32_t& proposed) {
  rec.Clear();
  proposed = 0;
  change.beforePosition = position;
  if (position != 0) {
    if (!records::GetInvoicePositionDirect(position, rec)) return false;
    change.before = rec;
    return true;
  }
  rec.Set(InvoicePositionRecord::kInvoice, invoice);
  const std::optional<std::int32_t> next = NextPositionNumber(invoice, kind);
  if (!next) return false;
  proposed = *next;
  rec.Set(InvoicePositionRecord::kPosition, proposed);
  return true;
}

bool AskDelete(std::int32_t position) { return position != 0 && tools::AskYesNo(mask::kDeleteQuestionMask, 'J'); }

class ArticleDialog {
 public:
  ArticleDialog(InvoicePositionRecord& rec, PositionChange& change, std::int32_t proposed)
      : rec_(rec), change_(change), proposed_(proposed) {}
  // The writer's result of a store or delete; nullopt on Esc.
  std::optional<std::int32_t> Run(std::int32_t position, const PositionWriter& write);

 private:
  void Bind();
  void Refresh();
  bool Store();
  void TakeArticlePrice();
  double Available() const;

  InvoicePositionRecord& rec_;
  PositionChange& change_;
  std::int32_t proposed_;
  ArticleRecord article_{};
  std::int32_t quantity_ = 0;
  std::int32_t number_ = 0;
  Real48 total_{};
  Real48 price_{};
  std::string stockText_;
  std::int16_t field_ = 2;
};

void ArticleDialog::Bind() {
  mask::ShowMask(kArticleMask);
  mask::BindField(1, number_);
  mask::BindField(2, article_.Area(ArticleRecord::kNumber));
  mask::BindField(3, article_.Area(ArticleRecord::kDescription));
  mask::BindField(4, article_.Area(ArticleRecord::kDescription2));
  mask::BindField(5, quantity_);
  mask::BindField(6, article_.Area(ArticleRecord::kUnit));
  mask::BindStringField(7, stockText_);
  mask::BindField(8, price_);
  mask::BindField(9, article_.Area(ArticleRecord::kUnit));
  mask::BindField(10, total_);
  lookup::HoldFullNumberField(2);
}

// What may be sold: the stock, with the quantity this position held of the
// same article given back.
double ArticleDialog::Available() const {
  double stock = article_.Value(ArticleRecord::kStock);
  if (change_.before && change_.before->Text(InvoicePositionRecord::kArticle) == article_.Text(ArticleRecord::kNumber))
    stock += change_.before->Get(InvoicePositionRecord::kQuantity);
  return stock;
}

void ArticleDialog::Refresh() {
  total_ = Real48::FromDouble(quantity_ * price_.ToDouble());
  stockText_.clear();
  if (Invoicing().rules.stockKeeping && article_.Text(ArticleRecord::kNumber) != std::string(10, ' ')) {
    std::string unit = article_.Text(ArticleRecord::kUnit);
    tools::TrimText(unit);
    std::string text = "(Bestand: " + tools::RealToText(Available(), 0, 2) + " " + unit;
    tools::TrimText(text);
    stockText_ = text + ")";
  }
  mask::DisplayFields(0);
}

void ArticleDialog::TakeArticlePrice() { price_ = article_.Get(ArticleRecord::kSalesPrice); }

bool ArticleDialog::Store() {
  if (number_ <= 0) {
    field_ = 1;
    return false;
  }
  if (!lookup::FindByNumber(lookup::kArticleLookup, article_)) {
    field_ = 2;
    return false;
  }
  if (Invoicing().rules.stockKeeping && quantity_ > Available()) {
    field_ = 5;
    tools::ShowMessageMask(kStockMask, "");  // with its beep
    return false;
  }
  rec_.Set(InvoicePositionRecord::kPosition, number_);
  rec_.SetText(InvoicePositionRecord::kArticle, article_.Text(ArticleRecord::kNumber));
  rec_.Set(InvoicePositionRecord::kQuantity, quantity_);
  rec_.Set(InvoicePositionRecord::kPrice, price_);
  return true;
}

std::optional<std::int32_t> ArticleDialog::Run(std::int32_t position, const PositionWriter& write) {
  Bind();
  article_.Clear();
  article_.SetText(ArticleRecord::kNumber, rec_.Text(InvoicePositionRecord::kArticle));
  if (position != 0) tools::DiscardFlag(lookup::FindByNumber(lookup::kArticleLookup, article_));
  price_ = rec_.Get(InvoicePositionRecord::kPrice);
  number_ = rec_.Get(InvoicePositionRecord::kPosition);
  quantity_ = rec_.Get(InvoicePositionRecord::kQuantity);
  for (;;) {
    Refresh();
    mask::KeyCode k = mask::EditFields(field_);
    if (k == key::kEnter && field_ == 8) k = key::kF2;
    mask::ReadFields(0);
    switch (k) {
      case key::kF1: mask::ShowMask(kHelpMask); break;
      case key::kEnter:
      case key::kDown:
        if (field_ == 1) {
          field_ = 2;
        } else if (field_ == 2) {
          if (lookup::CheckNumber(lookup::kArticleLookup, article_)) {
            TakeArticlePrice();
            field_ = 5;
          }
          else
            mask::Beep(0);
        } else if (field_ == 5) {
          field_ = 8;
        }
        break;
      case key::kUp:
        if (field_ == 8) field_ = 5;
        else if (field_ == 5) field_ = 2;
        else if (field_ == 2) field_ = 1;
        break;
      case key::kPgUp:
      case key::kPgDn:
        if (field_ != 2) break;
        if (lookup::StepRecord(lookup::kArticleLookup, article_, k == key::kPgUp, records::GetArticleKeyNumber()))
          TakeArticlePrice();
        else
          mask::Beep(0);
        break;
      case key::kF7:
        if (field_ == 2 && listwindow::ShowArticlePickList(kArticlePickMask, kPickHelpMask, article_))
          TakeArticlePrice();
        break;
      case key::kF5: entryform::PrintScreenArea(kPositionArea, Invoicing().listOutputName); break;
      case key::kF8:
        if (AskDelete(position)) return write(change_);
        break;
      case key::kF2:
      case key::kCtrlEnter: {
        if (!Store()) break;
        change_.proposedNumber = proposed_ != 0 && number_ == proposed_;
        change_.after = rec_;
        const std::optional<std::int32_t> stored = write(change_);
        if (stored) return stored;
        change_.after.reset();
        break;
      }
      case key::kEsc: return std::nullopt;
      default: break;
    }
  }
}

constexpr const char* kLineCommands[] = {"@LZ", "@ZS", "@S", "@REM"};
constexpr char kLineKinds[] = {'L', 'Z', 'S', 'B'};

}  // namespace

std::optional<std::int32_t> EditArticlePosition(std::int32_t position, std::int32_t invoice,
                                                const PositionWriter& write) {
  PositionChange change;
  InvoicePositionRecord rec;
  std::int32_t proposed = 0;
  if (!StartPosition(position, invoice, PositionKind::kArticle, change, rec, proposed)) return std::nullopt;
  ArticleDialog dialog(rec, change, proposed);
  return dialog.Run(position, write);
}

std::optional<std::int32_t> EditTextPosition(std::int32_t position, std::int32_t invoice,
                                             const PositionWriter& write) {
  PositionChange change;
  InvoicePositionRecord rec;
  std::int32_t proposed = 0;
  if (!StartPosition(position, invoice, PositionKind::kText, change, rec, proposed)) return std::nullopt;
  InvoiceTextRecord text;
  text.Clear();
  text.Set(InvoiceTextRecord::kInvoice, rec.Get(InvoicePositionRecord::kInvoice));
  text.Set(InvoiceTextRecord::kPosition, rec.Get(InvoicePositionRecord::kPosition));
  records::SetInvoiceTextKeyNumber(0);
  if (position != 0 && records::GetInvoiceTextRecord(records::kGetEqual, text)) {
    change.textBefore = text;
  } else {
    text.Clear();  // not found: a new line under the position's numbers
    text.Set(InvoiceTextRecord::kInvoice, rec.Get(InvoicePositionRecord::kInvoice));
    text.Set(InvoiceTextRecord::kPosition, rec.Get(InvoicePositionRecord::kPosition));
  }
  std::int32_t number = rec.Get(InvoicePositionRecord::kPosition);
  Real48 price = rec.Get(InvoicePositionRecord::kPrice);
  mask::ShowMask(kTextMask);
  mask::BindField(1, number);
  mask::BindField(2, text.Area(InvoiceTextRecord::kText));
  mask::BindField(3, price);
  std::int16_t field = 2;
  for (;;) {
    mask::DisplayFields(0);
    mask::KeyCode k = mask::EditFields(field);
    if (field == 2 && listwindow::IsProposalKey(k)) {
      mask::ReadFields(0);
      // The proposal takes the first 60 characters of the line.
      tools::DiscardFlag(listwindow::TakeBookingTextProposal(k, kBookingTextPickMask, kPickHelpMask,
                                                             text.Area(InvoiceTextRecord::kText).first(60),
                                                             listwindow::ProposalCursor::kAtEnd));
      continue;
    }
    if (k == key::kEnter && field == 3) k = key::kF2;
    mask::ReadFields(0);
    switch (k) {
      case key::kEnter:
      case key::kDown:
        if (field < 3) ++field;
        break;
      case key::kUp:
        if (field > 1) --field;
        break;
      case key::kF1: mask::ShowMask(kHelpMask); break;
      case key::kF5: entryform::PrintScreenArea(kTextLineArea, Invoicing().listOutputName); break;
      case key::kF6: {
        mask::PushScreen();
        char kind = 'L';
        const bool chosen = ChooseTextLineKind(kind);
        mask::PopScreen();
        if (chosen) {
          for (std::size_t i = 0; i < 4; ++i)
            if (kLineKinds[i] == kind) text.SetText(InvoiceTextRecord::kText, kLineCommands[i]);
          mask::PendingKeys().assign(kToEnd, sizeof kToEnd);
        }
        break;
      }
      case key::kF8:
        if (AskDelete(position)) return write(change);
        break;
      case key::kF2:
      case key::kCtrlEnter: {
        if (number <= 0) {
          field = 1;
          break;
        }
        rec.SetText(InvoicePositionRecord::kArticle, records::kTextPositionArticle);
        rec.Set(InvoicePositionRecord::kPosition, number);
        rec.Set(InvoicePositionRecord::kQuantity, 1);
        rec.Set(InvoicePositionRecord::kPrice, price);
        change.proposedNumber = proposed != 0 && number == proposed;
        change.after = rec;
        change.text = text;
        const std::optional<std::int32_t> stored = write(change);
        if (stored) return stored;
        change.after.reset();
        change.text.reset();
        break;
      }
      case key::kEsc: return std::nullopt;
      default: break;
    }
  }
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
