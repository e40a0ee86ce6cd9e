// The one unit of the suppliers (QDLI.000).
#include "shared/records/supplier_file.h"

namespace records {

RECORDS_UNIT_INSTANCE(Supplier, kSupplierFile)

}  // namespace records
