// The closing texts (QDAT.000): numbered lines by document kind ("RE",
// "AB", "BE", "LS", "AN"), active "J" or kept "N", printed at the foot of
// the invoicing documents. The unit shows message mask 6 with its file name
// itself when the file does not open, so a program lists it with an empty
// title and the failure shows once; invoicing reads the file through its
// own copy of the unit, which names it by its title ("Abschlußtext").
#pragma once

#include "shared/records/record_bytes.h"
#include "shared/records/typed_unit.h"

namespace records {

struct ClosingTextRecord : RecordBytes<88> {
  static constexpr TextField kKind{0, 2};
  static constexpr Int32Field kNumber{2};
  static constexpr TextField kText{6, 80};
  static constexpr TextField kActive{86, 2};  // "J " printed, "N " kept

  void Clear() {  // blanks, number 0
    FillBlanks();
    Set(kNumber, 0);
  }
};

Unit<ClosingTextRecord>& ClosingTextUnit();

// The open of invoicing's copy: no message of the unit's own.
[[nodiscard]] inline bool OpenClosingTextFileQuietly() { return ClosingTextUnit().OpenFileQuietly(); }

}  // namespace records
