// Fuzz target: a mask file of any content opened, each of its first masks
// shown, every field bound, and a few keys through the field loop and the
// selection on the headless console. A loop that comes back without having
// read a key (other than Esc after a mask error) is a fault: a program's
// loop around it would turn without waiting.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fuzz_support.h"
#include "platform/console/console.h"
#include "shared/mask/keys.h"
#include "shared/mask/mask.h"
#include "shared/mask/mask_state.h"

namespace {

namespace headless = platform::console::headless;

constexpr std::size_t kMasksShown = 8;
constexpr int kPasses = 4;
constexpr char kKeys[] = "Down \"12x\" Enter Up Tab PgDn F1 Backspace Right \"7\" Esc Esc Esc Esc";

// Storage for any binding a field may take.
struct Storage {
  std::array<char, 256> text{};
  std::int16_t small = 0;
  std::int32_t big = 0;
  platform::real48::Real48 real;
};

// Kept for the process: a damaged mask leaves the table of the mask
// before, with its bindings, current.
std::vector<Storage>& Bound() {
  static std::vector<Storage> storage(130);
  return storage;
}

void BindEveryField() {
  std::vector<Storage>& storage = Bound();
  const std::int16_t count = std::min<std::int16_t>(mask::GetFieldCount(), 129);
  for (std::int16_t n = 1; n <= count; ++n) {
    Storage& s = storage[static_cast<std::size_t>(n)];
    const std::int16_t length = mask::GetFieldLength(n);
    const std::size_t room = std::min<std::size_t>(s.text.size(), static_cast<std::size_t>(std::max<std::int16_t>(length, 0)));
    if (mask::BindField(n, std::span<char>(s.text.data(), room))) continue;
    if (mask::BindField(n, s.small)) continue;
    if (mask::BindField(n, s.big)) continue;
    mask::BindField(n, s.real);
  }
}

// One pass of the loop a program runs; false when it read no key.
bool LoopPass(int pass) {
  const std::size_t before = headless::KeysLeft();
  std::int16_t field = 1;
  const mask::KeyCode key = pass % 2 == 0 ? mask::EditFields(field) : mask::SelectField(field);
  mask::ReadFields(0);
  return headless::KeysLeft() != before || key == mask::key::kEsc;
}

void RunMask(std::int16_t number) {
  headless::SetScript(kKeys);
  try {
    mask::ShowMask(number);
    BindEveryField();
    mask::DisplayFields(0);
    for (int pass = 0; pass < kPasses; ++pass)
      if (!LoopPass(pass)) std::abort();
  } catch (const platform::console::ScriptExhausted&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzzsupport::ScratchDir dir("mask");
  platform::console::UseHeadless();
  dir.Write("FUZZ.MSK", data, size);
  mask::ResetMaskModule();
  if (mask::OpenMaskFile("FUZZ.MSK") != 0) return 0;
  std::vector<std::int16_t> numbers;
  for (const auto& entry : mask::internal::State().maskFile.directory) {
    if (numbers.size() == kMasksShown) break;
    numbers.push_back(entry.maskNumber);
  }
  for (std::int16_t number : numbers) RunMask(number);
  mask::CloseMaskFile();
  mask::ResetMaskModule();
  return 0;
}
