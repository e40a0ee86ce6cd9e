/*
 * Holds the two constant tables that make one address program serve either customers or suppliers,
 * and the routine that empties a record. Each table bundles texts, parameter numbers, switches and
 * the record fields whose place differs between the two files. Code handed an AddressKind reaches
 * those fields through it, as ClearAddressRecord does, so the table and the record must belong to
 * the same file.
 */
#include "programs/addresses/address_kind.h"

#include "shared/params/parameter_numbers.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/customer_file.h"
#include "shared/records/memo_text.h"
#include "shared/records/supplier_file.h"

namespace programs::addresses {

using records::CustomerRecord;
using records::SupplierRecord;

namespace {

// The address file comes first and the cash book second. Titles are padded to 12 characters, hence
// the blanks around the shorter names.
constexpr program::ProgramFile kCustomerFiles[] = {
    {records::OpenFileOf<records::CustomerUnit>, records::CloseFileOf<records::CustomerUnit>, "Kunden-Stamm"},
    {records::OpenFileOf<records::CashBookUnit>, records::CloseFileOf<records::CashBookUnit>, " Kassenbuch "}};
constexpr program::ProgramFile kSupplierFiles[] = {
    {records::OpenFileOf<records::SupplierUnit>, records::CloseFileOf<records::SupplierUnit>, "Lieferanten "},
    {records::OpenFileOf<records::CashBookUnit>, records::CloseFileOf<records::CashBookUnit>, " Kassenbuch "}};

}  // namespace

// Initialisers must keep the member order of AddressKind. The message literal is split before "er"
// because a hex escape would otherwise take the e as a further digit. Search starts at '1' here,
// so typing 0 does not open it.
const AddressKind kCustomerProgram{
    .programName = "QDMODKU",
    .frame = {.maskFile = "QDMODKU.MSK",
              .parameterBase = params::kCustomerParameterBase,
              .files = kCustomerFiles,
              .exitKeys = {},
              .listAfterClock = true},
    .unit = records::AsFileUnit<records::CustomerUnit>,
    .restartModeParameter = params::kCustomerRestartMode,
    .restartNumberParameter = params::kCustomerRestartNumber,
    .view2FieldsPerRow = 6,
    .firstSearchDigit = '1',
    .memoFileName = records::kCustomerMemoFileName,
    .value14 = CustomerRecord::kValue14,
    .value15 = CustomerRecord::kValue15,
    .placeholderValue = CustomerRecord::kPlaceholderValue,
    .letterSalutation = CustomerRecord::kLetterSalutation,
    .textLines = {CustomerRecord::kTextLine1, CustomerRecord::kTextLine2, CustomerRecord::kTextLine3},
    .hardcopy = {.row1 = 5, .row2 = 23},
    .numberMessage = "          Kundennummer mu\xE1 gr\x94\xE1" "er 0 sein",
    .turnoverKind = "E ",
    .printTitle = "Kundenbestand ",
    .printTitleGap = 18,
    .numberPlaceholder = "&&KUNR&",
    .placeholderValueName = "&&KULINU",
    .placeholderValueLast = false,
    .batchFileName = "TVKU.BAT",
    .fillsCommandPlaceholders = true,
    .documentCommas = texttools::DocumentCommas::kDropped,
};

// Texts are balanced against the customer table: print title and gap add up to 32 in both (14 + 18
// there, 19 + 13 here), and both number messages are 40 characters long, so a changed title needs
// its gap changed too. With '0' as first search digit every digit opens the search.
const AddressKind kSupplierProgram{
    .programName = "QDMODLI",
    .frame = {.maskFile = "QDMODLI.MSK",
              .parameterBase = params::kSupplierParameterBase,
              .files = kSupplierFiles,
              .exitKeys = {},
              .listAfterClock = true},
    .unit = records::AsFileUnit<records::SupplierUnit>,
    .restartModeParameter = params::kSupplierRestartMode,
    .restartNumberParameter = params::kSupplierRestartNumber,
    .view2FieldsPerRow = 7,
    .firstSearchDigit = '0',
    .memoFileName = records::kSupplierMemoFileName,
    .value14 = SupplierRecord::kValue14,
    .value15 = SupplierRecord::kValue15,
    .placeholderValue = SupplierRecord::kPlaceholderValue,
    .letterSalutation = SupplierRecord::kLetterSalutation,
    .textLines = {SupplierRecord::kTextLine1, SupplierRecord::kTextLine2, SupplierRecord::kTextLine3},
    .hardcopy = {.row1 = 6, .row2 = 20},
    .numberMessage = "     Lieferantennummer mu\xE1 gr\x94\xE1" "er 0 sein",
    .turnoverKind = "A ",
    .printTitle = "Lieferantenbestand ",
    .printTitleGap = 13,
    .numberPlaceholder = "&&KNR&",
    .placeholderValueName = "&&LIKUNU",
    .placeholderValueLast = true,
    .batchFileName = "TVLI.BAT",
    .fillsCommandPlaceholders = false,
    .documentCommas = texttools::DocumentCommas::kKept,
};

void ClearAddressRecord(const AddressKind& kind, AddressRecord& rec) {
  // Blanks go in first, since they would overwrite the zeros. Numeric fields cannot stay blank:
  // two blanks in the 16-bit value15 would read as 8224 (hex 2020).
  rec.FillBlanks();
  rec.Set(AddressRecord::kNumber, 0);
  // The place comes from kind, because these fields lie behind the part that both records share.
  rec.Set(kind.value14, platform::real48::Real48{});
  rec.Set(kind.value15, 0);
}

}  // namespace programs::addresses
