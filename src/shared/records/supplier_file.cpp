// The one unit of the suppliers (QDLI.000).
#include "shared/records/supplier_file.h"

namespace records {

Unit<SupplierRecord>& SupplierUnit() { return TheUnit<SupplierRecord, kSupplierFile>(); }

}  // namespace records
