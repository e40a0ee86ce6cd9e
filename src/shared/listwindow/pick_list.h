// Pick lists: an 8-row window over one record file in the order of its
// current key, from which the user picks a record with Enter. The entry
// screens open them with F7 and some report dialogs use them to choose a
// customer, supplier or cost type. Every pick list is ShowPickList with the
// description of its file; the files of the shared records have theirs
// here, the article and text-template lists describe theirs in the same way.
//
// The pick-list mask has the title in field 1 (when the list has one) and
// one input field per row after it, each with the end-after flag, so that
// every key comes back to the list.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "shared/records/record_file_unit.h"
#include "shared/records/article_record.h"
#include "shared/records/shared_records.h"
#include "shared/records/text_template_file.h"

namespace listwindow {

inline constexpr int kPickRows = 8;
inline constexpr std::size_t kPickTextWidth = 80;
inline constexpr std::size_t kPickTitleWidth = 30;
inline constexpr std::int16_t kPickEmptyMask = 5;

struct PickRow {
  std::int32_t position;  // 0 = empty row
  std::array<char, kPickTextWidth> text;
};

struct PickListKind {
  // Shown blank-padded in field 1; empty: the mask has no title field and
  // the rows begin with field 1.
  std::string_view title;
  // Width of a row's text.
  std::size_t textWidth = kPickTextWidth;
  // The QD.PRM number holding the list's key number (read for each list,
  // 0 when it cannot be read or is not one of the file's keys); 0: the
  // unit's current key.
  int keyParameter = 0;
  // Typed letters search while this key is current (-1: no search): the
  // search record is cleared and gets the letter at letterOffset, and the
  // list starts from the first record greater or equal.
  std::int16_t letterSearchKey = -1;
  std::size_t letterOffset = 0;
  // The empty record of the file.
  void (*clearRecord)(std::span<std::uint8_t> record) = nullptr;
  // A row's text (blanks on entry, textWidth long) from a record.
  void (*formatRow)(std::span<const std::uint8_t> record, std::span<char> text) = nullptr;
};

// The pick list on mask `mask`, starting at rec when a get-equal on the
// current key finds it, else at the first record. Enter: true with the
// record of the highlighted row in rec; false when that record can no
// longer be read (the status box has said so) and on Esc or an empty file
// (mask 5, a beep, one key), rec then unchanged. F1 shows helpMask when it
// is above 0. The screen and the unit's key number are as before on every
// way out. rec must be the file's record length.
bool ShowPickList(records::RecordFileUnit& unit, const PickListKind& kind, std::int16_t mask,
                  std::int16_t helpMask, std::span<std::uint8_t> rec);

extern const PickListKind kBookingTextPickList;  // "Alt-" letter, the text
extern const PickListKind kCustomerPickList;     // number, Name1; key from QD.PRM 400
extern const PickListKind kSupplierPickList;     // number, Name1; key from QD.PRM 401
extern const PickListKind kCostTypePickList;     // number, name
extern const PickListKind kArticlePickList;      // number, description; no title; key from QD.PRM 402
extern const PickListKind kTextTemplatePickList; // number, description

bool ShowBookingTextPickList(std::int16_t mask, std::int16_t helpMask, records::BookingTextRecord& rec);
bool ShowCustomerPickList(std::int16_t mask, std::int16_t helpMask, records::CustomerRecord& rec);
bool ShowSupplierPickList(std::int16_t mask, std::int16_t helpMask, records::SupplierRecord& rec);
bool ShowCostTypePickList(std::int16_t mask, std::int16_t helpMask, records::CostTypeRecord& rec);
bool ShowArticlePickList(std::int16_t mask, std::int16_t helpMask, records::ArticleRecord& rec);
bool ShowTextTemplatePickList(std::int16_t mask, std::int16_t helpMask, records::TextTemplateRecord& rec);

}  // namespace listwindow
