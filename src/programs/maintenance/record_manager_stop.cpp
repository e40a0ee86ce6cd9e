/*
 * Sends one stop call to the record manager with empty buffers, after setting up the mask run
 * time.
 */
#include "programs/maintenance/record_manager_stop.h"

#include <array>

#include "shared/mask/profile.h"
#include "shared/records/record_manager.h"
#include "shared/records/record_operations.h"
#include "shared/tools/discard.h"

namespace programs::maintenance {

int RunRecordManagerStop() {
  // Only the run time's variables: no mask file, no screen.
  mask::InitMaskRunTime(mask::kParameterEditorRunTime);
  records::PositionBlock block{};
  std::array<std::uint8_t, 2> data{};
  std::array<std::uint8_t, 2> key{};
  std::int16_t dataLength = 0;
  // The status is dropped on purpose: a refused stop still ends with exit code 0.
  tools::DiscardResult(records::RecordManagerCall(records::kStopRecordManager, block, data, dataLength, key, 0));
  return 0;
}

}  // namespace programs::maintenance
