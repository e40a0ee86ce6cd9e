// The one unit of the cost types (QDKA.000).
#include "shared/records/cost_type_file.h"

namespace records {

Unit<CostTypeRecord>& CostTypeUnit() { return TheUnit<CostTypeRecord, kCostTypeFile>(); }

}  // namespace records
