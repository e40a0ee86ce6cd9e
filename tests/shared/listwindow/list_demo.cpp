// A manual check of the list window and the pick list in a real terminal:
// a list of booking texts in a fresh temporary data directory. The argument
// is the number of texts (default 40; 0 shows the empty-list prompt).
// Enter opens the pick list on the row's text, F3 adds a text, F8 deletes
// the row's text, F1 shows the help, Esc ends.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/recordengine/recordengine.h"
#include "shared/listwindow/list_window.h"
#include "shared/listwindow/pick_list.h"
#include "shared/mask/mask.h"
#include "shared/records/booking_text_file.h"
#include "tools/maskc/mask_source.h"

namespace {

namespace key = mask::key;
using records::BookingTextRecord;

// One row as the list window keeps it. Fill sets only the two texts; position identifies the row's
// record and is what F8 deletes by.
struct BookingTextListRow {
  std::int32_t position;
  char letter[2];
  char text[60];
};

// The list window reads each record into this buffer and Fill copies from it. The other functions
// use a record of their own so that they do not disturb it.
BookingTextRecord record;
// Counts the F3 entries, also those whose insert fails, so a number is not used twice.
int added = 0;

// Copies fixed widths without a terminator: bytes 0-1 are the letters, bytes 2-61 the text.
void Fill(BookingTextListRow& row) {
  std::memcpy(row.letter, record.bytes.data(), sizeof row.letter);
  std::memcpy(row.text, record.bytes.data() + 2, sizeof row.text);
}

// Takes two consecutive field numbers for each row, which has to agree with fieldsPerRow in
// BindList.
void BindRow(BookingTextListRow& row, std::int16_t field) {
  mask::BindField(field, std::span(row.letter));
  mask::BindField(static_cast<std::int16_t>(field + 1), std::span(row.text));
}

// Makes the two letters from i: 0 gives AA, 27 gives BB, and from 676 on they start over at AA.
bool Insert(int i, const std::string& text) {
  BookingTextRecord rec;
  rec.Clear();
  rec.SetText(BookingTextRecord::kLetter, std::string{static_cast<char>('A' + i / 26 % 26), static_cast<char>('A' + i % 26)});
  rec.SetText(BookingTextRecord::kText, text);
  return records::BookingTextUnit().InsertRecord(rec);
}

// Reads the row's record again by its position and gives up quietly if that fails. rec is local,
// so whatever the pick list puts into it is dropped, and the row's position stays as it was.
void PickFromRow(std::int32_t& position, std::int16_t) {
  BookingTextRecord rec;
  if (!records::BookingTextUnit().GetDirect(position, rec)) return;
  listwindow::ShowBookingTextPickList(25, 26, rec);
}

bool WriteMaskFile(const std::filesystem::path& file) {
  maskc::MaskFileModel model;
  std::string error;
  if (!maskc::CompileMaskSource(std::string(SUITE_SOURCE_DIR) + "/tests/shared/listwindow/LISTTEST.mask", model, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }
  const std::vector<std::uint8_t> bytes = maskc::BuildMaskFile(model);
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (out == nullptr) return false;
  std::fwrite(bytes.data(), 1, bytes.size(), out);
  // fclose writes out what is still buffered, so its result also tells of a write that fails only
  // here.
  return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 40;
  std::string pattern = (std::filesystem::temp_directory_path() / "listdemo-XXXXXX").string();
  // mkdtemp replaces the X characters in place, hence the writable string.
  if (::mkdtemp(pattern.data()) == nullptr) return 1;
  const std::filesystem::path dir(pattern);
  // The mask file and the record file are opened by bare names, so the new directory must be the
  // current one first.
  std::filesystem::current_path(dir);
  if (!WriteMaskFile(dir / "LISTDEMO.MSK") ||
      platform::recordengine::CreateRecordFile("QDBT.000", records::DefinitionText(records::kBookingTextFile)) != 0)
    return 1;
  // Switched on only after the files are made, so that a mask error is still printed to an
  // ordinary terminal.
  if (!platform::console::UseTerminal()) return 2;
  int status = 0;
  // From here on a failure only sets the status: the terminal must be restored and the directory
  // removed in either case.
  if (mask::OpenMaskFile("LISTDEMO.MSK") == mask::kMaskFileOpened && records::BookingTextUnit().OpenFile()) {
    for (int i = 0; i < count; ++i) Insert(i, "Buchungstext Nummer " + std::to_string(i + 1));
    listwindow::ListWindow<BookingTextListRow> list(records::BookingTextUnit(), record.bytes, listwindow::kAscending, Fill);
    list.BindList({.mask = 1, .fieldsPerRow = 2, .bindRow = BindRow});
    list.ScrollList(listwindow::kFromStart);
    list.Run({.entryScreen = PickFromRow, .programKey = [&](mask::KeyCode k) {
                if (k == key::kF3) {
                  listwindow::NewRecordEntry(list.Window(), [count](std::int32_t& position, std::int16_t) {
                    ++added;
                    // The position is set only when the record was stored; left alone, it tells
                    // the list that there is nothing new. With 40 texts the first F3 inserts
                    // number 41, letters BP.
                    if (Insert(count + added, "Neuer Text " + std::to_string(added)))
                      position = records::BookingTextUnit().GetPosition();
                  }, false);
                } else if (k == key::kF8 && list.RowCount() > 0) {
                  static_cast<void>(records::BookingTextUnit().DeleteRecord(list.RowAt(list.CursorRow()).position));
                  // The rows still hold the deleted record, so they are read again from the start.
                  list.ScrollList(listwindow::kFromStart);
                }
                return true;
              }});
    records::BookingTextUnit().CloseFile();
  } else {
    status = 1;
  }
  mask::ShowMask(0);
  mask::CloseMaskFile();
  platform::console::RestoreTerminal();
  // Step out first, so that the process does not stand in the directory it removes.
  std::filesystem::current_path(dir.parent_path());
  std::filesystem::remove_all(dir);
  return status;
}
