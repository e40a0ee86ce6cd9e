// The one unit of the customers (QDKU.000).
#include "shared/records/customer_file.h"

namespace records {

RECORDS_UNIT_INSTANCE(Customer, kCustomerFile)

}  // namespace records
