// The one unit of the customers (QDKU.000).
#include "shared/records/customer_file.h"

namespace records {

Unit<CustomerRecord>& CustomerUnit() { return TheUnit<CustomerRecord, kCustomerFile>(); }

}  // namespace records
