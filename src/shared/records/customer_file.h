// The unit of the customers (QDKU.000): the operations of unit_operations.h
// named for Customer (OpenFileOf<CustomerUnit>, GetCustomerRecord ...).
#pragma once

#include "shared/records/shared_records.h"
#include "shared/records/typed_unit.h"

namespace records {

Unit<CustomerRecord>& CustomerUnit();

}  // namespace records
