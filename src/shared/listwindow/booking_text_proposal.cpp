/*
 * Turns Alt and a letter, or a pick from the F7 list, into one letter and reads the booking text
 * stored under it. Both ways share that read; the text then goes into the caller's field, and
 * queued keys place the cursor.
 */
#include "shared/listwindow/booking_text_proposal.h"

#include <string>
#include <string_view>

#include "shared/listwindow/pick_list.h"
#include "shared/mask/mask.h"
#include "shared/records/booking_text_file.h"
#include "shared/records/record_operations.h"
#include "shared/tools/text.h"

namespace listwindow {

namespace key = mask::key;
using records::BookingTextRecord;

bool IsProposalKey(mask::KeyCode k) { return mask::AltKeyLetter(k) != 0 || k == key::kF7; }

bool TakeBookingTextProposal(mask::KeyCode k, std::int16_t pickMask, std::int16_t helpMask, std::span<std::uint8_t> text,
                             ProposalCursor cursor) {
  BookingTextRecord proposal;
  proposal.Clear();
  char letter = mask::AltKeyLetter(k);
  if (k == key::kF7 && ShowBookingTextPickList(pickMask, helpMask, proposal))
    letter = static_cast<char>(proposal.bytes[0]);
  if (letter == 0) return false;
  proposal.Clear();
  const char letterKey[] = {letter, ' '};
  proposal.SetText(BookingTextRecord::kLetter, std::string_view(letterKey, 2));
  // The lookup needs key 0, and the file stays on it afterwards.
  records::BookingTextUnit().SetKeyNumber(0);
  if (!records::BookingTextUnit().GetRecord(records::kGetEqual, proposal)) return false;
  tools::CopyPadded(text, proposal.Text(BookingTextRecord::kText));
  // An explicit length is passed because the first byte is zero; kAtEnd queues two bytes and so
  // drops the blank.
  static constexpr char kContinue[] = {'\0', static_cast<char>(key::kEnd), ' '};
  mask::PendingKeys().assign(kContinue, cursor == ProposalCursor::kAfterBlank ? sizeof kContinue : 2);
  mask::DisplayFields(0);
  return true;
}

}  // namespace listwindow
