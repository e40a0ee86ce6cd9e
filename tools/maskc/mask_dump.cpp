#include "tools/maskc/mask_dump.h"

#include <array>
#include <map>

#include "platform/cp437/cp437.h"
#include "tools/maskc/source_syntax.h"

namespace maskc {
namespace fmt = mask::format;

namespace {

// Bytes a drawing cannot show plainly: NUL, and FFh, which looks like a blank.
bool NeedsCharLine(std::uint8_t ch) { return ch == 0x00 || ch == 0xFF; }

std::uint8_t MostCommonAttr(const std::vector<Cell>& cells) {
  std::array<int, 256> counts{};
  for (const Cell& c : cells) ++counts[c.attr];
  std::size_t best = 0;
  for (std::size_t a = 1; a < counts.size(); ++a) {
    if (counts[a] > counts[best]) best = a;
  }
  return static_cast<std::uint8_t>(best);
}

std::string Line(const std::string& text) { return "  " + text + "\n"; }

std::string Numbers(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += " " + std::to_string(v);
  return out;
}

class MaskDumper {
 public:
  explicit MaskDumper(const MaskModel& m) : m_(m), width_(m.right - m.left + 1) {}

  std::string Dump() {
    out_ = "mask " + std::to_string(m_.number) + " " + KindWord(m_.kind) + "\n";
    out_ += Line("window" + Numbers({m_.top, m_.left, m_.bottom, m_.right}));
    if (m_.previousPage != 0) out_ += Line("prev " + std::to_string(m_.previousPage));
    if (m_.nextPage != 0) out_ += Line("next " + std::to_string(m_.nextPage));
    if (!m_.cells.empty()) DumpCells();
    for (const fmt::FieldDef& f : m_.fields) out_ += Line(FieldLine(f));
    out_ += "end\n";
    return out_;
  }

 private:
  int Row(std::size_t i) const { return m_.top + static_cast<int>(i) / width_; }
  int Column(std::size_t i) const { return m_.left + static_cast<int>(i) % width_; }

  void DumpCells() {
    const std::uint8_t fill = MostCommonAttr(m_.cells);
    AssignSymbols(fill);
    out_ += Line("fill " + HexByte(fill));
    if (!symbols_.empty()) {
      std::string legend = "legend";
      for (const auto& [attr, symbol] : symbols_) legend += std::string(" ") + symbol + "=" + HexByte(attr);
      out_ += Line(legend);
    }
    out_ += Line("screen");
    DumpDrawing([](const Cell& c) {
      std::string s;
      platform::cp437::AppendUtf8(s, NeedsCharLine(c.ch) ? U' ' : platform::cp437::ToUnicode(c.ch));
      return s;
    });
    out_ += Line("end");
    if (!symbols_.empty()) {
      out_ += Line("attrs");
      DumpDrawing([this, fill](const Cell& c) {
        auto it = symbols_.find(c.attr);
        return std::string(1, c.attr == fill || it == symbols_.end() ? ' ' : it->second);
      });
      out_ += Line("end");
    }
    for (std::size_t i = 0; i < m_.cells.size(); ++i) {
      const Cell& c = m_.cells[i];
      if (c.attr != fill && !symbols_.contains(c.attr)) {
        out_ += Line("rect" + Numbers({Row(i), Column(i), Row(i), Column(i)}) + " " + HexByte(c.attr));
      }
    }
    for (std::size_t i = 0; i < m_.cells.size(); ++i) {
      if (NeedsCharLine(m_.cells[i].ch)) {
        out_ += Line("char" + Numbers({Row(i), Column(i)}) + " " + HexByte(m_.cells[i].ch));
      }
    }
  }

  // Every attribute other than the fill gets a legend symbol while symbols
  // last, in the order the attributes first appear; the rest become rects.
  void AssignSymbols(std::uint8_t fill) {
    std::size_t next = 0;
    for (const Cell& c : m_.cells) {
      if (c.attr == fill || symbols_.contains(c.attr) || next == kLegendSymbols.size()) continue;
      symbols_[c.attr] = kLegendSymbols[next++];
    }
  }

  template <typename CellText>
  void DumpDrawing(CellText cellText) {
    for (std::size_t i = 0; i < m_.cells.size(); i += static_cast<std::size_t>(width_)) {
      std::string row = "|";
      for (int x = 0; x < width_; ++x) row += cellText(m_.cells[i + static_cast<std::size_t>(x)]);
      out_ += Line(row + "|");
    }
  }

  static std::string FieldLine(const fmt::FieldDef& f) {
    std::string s = "field " + std::to_string(f.number) + " row " + std::to_string(f.row) + " col " +
                    std::to_string(f.column) + " len " + std::to_string(f.length) + " type " + FieldTypeWord(f.type);
    if (f.decimals != 0) s += " dec " + std::to_string(f.decimals);
    s += " attr " + HexByte(f.normalAttr) + " " + HexByte(f.activeAttr);
    if (f.flags != 0) s += " flags " + FlagsWord(f.flags);
    return s;
  }

  const MaskModel& m_;
  const int width_;
  std::map<std::uint8_t, char> symbols_;
  std::string out_;
};

}  // namespace

std::string DumpMaskFile(const MaskFileModel& model, const std::string& heading) {
  std::string out = "; " + heading + "\n";
  for (const MaskModel& m : model.masks) out += "\n" + MaskDumper(m).Dump();
  return out;
}

}  // namespace maskc
