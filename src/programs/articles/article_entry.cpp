#include "programs/articles/article_entry.h"

#include <algorithm>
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
#include "shared/records/supplier_file.h"
#include "shared/tools/discard.h"
#include "shared/tools/numbers.h"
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

// What one call of the screen shows beside the article buffer, set up anew
// at each call.
struct ArticleScreen {
  std::int32_t* position = nullptr;  // the caller's
  SupplierRecord supplier{};
  std::int32_t supplierNumber = 0;
  std::array<ShownReal, 3> reals = {{{ArticleRecord::kPurchasePrice, {}},
                                     {ArticleRecord::kSalesPrice, {}},
                                     {ArticleRecord::kStock, {}}}};
  std::string priceNote{};
  std::array<char, kMessageWidth> messageText{};
  int message = kNoMessage;
};

ArticleScreen& Screen() {
  static ArticleScreen screen;
  return screen;
}

ArticleRecord& Article() { return Articles().record; }
bool IsNew() { return *Screen().position == 0; }

// The default supplier and unit of QD.PRM 71 and 72.
void PrepareNew() {
  ArticleRecord& article = Article();
  records::ArticleUnit().ClearRecord(article);
  std::int32_t supplier = 0;
  if (!params::ReadParameter(params::kMainParameterFile, params::DefaultSupplierParameter, supplier)) supplier = 0;
  article.Set(ArticleRecord::kSupplier, supplier);
  std::string unit;
  if (params::ReadParameter(params::kMainParameterFile, params::DefaultUnitParameter, unit))
    article.SetText(ArticleRecord::kUnit, unit);
}

void Bind() {
  ArticleRecord& article = Article();
  ArticleScreen& screen = Screen();
  screen.priceNote = "Preise incl. MwSt.";
  std::string net;
  if (params::ReadParameter(params::kMainParameterFile, params::NetDisplayParameter, net) && net == "NETTO")
    screen.priceNote = "Preise zzgl. MwSt.";
  mask::BindField(kNumberField, article.Area(ArticleRecord::kNumber));
  mask::BindField(kDescriptionField, article.Area(ArticleRecord::kDescription));
  mask::BindField(kDescription2Field, article.Area(ArticleRecord::kDescription2));
  mask::BindField(kPurchaseField, screen.reals[0].shown);
  mask::BindField(kSalesField, screen.reals[1].shown);
  mask::BindField(kSupplierField, screen.supplierNumber);
  mask::BindField(kSupplierNameField, screen.supplier.Area(SupplierRecord::kName1));
  mask::BindField(kSupplierTownField, screen.supplier.Area(SupplierRecord::kTown));
  lookup::HoldFullNumberField(kSupplierField);
  mask::BindField(kOrderNumberField, article.Area(ArticleRecord::kOrderNumber));
  mask::BindField(kOrderDescriptionField, article.Area(ArticleRecord::kOrderDescription));
  mask::BindField(kOrderDescription2Field, article.Area(ArticleRecord::kOrderDescription2));
  mask::BindField(kStockField, screen.reals[2].shown);
  mask::BindField(kUnitField, article.Area(ArticleRecord::kUnit));
  mask::BindStringField(kPriceNoteField, screen.priceNote);
  screen.messageText.fill(' ');
  mask::BindField(kMessageField, std::span<char>(screen.messageText));
  records::SupplierUnit().SetKeyNumber(0);
}

// The screen's supplier by its number (blank name and town when it is not
// on file or the number is 0); false when the number is not 0 and not on
// file.
bool LookUpSupplier() {
  ArticleScreen& screen = Screen();
  screen.supplier.Clear();
  screen.supplier.Set(SupplierRecord::kNumber, screen.supplierNumber);
  return screen.supplierNumber == 0 || lookup::CheckNumber(lookup::kSupplierLookup, screen.supplier);
}

void Started(bool copy) {
  Screen().supplierNumber = Article().Get(ArticleRecord::kSupplier);
  tools::DiscardFlag(LookUpSupplier());
  if (IsNew() && copy) mask::WriteText(5, 68, 0, " Kopiert ");
}

// The message of the key before (shown once, with a beep), or none.
void ShowMessage() {
  ArticleScreen& screen = Screen();
  const std::string_view text = kMessages[static_cast<std::size_t>(screen.message)];
  screen.messageText.fill(' ');
  std::copy(text.begin(), text.end(), screen.messageText.end() - static_cast<std::ptrdiff_t>(text.size()));
  if (screen.message == kNoMessage) {
    mask::SetFieldColour(kMessageField, 0x17, 1);
    return;
  }
  mask::SetFieldColour(kMessageField, 0x9F, 1);
  mask::Beep(0);
  screen.message = kNoMessage;
}

// While the article is new, blank order data follow the article data.
void FollowArticleData() {
  if (!IsNew()) return;
  ArticleRecord& article = Article();
  const std::pair<records::TextField, records::TextField> kFollow[] = {
      {ArticleRecord::kOrderNumber, ArticleRecord::kNumber},
      {ArticleRecord::kOrderDescription, ArticleRecord::kDescription},
      {ArticleRecord::kOrderDescription2, ArticleRecord::kDescription2},
  };
  for (const auto& [order, from] : kFollow)
    if (tools::IsBlankArea(article.Area(order), static_cast<int>(order.width)))
      article.SetText(order, article.Text(from));
}

void BeforeShow() {
  ShowMessage();
  FollowArticleData();
  for (ShownReal& r : Screen().reals) r.shown = Article().Get(r.field);
}

// A value whose text was not changed keeps the stored value with all its
// decimals.
void TakeReals() {
  for (const ShownReal& r : Screen().reals)
    if (ShownText(r.shown) != ShownText(Article().Get(r.field))) Article().Set(r.field, r.shown);
}

void EnterInSupplierField(std::int16_t& field) {
  if (LookUpSupplier())
    field = kOrderNumberField;
  else
    mask::Beep(0);
}

void StepSupplier(bool backward) {
  ArticleScreen& screen = Screen();
  screen.supplier.Set(SupplierRecord::kNumber, screen.supplierNumber);
  if (!lookup::StepRecord(lookup::kSupplierLookup, screen.supplier, backward)) {
    screen.message = kEndReached;
    return;
  }
  screen.supplierNumber = screen.supplier.Get(SupplierRecord::kNumber);
}

void PickSupplier() {
  ArticleScreen& screen = Screen();
  screen.supplier.Set(SupplierRecord::kNumber, screen.supplierNumber);
  if (lookup::PickRecord(lookup::kSupplierLookup, kPickMask, 0, screen.supplier))
    screen.supplierNumber = screen.supplier.Get(SupplierRecord::kNumber);
  else
    tools::DiscardFlag(LookUpSupplier());
}

// The received quantity goes into the record buffer only: it is stored
// with the article (F2) and lost on Esc.
void ReceiveStock() {
  ArticleRecord& article = Article();
  mask::PushScreen();
  Real48 quantity{};
  mask::ShowMask(kReceiptMask);
  mask::BindField(1, quantity);
  mask::BindField(2, article.Area(ArticleRecord::kUnit));
  std::int16_t field = 1;
  for (;;) {
    mask::DisplayFields(0);
    const mask::KeyCode k = mask::EditFields(field);
    mask::ReadFields(0);
    if (k == key::kEnter) {
      article.SetValue(ArticleRecord::kStock, article.Value(ArticleRecord::kStock) + quantity.ToDouble());
      break;
    }
    if (k == key::kEsc) break;
  }
  mask::PopScreen();
}

// The screen's own keys: the supplier field (Enter, its lookups, Up and
// Down past the supplier's name and town) and the stock receipt.
bool OwnKey(mask::KeyCode k, std::int16_t /*edited*/, std::int16_t& field, bool& /*ends*/) {
  const bool inSupplier = field == kSupplierField;
  switch (k) {
    case key::kUp:
      if (field != kOrderNumberField) return false;
      field = kSupplierField;
      return true;
    case key::kDown:
    case key::kEnter:
      if (!inSupplier) return false;
      if (k == key::kDown)
        field = kOrderNumberField;
      else
        EnterInSupplierField(field);
      return true;
    case key::kPgUp:
    case key::kPgDn:
      if (inSupplier) StepSupplier(k == key::kPgUp);
      return true;
    case key::kF7:
      if (inSupplier) PickSupplier();
      return true;
    case key::kF9: ReceiveStock(); return true;
    default: return false;
  }
}

bool NumberGiven() {
  return !tools::IsBlankArea(Article().Area(ArticleRecord::kNumber), static_cast<int>(ArticleRecord::kNumber.width));
}

bool SupplierOnFile() {
  const std::int32_t number = Screen().supplierNumber;
  if (number == 0) return true;
  SupplierRecord probe;
  probe.Clear();
  probe.Set(SupplierRecord::kNumber, number);
  return lookup::FindByNumber(lookup::kSupplierLookup, probe);
}

constexpr entryform::Check kChecks[] = {{kNumberField, NumberGiven}, {kSupplierField, SupplierOnFile}};

void ShowFault(std::int16_t field) {
  Screen().message = field == kNumberField ? kNumberMissing : kSupplierMissing;
}

// A stored article is updated as the screen read it when it opened, never
// read again before: a stock that another program booked meanwhile, or any
// other change, is not overwritten (80, the screen stays). F8 deletes only
// a stored article; one gone meanwhile keeps the screen after the status
// box.
const entryform::EntryForm kForm{
    .unit = records::AsFileUnit<records::ArticleUnit>,
    .record = []() -> std::span<std::uint8_t> { return Article().bytes; },
    .bind = Bind,
    .lastField = kUnitField,
    .checks = kChecks,
    .listOutputName = []() -> std::string& { return Articles().listOutputName; },
    .prepareNew = PrepareNew,
    .started = Started,
    .beforeShow = BeforeShow,
    .afterRead = TakeReals,
    .showFault = ShowFault,
    .ownKey = OwnKey,
    .beforeSave = [] { Article().Set(ArticleRecord::kSupplier, Screen().supplierNumber); },
    .deletes = true,
    .staysWhenGone = true};

}  // namespace

void EditArticle(std::int32_t& position, std::int16_t row) {
  Screen() = ArticleScreen{.position = &position};
  entryform::RunEntryForm(kForm, {.position = position, .row = row, .copy = Articles().copyArticle,
                                  .refillRow = [](int n) { FillArticleListRow(n); }});
}

}  // namespace programs::articles
