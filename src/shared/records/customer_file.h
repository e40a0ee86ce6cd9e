// The unit of the customers (QDKU.000): the operations of unit_operations.h
// named for Customer (OpenCustomerFile, GetCustomerRecord ...).
#pragma once

#include "shared/records/shared_records.h"
#include "shared/records/unit_operations.h"

namespace records {

RECORDS_UNIT_OPERATIONS(Customer, CustomerRecord, kCustomerFile)

}  // namespace records
