// The one unit of the cost types (QDKA.000).
#include "shared/records/cost_type_file.h"

namespace records {

RECORDS_UNIT_INSTANCE(CostType, kCostTypeFile)

}  // namespace records
