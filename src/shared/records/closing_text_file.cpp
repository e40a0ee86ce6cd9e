// The one unit of the closing texts (QDAT.000).
#include "shared/records/closing_text_file.h"

namespace records {

Unit<ClosingTextRecord>& ClosingTextUnit() { return TheUnit<ClosingTextRecord, kClosingTextFile>(); }

}  // namespace records
