// A manual check of the field editors in a real terminal: an entry mask
// with one field of every type. Edit with the usual keys; F2 or Esc ends,
// and the values read back are printed. "--fixed" switches on typing reals
// as digits only; "--select" moves a highlight over the fields instead.
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/cp437/cp437.h"
#include "shared/mask/field_loop.h"
#include "shared/mask/fields.h"
#include "shared/mask/mask.h"
#include "tools/maskc/mask_writer.h"

namespace {

namespace fmt = mask::format;
namespace ft = mask::fieldtype;
using platform::real48::Real48;

// The corners belong to the window, so it is 69 - 10 + 1 = 60 cells wide and 17 high.
constexpr std::int16_t kTop = 3, kLeft = 10, kBottom = 19, kRight = 69;
constexpr std::uint8_t kWindowAttr = 0x1F, kFieldAttr = 0x30, kActiveAttr = 0x70;

// One field with its label. length counts screen cells including separators, so a six-digit date
// has length 8, and the placeholder has exactly that many characters.
struct Line {
  const char* label;
  std::int16_t type, length, decimals;
  const char* placeholder;  // what the mask shows in the field's cells
};

// The order sets the field numbers: entry i becomes field i + 1, and BindAll relies on it. A new
// type needs an entry here, the array size raised, a member in Values and a binding with the
// matching number.
constexpr std::array<Line, 11> kLines = {{
    {"Text", ft::kText, 20, 0, "####################"},
    {"Text, gross", ft::kUpperText, 12, 0, "############"},
    {"Text, klein", ft::kLowerText, 12, 0, "############"},
    {"Ganzzahl (16 Bit)", ft::kInt16, 6, 0, "######"},
    {"Ganzzahl (32 Bit)", ft::kInt32, 11, 0, "###########"},
    {"Betrag", ft::kReal, 10, 2, "##########"},
    {"Menge (3 Dez.)", ft::kReal2, 10, 3, "##########"},
    {"Datum TTMMJJ", ft::kDate6, 8, 0, "##.##.##"},
    {"Datum TTMMJJJJ", ft::kDate8, 10, 0, "##.##.####"},
    {"Zeit HHMM", ft::kTime4, 5, 0, "##:##"},
    {"Zeit HHMMSS", ft::kTime6, 8, 0, "##:##:##"},
}};

// Writes one byte per cell, so text must already be in code page 437. Row 5, column 12 is cell (5
// - 3) * 60 + 2 = 122. Text that is too long for its row would run on into the next one, so
// callers must keep it within the window.
void Put(maskc::MaskModel& m, int row, int column, const std::string& text) {
  const int width = kRight - kLeft + 1;
  for (std::size_t i = 0; i < text.size(); ++i)
    m.cells[static_cast<std::size_t>((row - kTop) * width + column - kLeft) + i].ch =
        static_cast<std::uint8_t>(text[i]);
}

maskc::MaskFileModel DemoMask() {
  maskc::MaskModel m;
  m.number = 1;
  m.kind = fmt::kEntryMask;
  m.top = kTop, m.left = kLeft, m.bottom = kBottom, m.right = kRight;
  // Must come before the first Put, which writes by index into existing cells: 17 rows of 60 give
  // 1020.
  m.cells.assign(static_cast<std::size_t>((kBottom - kTop + 1) * (kRight - kLeft + 1)), {' ', kWindowAttr});
  Put(m, kTop, kLeft + 2, platform::cp437::FromUtf8(" Felder aller Typen "));
  Put(m, kBottom, kLeft + 2, platform::cp437::FromUtf8(" F2/Esc: Ende   Ins: Einfügen "));
  for (std::size_t i = 0; i < kLines.size(); ++i) {
    const Line& line = kLines[i];
    // The fields stand on rows 5 to 15, which leaves rows free above the bottom line at 19.
    const auto row = static_cast<std::int16_t>(kTop + 2 + i);
    Put(m, row, kLeft + 2, platform::cp437::FromUtf8(line.label));
    // The placeholder starts in the column the field gets below, so the field covers it exactly.
    Put(m, row, kLeft + 24, line.placeholder);
    fmt::FieldDef f;
    f.number = static_cast<std::int16_t>(i + 1);
    f.row = row;
    f.column = kLeft + 24;
    f.length = line.length;
    f.decimals = line.decimals;
    f.type = line.type;
    f.normalAttr = kFieldAttr;
    f.activeAttr = kActiveAttr;
    f.flags = fmt::kFlagInput | fmt::kFlagBeepOnRefused;
    m.fields.push_back(f);
  }
  maskc::MaskFileModel model;
  model.masks.push_back(m);
  return model;
}

// The variables behind the fields, with their starting values. Strings are in code page 437, and
// upper and lower start with letters of the opposite case to their field. The dates and times are
// digits without separators or a closing zero; date8 has the year first, although the mask shows
// the day first.
struct Values {
  std::string text = "Meier", upper = "m\x81ller", lower = "GRO\xE1";
  std::int16_t small = 42;
  std::int32_t large = 100000;
  Real48 amount = Real48::FromDouble(0.05), quantity = Real48::FromDouble(12.5);
  std::array<char, 6> date6{'2', '4', '1', '2', '3', '1'};
  std::array<char, 8> date8{'2', '0', '2', '4', '0', '2', '2', '9'};
  std::array<char, 4> time4{'0', '9', '3', '0'};
  std::array<char, 6> time6{'2', '3', '5', '9', '5', '9'};
};

// Each type must suit the field of that number in kLines. The chain stops at the first binding
// refused, so the fields after it stay unbound.
bool BindAll(Values& v) {
  return mask::BindStringField(1, v.text) && mask::BindStringField(2, v.upper) && mask::BindStringField(3, v.lower) &&
         mask::BindField(4, v.small) && mask::BindField(5, v.large) && mask::BindField(6, v.amount) &&
         mask::BindField(7, v.quantity) && mask::BindField(8, v.date6) && mask::BindField(9, v.date8) &&
         mask::BindField(10, v.time4) && mask::BindField(11, v.time6);
}

void Print(const Values& v, mask::KeyCode key, std::int16_t field) {
  // The arrays have no closing zero, so the text is built from their size; printf could not take
  // them directly.
  const auto chars = [](const auto& a) { return std::string(a.data(), a.size()); };
  std::printf("ended with key %d in field %d\n", key, field);
  std::printf("text     [%s]\nupper    [%s]\nlower    [%s]\n", platform::cp437::ToUtf8(v.text).c_str(),
              platform::cp437::ToUtf8(v.upper).c_str(), platform::cp437::ToUtf8(v.lower).c_str());
  std::printf("int16    %d\nint32    %d\n", v.small, v.large);
  std::printf("amount   %.10g\nquantity %.10g\n", v.amount.ToDouble(), v.quantity.ToDouble());
  std::printf("date6    %s\ndate8    %s\ntime4    %s\ntime6    %s\n", chars(v.date6).c_str(), chars(v.date8).c_str(),
              chars(v.time4).c_str(), chars(v.time6).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  // Only the first argument is looked at, so the two options cannot be combined.
  const bool fixedPoint = argc > 1 && std::strcmp(argv[1], "--fixed") == 0;
  const bool select = argc > 1 && std::strcmp(argv[1], "--select") == 0;
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "FIELDDEMO.MSK";
  const std::vector<std::uint8_t> bytes = maskc::BuildMaskFile(DemoMask());
  if (std::FILE* out = std::fopen(file.c_str(), "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
  }
  if (!platform::console::UseTerminal()) return 2;
  if (mask::OpenMaskFile(file.string()) != mask::kMaskFileOpened) {
    // The terminal goes back to normal before the message, so that it appears on the ordinary
    // screen.
    platform::console::RestoreTerminal();
    std::fprintf(stderr, "mask file not opened\n");
    return 1;
  }
  mask::FixedPointEntry() = fixedPoint;
  mask::ShowMask(1);
  Values values;
  // The bindings follow ShowMask because field numbers belong to the mask shown, and come before
  // DisplayFields, which needs the values. values lives to the end of main, as the bound fields
  // refer to it.
  if (!BindAll(values)) {
    platform::console::RestoreTerminal();
    std::fprintf(stderr, "binding refused\n");
    return 1;
  }
  mask::DisplayFields(0);
  std::int16_t field = 1;
  mask::KeyCode key = 0;
  for (;;) {
    key = select ? mask::SelectField(field) : mask::EditFields(field);
    // Enter ends only the selection; while editing it leads back to field 1 below.
    if (key == mask::key::kEsc || key == mask::key::kF2 || (select && key == mask::key::kEnter)) break;
    // Chooses where the next round starts: Up goes to field 1 and PgDn to the last field, while
    // other keys keep the field. The next line sends Down and Enter to field 1 as well.
    field = key == mask::key::kUp ? 1 : key == mask::key::kPgDn ? mask::GetFieldCount() : field;
    if (key == mask::key::kDown || key == mask::key::kEnter) field = 1;
  }
  // Brings the field contents into values through the bindings, so it must run while the mask file
  // is still open and before Print.
  mask::ReadFields(0);
  mask::CloseMaskFile();
  platform::console::RestoreTerminal();
  std::filesystem::remove(file);
  // Moves the cursor to the top left and clears the screen, so the results do not mix with the
  // remains of the mask. It follows RestoreTerminal because it writes to the ordinary output.
  std::printf("\033[H\033[2J");
  Print(values, key, field);
  return 0;
}
