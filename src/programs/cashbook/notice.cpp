/*
 * Puts a one-line message on row 24, then flushes the keyboard, so keys typed before the message
 * appeared are dropped.
 */
#include "programs/cashbook/notice.h"

#include "shared/mask/keys.h"
#include "shared/mask/message_line.h"

namespace programs::cashbook {

namespace {
constexpr std::int16_t kNoticeRow = 24;
constexpr std::uint8_t kNoticeAttribute = 0x4F;  // bright white on red
}  // namespace

void ShowNotice(std::string_view text) {
  mask::ShowMessageLine(kNoticeRow, 0, kNoticeAttribute, 0, {}, text);
  mask::FlushKeyboard();
}

}  // namespace programs::cashbook
