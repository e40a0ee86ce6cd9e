#include "programs/articles/article_entry.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "programs/articles/article_list.h"
#include "programs/articles/article_state.h"
#include "shared/entryform/entry_form.h"
#include "shared/lookup/named_number.h"
#include "shared/lookup/record_lookup.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/records/article_file.h"
#include "shared/records/entry_update.h"
#include "shared/records/supplier_file.h"
#include "shared/tools/discard.h"
#include "shared/tools/numbers.h"
#include "shared/tools/question_box.h"
#include "shared/tools/text.h"

namespace programs::articles {

namespace key = mask::key;
using platform::real48::Real48;
using records::ArticleRecord;
using records::SupplierRecord;

namespace {

constexpr std::int16_t kReceiptMask = 19;
constexpr std::int16_t kPickMask = 25;

constexpr int kPriceDecimals = 2;  // the decimals mask 3 shows prices and stock with

// Fields of mask 3.
constexpr std::int16_t kNumberField = 1, kDescriptionField = 2, kDescription2Field = 3, kPurchaseField = 4,
                       kSalesField = 5, kSupplierField = 6, kSupplierNameField = 7, kSupplierTownField = 8,
                       kOrderNumberField = 9, kOrderDescriptionField = 10, kOrderDescription2Field = 11,
                       kStockField = 12, kUnitField = 13, kPriceNoteField = 14, kMessageField = 15;

enum Message : int { kNoMessage, kEndReached, kNumberMissing, kSupplierMissing };
constexpr std::array<std::string_view, 4> kMessages = {
    "", "Anfang/Ende erreicht", "Bitte Artikelnummer angeben", "Lieferant nicht gefunden"};
constexpr std::size_t kMessageWidth = 40;

// A price or the stock as the screen shows it: read back, the value stays
// the stored one unless the text shown for it was changed.
struct ShownReal {
  records::RealField field;
  Real48 shown;
};

std::string ShownText(const Real48& value) { return tools::FixedPointText(value, 0, kPriceDecimals); }

class ArticleDialog {
 public:
  ArticleDialog(std::int32_t& position, std::int16_t row) : position_(position), row_(row) {}
  void Run();

 private:
  bool IsNew() const { return position_ == 0; }
  bool Open();
  void Bind();
  bool LookUpSupplier();
  void FollowArticleData();
  void ShowReals();
  void TakeReals();
  void Act(mask::KeyCode k);
  void EnterInSupplierField();
  void StepSupplier(bool backward);
  void PickSupplier();
  void ReceiveStock();
  void Delete();
  void Save();
  void ShowMessage();

  std::int32_t& position_;
  std::int16_t row_;
  ArticleRecord& article_ = Articles().record;
  SupplierRecord supplier_{};
  std::int32_t supplierNumber_ = 0;
  std::array<ShownReal, 3> reals_ = {{{ArticleRecord::kPurchasePrice, {}},
                                      {ArticleRecord::kSalesPrice, {}},
                                      {ArticleRecord::kStock, {}}}};
  std::string priceNote_;
  std::array<char, kMessageWidth> messageText_{};
  int message_ = kNoMessage;
  std::int16_t field_ = kNumberField;
  bool done_ = false;
};

// New article: the default supplier and unit of QD.PRM 71 and 72; existing
// article: read again by its position; a copy: the buffer as it is.
bool ArticleDialog::Open() {
  if (!IsNew()) return records::GetArticleDirect(position_, article_);
  if (Articles().copyArticle) return true;
  records::ClearArticleRecord(article_);
  std::int32_t supplier = 0;
  if (!params::ReadParameter(params::kMainParameterFile, params::DefaultSupplierParameter, supplier)) supplier = 0;
  article_.Set(ArticleRecord::kSupplier, supplier);
  std::string unit;
  if (params::ReadParameter(params::kMainParameterFile, params::DefaultUnitParameter, unit))
    article_.SetText(ArticleRecord::kUnit, unit);
  return true;
}

void ArticleDialog::Bind() {
  priceNote_ = "Preise incl. MwSt.";
  std::string net;
  if (params::ReadParameter(params::kMainParameterFile, params::NetDisplayParameter, net) && net == "NETTO")
    priceNote_ = "Preise zzgl. MwSt.";
  mask::BindField(kNumberField, article_.Area(ArticleRecord::kNumber));
  mask::BindField(kDescriptionField, article_.Area(ArticleRecord::kDescription));
  mask::BindField(kDescription2Field, article_.Area(ArticleRecord::kDescription2));
  mask::BindField(kPurchaseField, reals_[0].shown);
  mask::BindField(kSalesField, reals_[1].shown);
  mask::BindField(kSupplierField, supplierNumber_);
  mask::BindField(kSupplierNameField, supplier_.Area(SupplierRecord::kName1));
  mask::BindField(kSupplierTownField, supplier_.Area(SupplierRecord::kTown));
  lookup::HoldFullNumberField(kSupplierField);
  mask::BindField(kOrderNumberField, article_.Area(ArticleRecord::kOrderNumber));
  mask::BindField(kOrderDescriptionField, article_.Area(ArticleRecord::kOrderDescription));
  mask::BindField(kOrderDescription2Field, article_.Area(ArticleRecord::kOrderDescription2));
  mask::BindField(kStockField, reals_[2].shown);
  mask::BindField(kUnitField, article_.Area(ArticleRecord::kUnit));
  mask::BindStringField(kPriceNoteField, priceNote_);
  messageText_.fill(' ');
  mask::BindField(kMessageField, std::span<char>(messageText_));
}

// The screen's supplier by its number (blank name and town when it is not
// on file or the number is 0); false when the number is not 0 and not on
// file.
bool ArticleDialog::LookUpSupplier() {
  supplier_.Clear();
  supplier_.Set(SupplierRecord::kNumber, supplierNumber_);
  return supplierNumber_ == 0 || lookup::CheckNumber(lookup::kSupplierLookup, supplier_);
}

// While the article is new, blank order data follow the article data.
void ArticleDialog::FollowArticleData() {
  if (!IsNew()) return;
  const std::pair<records::TextField, records::TextField> kFollow[] = {
      {ArticleRecord::kOrderNumber, ArticleRecord::kNumber},
      {ArticleRecord::kOrderDescription, ArticleRecord::kDescription},
      {ArticleRecord::kOrderDescription2, ArticleRecord::kDescription2},
  };
  for (const auto& [order, from] : kFollow)
    if (tools::IsBlankArea(article_.Area(order), static_cast<int>(order.width)))
      article_.SetText(order, article_.Text(from));
}

void ArticleDialog::ShowReals() {
  for (ShownReal& r : reals_) r.shown = article_.Get(r.field);
}

// A value whose text was not changed keeps the stored value with all its
// decimals.
void ArticleDialog::TakeReals() {
  for (const ShownReal& r : reals_)
    if (ShownText(r.shown) != ShownText(article_.Get(r.field))) article_.Set(r.field, r.shown);
}

void ArticleDialog::Run() {
  mask::ShowMask(mask::kEntryMask);
  Bind();
  records::SetSupplierKeyNumber(0);
  if (!Open()) {
    // The status box has said so; nothing of another record is shown.
    position_ = 0;
    return;
  }
  supplierNumber_ = article_.Get(ArticleRecord::kSupplier);
  tools::DiscardFlag(LookUpSupplier());
  if (IsNew() && Articles().copyArticle) mask::WriteText(5, 68, 0, " Kopiert ");
  while (!done_) {
    FollowArticleData();
    ShowReals();
    mask::DisplayFields(0);
    mask::KeyCode k = mask::EditFields(field_);
    if (k == key::kEnter && field_ == kUnitField) k = key::kF2;
    mask::ReadFields(0);
    TakeReals();
    Act(k);
    ShowMessage();
  }
}

void ArticleDialog::Act(mask::KeyCode k) {
  switch (k) {
    case key::kEsc: done_ = true; break;
    case key::kF1: mask::ShowMask(mask::kEntryHelpMask); break;
    case key::kF2:
    case key::kCtrlEnter: Save(); break;
    case key::kF5:
      entryform::PrintScreenArea({}, Articles().listOutputName);
      break;
    case key::kF7:
      if (field_ == kSupplierField) PickSupplier();
      break;
    case key::kF8: Delete(); break;
    case key::kF9: ReceiveStock(); break;
    case key::kUp:
      field_ = field_ == kOrderNumberField ? kSupplierField : std::max<std::int16_t>(kNumberField, field_ - 1);
      break;
    case key::kDown:
      field_ = field_ == kSupplierField ? kOrderNumberField : std::min<std::int16_t>(kUnitField, field_ + 1);
      break;
    case key::kPgUp:
      if (field_ == kSupplierField) StepSupplier(true);
      break;
    case key::kPgDn:
      if (field_ == kSupplierField) StepSupplier(false);
      break;
    case key::kEnter:
      if (field_ == kSupplierField)
        EnterInSupplierField();
      else
        field_ = std::min<std::int16_t>(kUnitField, field_ + 1);
      break;
    default: break;
  }
}

void ArticleDialog::EnterInSupplierField() {
  if (LookUpSupplier())
    field_ = kOrderNumberField;
  else
    mask::Beep(0);
}

void ArticleDialog::StepSupplier(bool backward) {
  supplier_.Set(SupplierRecord::kNumber, supplierNumber_);
  if (!lookup::StepRecord(lookup::kSupplierLookup, supplier_, backward)) {
    message_ = kEndReached;
    return;
  }
  supplierNumber_ = supplier_.Get(SupplierRecord::kNumber);
}

void ArticleDialog::PickSupplier() {
  supplier_.Set(SupplierRecord::kNumber, supplierNumber_);
  if (lookup::PickRecord(lookup::kSupplierLookup, kPickMask, 0, supplier_))
    supplierNumber_ = supplier_.Get(SupplierRecord::kNumber);
  else
    tools::DiscardFlag(LookUpSupplier());
}

// The received quantity goes into the record buffer only: it is stored
// with the article (F2) and lost on Esc.
void ArticleDialog::ReceiveStock() {
  mask::PushScreen();
  Real48 quantity{};
  mask::ShowMask(kReceiptMask);
  mask::BindField(1, quantity);
  mask::BindField(2, article_.Area(ArticleRecord::kUnit));
  std::int16_t field = 1;
  for (;;) {
    mask::DisplayFields(0);
    const mask::KeyCode k = mask::EditFields(field);
    mask::ReadFields(0);
    if (k == key::kEnter) {
      article_.SetValue(ArticleRecord::kStock, article_.Value(ArticleRecord::kStock) + quantity.ToDouble());
      break;
    }
    if (k == key::kEsc) break;
  }
  mask::PopScreen();
}

// Only a stored article can be deleted. A delete that fails is shown, and
// the article and the screen stay.
void ArticleDialog::Delete() {
  if (IsNew() || !tools::AskYesNo(mask::kDeleteQuestionMask, 'J')) return;
  ArticleRecord current;
  if (!records::GetArticleDirect(position_, current)) return;
  if (!records::DeleteArticleRecord(position_)) {
    records::ShowArticleStatus();
    return;
  }
  position_ = 0;
  done_ = true;
}

void ArticleDialog::Save() {
  if (tools::IsBlankArea(article_.Area(ArticleRecord::kNumber), static_cast<int>(ArticleRecord::kNumber.width))) {
    message_ = kNumberMissing;
    field_ = kNumberField;
    return;
  }
  if (supplierNumber_ != 0) {
    SupplierRecord probe;
    probe.Clear();
    probe.Set(SupplierRecord::kNumber, supplierNumber_);
    if (!lookup::FindByNumber(lookup::kSupplierLookup, probe)) {
      message_ = kSupplierMissing;
      field_ = kSupplierField;
      return;
    }
  }
  article_.Set(ArticleRecord::kSupplier, supplierNumber_);
  if (!IsNew()) {
    // The article as the screen read it when it opened, never read again
    // here: a stock that another program booked meanwhile, or any other
    // change, is not overwritten (80, the screen stays).
    switch (records::UpdateAsRead(records::ArticleUnit(), article_.bytes, position_)) {
      case records::EntryUpdate::kRefused: return;
      case records::EntryUpdate::kGone: done_ = true; return;  // the list starts again
      case records::EntryUpdate::kWritten: break;
    }
  } else {
    if (!records::InsertArticleRecord(article_)) return;
    position_ = records::GetArticlePosition();
  }
  if (row_ > 0) FillArticleListRow(row_);
  done_ = true;
}

void ArticleDialog::ShowMessage() {
  const std::string_view text = kMessages[static_cast<std::size_t>(message_)];
  messageText_.fill(' ');
  std::copy(text.begin(), text.end(), messageText_.end() - static_cast<std::ptrdiff_t>(text.size()));
  if (message_ == kNoMessage) {
    mask::SetFieldColour(kMessageField, 0x17, 1);
    return;
  }
  mask::SetFieldColour(kMessageField, 0x9F, 1);
  mask::Beep(0);
  message_ = kNoMessage;
}

}  // namespace

void EditArticle(std::int32_t& position, std::int16_t row) {
  ArticleDialog dialog(position, row);
  dialog.Run();
}

}  // namespace programs::articles
