// The one unit of the closing texts (QDAT.000).
#include "shared/records/closing_text_file.h"

namespace records {

RECORDS_UNIT_INSTANCE(ClosingText, kClosingTextFile)

}  // namespace records
