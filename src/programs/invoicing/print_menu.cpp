/*
 * Shows the print menu on mask 29 and sends the chosen entry of one fixed table to the matching
 * document printer. The table drives everything: entry i fills mask field i + 1, and its printer
 * value decides which of its form, kind and level are passed on. The loop works directly on a
 * static item number, so the choice outlives the call.
 */
#include "programs/invoicing/print_menu.h"

#include <array>
#include <string>
#include <string_view>

#include "programs/invoicing/document_print.h"
#include "shared/helpwindow/help_window.h"
#include "shared/mask/mask.h"
#include "shared/tools/discard.h"
#include "shared/tools/print_page.h"

namespace programs::invoicing {

namespace key = mask::key;

namespace {

constexpr std::int16_t kMenuMask = 29;
constexpr std::int16_t kInvoiceItem = 3;
constexpr std::uint8_t kChosenAttribute = 0x70;

enum class Printer { kPriced, kDelivery, kDunning };

struct MenuItem {
  const char* text;
  std::string_view form;
  std::string_view kind;
  Printer printer;
  std::int16_t level;
};

// The order is the field order on the mask: "Rechnung" is third, so kInvoiceItem is 3. Only the
// dunning entries use level, and Print hands their printer no form; their form name serves F2.
constexpr std::array<MenuItem, 6> kItems = {{
    {"Auftragsbest\x84tigung", "QD.F20", "AB", Printer::kPriced, 0},
    {"Lieferschein", "QD.F30", "LS", Printer::kDelivery, 0},
    {"Rechnung", "QD.F10", "RE", Printer::kPriced, 0},
    {"1. Mahnung", "QD.F91", "", Printer::kDunning, 1},
    {"2. Mahnung", "QD.F92", "", Printer::kDunning, 2},
    {"3. Mahnung", "QD.F93", "", Printer::kDunning, 3},
}};

std::int16_t& ChosenItem() {
  static std::int16_t item = kInvoiceItem;
  return item;
}

void Print(const MenuItem& item, std::int32_t invoiceNumber) {
  switch (item.printer) {
    case Printer::kPriced: tools::DiscardResult(PrintPricedDocument(invoiceNumber, item.form, item.kind)); break;
    case Printer::kDelivery: tools::DiscardResult(PrintDeliveryNote(invoiceNumber, item.form)); break;
    case Printer::kDunning: tools::DiscardResult(PrintDunningLetter(invoiceNumber, item.level)); break;
  }
}

}  // namespace

void ResetPrintMenu() { ChosenItem() = kInvoiceItem; }

void RunPrintMenu(std::int32_t invoiceNumber) {
  // The fields are bound to these strings, so they must live as long as the key loop.
  std::array<std::string, kItems.size()> texts;
  mask::ShowMask(kMenuMask);
  for (std::size_t i = 0; i < kItems.size(); ++i) {
    texts[i] = tools::FitText(kItems[i].text, 30);
    mask::BindStringField(static_cast<std::int16_t>(i + 1), texts[i]);
  }
  mask::DisplayFields(0);
  const auto last = static_cast<std::int16_t>(kItems.size());
  std::int16_t& field = ChosenItem();
  for (;;) {
    // The field before the key decides the wrap: Up on item 1 goes to 6, while Up from item 2 does
    // not, even if SelectField has already set field to 1.
    const std::int16_t before = field;
    const mask::KeyCode k = mask::SelectField(field);
    const MenuItem& item = kItems[static_cast<std::size_t>(field - 1)];
    switch (k) {
      case key::kEsc: return;
      case key::kEnter:
        mask::OverSavedScreen([&] {
          mask::SetFieldColour(field, kChosenAttribute, 0);
          Print(item, invoiceNumber);
        });
        return;
      case key::kF2:
        mask::OverSavedScreen([&item] { tools::DiscardResult(helpwindow::EditTextFile(item.form, 2, 1, 22, 78)); });
        break;
      case key::kUp:
        if (before == 1) field = last;
        break;
      case key::kPgDn: field = last; break;
      case key::kDown:
        if (before == last) field = 1;
        break;
      case key::kPgUp: field = 1; break;
      default: break;
    }
  }
}

}  // namespace programs::invoicing
