// The customer program QDMODKU and the supplier program QDMODLI are one
// program; everything in which they differ is a row of this table. The
// address record is the same 698 bytes in both files, with the fields
// behind offset 370 in another order: the table names where they lie.
#pragma once

#include <cstdint>
#include <string_view>

#include "shared/entryform/entry_form.h"
#include "shared/program/program.h"
#include "shared/records/record_bytes.h"
#include "shared/records/record_file_unit.h"
#include "shared/records/shared_records.h"
#include "shared/texttools/document_name.h"

namespace programs::addresses {

// A customer or supplier record: the shared fields by name, the others
// through the program's table.
struct AddressRecord : records::RecordBytes<698>, records::AddressFields {};

struct AddressKind {
  std::string_view programName;   // "QDMODKU"
  // Mask file, QD.PRM block (base+1 layout, base+2 order, base+3 list
  // output), the address file and the cash book with their titles.
  program::ProgramDescription frame;
  records::RecordFileUnit& (*unit)();
  int restartModeParameter;       // TV.PRM
  int restartNumberParameter;
  std::int16_t view2FieldsPerRow;
  char firstSearchDigit;          // digits from this one on open the search
  std::string_view memoFileName;
  // Fields 14, 15 and 17 to 21 of the entry screen.
  records::RealField value14;
  records::Int16Field value15;
  records::TextField placeholderValue;  // KULINU / LIKUNU
  records::TextField letterSalutation;
  records::TextField textLines[3];
  entryform::HardcopyArea hardcopy;  // F5 of the entry screen
  std::string_view numberMessage;  // field 22 when the number is not above 0
  std::string_view turnoverKind;   // the cash-book entries counted: "E " or "A "
  std::string_view printTitle;     // header of the address list
  int printTitleGap;               // blanks between the company name and "Seite"
  // Letters: the placeholder of the number, that of the field at
  // placeholderValue (filled before the telephone, or last), the batch
  // file, and whether the command's arguments take the document and the
  // telefax through placeholders (else the document is added at its end).
  std::string_view numberPlaceholder;
  std::string_view placeholderValueName;
  bool placeholderValueLast;
  std::string_view batchFileName;
  bool fillsCommandPlaceholders;
  texttools::DocumentCommas documentCommas;  // commas of the short name in the document's name
};

extern const AddressKind kCustomerProgram;
extern const AddressKind kSupplierProgram;

// Blanks, number, value 14 and value 15 0.
void ClearAddressRecord(const AddressKind& kind, AddressRecord& rec);

}  // namespace programs::addresses
