// Fuzz target: a parameter file of any content, read as every type at
// every number it could hold (references, damaged records, odd lengths).
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "shared/params/parameter_file.h"
#include "shared/tools/discard.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzzsupport::ScratchDir dir("params");
  dir.Write("QD.PRM", data, size);
  params::InitParameterFileUnit();
  const int last = static_cast<int>(size / 68) + 2;
  for (int number = 0; number <= last && number < 300; ++number) {
    std::string text;
    std::array<char, 8> field{};
    std::int16_t small = 0;
    std::int32_t big = 0;
    double real = 0;
    platform::real48::Real48 real48;
    tools::DiscardFlag(params::ReadParameter("QD.PRM", number, text));
    tools::DiscardFlag(params::ReadParameter("qd.prm", number, field));
    tools::DiscardFlag(params::ReadParameter("QD.PRM", number, small));
    tools::DiscardFlag(params::ReadParameter("QD.PRM", number, big));
    tools::DiscardFlag(params::ReadParameter("QD.PRM", number, real));
    tools::DiscardFlag(params::ReadParameter("QD.PRM", number, real48));
  }
  return 0;
}
