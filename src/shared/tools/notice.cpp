/*
 * Cuts or blank-pads the text to all 80 columns, so that nothing of the old bottom row shows
 * beside it, and empties the keyboard after the message.
 */
#include "shared/tools/notice.h"

#include <string>

#include "shared/mask/keys.h"
#include "shared/mask/message_line.h"

namespace tools {

namespace {
constexpr std::int16_t kNoticeRow = 24;
constexpr std::uint8_t kNoticeAttribute = 0x4F;  // bright white on red
constexpr std::size_t kRowLength = 80;
}  // namespace

void ShowNotice(std::string_view text) {
  std::string row(text.substr(0, kRowLength));
  row.resize(kRowLength, ' ');
  mask::ShowMessageLine(kNoticeRow, 0, kNoticeAttribute, 0, {}, row);
  mask::FlushKeyboard();
}

}  // namespace tools
