// The memo window of a customer or supplier, and deleting a memo with its
// address.
#include <vector>

#include "platform/editor/editor.h"
#include "shared/helpwindow/help_window.h"
#include "shared/helpwindow/window_loop.h"
#include "shared/mask/keys.h"
#include "shared/mask/settings.h"
#include "shared/mask/standard_masks.h"
#include "shared/records/memo_text.h"
#include "shared/records/record_operations.h"
#include "shared/tools/print_settings.h"

namespace helpwindow {

namespace editor = platform::editor;

namespace {

constexpr char kTooLongMessage[] = " Die Notiz ist zu lang! (Taste) ";

// The memo being edited: its number, its record position once stored, and
// the record buffer the texts travel in.
struct Memo {
  std::int32_t number = 0;
  std::int32_t position = 0;
  std::vector<std::uint8_t> buffer = std::vector<std::uint8_t>(records::kMemoRecordBuffer);
};

// Reads the memo by its number; false when reading failed for another
// reason than there being none (the editor then holds nothing to save over
// it).
bool ReadMemo(Memo& memo) {
  std::int32_t number = memo.number;
  std::int16_t length = 0;
  if (records::GetMemoTextRecord(records::kGetEqual, number, length, memo.buffer)) {
    memo.position = records::GetMemoTextPosition();
    return editor::LoadText(std::span(memo.buffer).first(static_cast<std::size_t>(length))) == editor::kOk;
  }
  const records::RecordStatus status = records::LastMemoTextStatus();
  if (status != records::kStatusKeyNotFound && status != records::kStatusEndOfFile) {
    records::ShowRecordStatus(status, records::MemoTextFileName());
    return false;
  }
  editor::NewText();
  return true;
}

// Stores the editor's text: rewrites the record as the window read or
// saved it (a memo that another program has changed meanwhile is refused
// with 80, never read again first), else inserts it; then reads it again,
// which makes the stored text current for the next save.
bool SaveMemo(const internal::Frame& frame, Memo& memo) {
  std::span<const std::uint8_t> text = editor::CurrentText();
  if (text.size() > records::kMaxMemoTextLength) {
    internal::ShowWindowMessage(frame, kTooLongMessage);
    return false;
  }
  std::int32_t number = 0;
  std::copy(text.begin(), text.end(), memo.buffer.begin());
  std::int16_t length = static_cast<std::int16_t>(text.size());
  if (memo.position != 0) {
    if (!records::UpdateMemoTextRecord(memo.number, length, memo.buffer)) return false;
  } else {
    if (!records::InsertMemoTextRecord(memo.number, length, memo.buffer)) return false;
    memo.position = records::GetMemoTextPosition();
  }
  if (memo.position != 0) records::GetMemoTextDirect(memo.position, number, length, memo.buffer);
  editor::ClearModified();
  return true;
}

}  // namespace

std::int16_t EditMemo(std::string_view fileName, std::int32_t number, std::int16_t top,
                      std::int16_t left, std::int16_t height, std::int16_t width, std::string& outputName) {
  if (internal::IsWindowOpen()) return kWindowBusy;
  const internal::Frame frame{top, left, height, width};
  if (int init = internal::InitEditor(frame, records::kMaxMemoTextLength); init != editor::kOk)
    return static_cast<std::int16_t>(init);
  records::SetMemoTextFileName(fileName);
  if (!records::OpenMemoTextFile()) {
    editor::Release();
    return kMemoFileNotOpened;
  }
  const bool insertBefore = mask::InsertMode();
  Memo memo;
  memo.number = number;
  std::int16_t result = kWindowDone;
  if (ReadMemo(memo)) {
    const internal::OpenWindow open;
    internal::SetShownMemo(records::MemoTextFileName(), number);
    internal::DrawFrame(frame);
    internal::WindowTarget target;
    target.save = [&] { return SaveMemo(frame, memo); };
    target.print = [&] {
      PrintMemo(records::MemoTextFileName(), number, mask::kOutputPromptMask, mask::kOutputErrorMask, outputName,
                tools::LeftMarginText(), 0, kMemoPageLength, "", "");
    };
    internal::RunWindow(frame, target);
  } else {
    result = kMemoNotRead;
  }
  records::CloseMemoTextFile();
  editor::Release();
  mask::InsertMode() = insertBefore;
  return result;
}

bool DeleteMemo(std::string_view fileName, std::int32_t number) {
  if (internal::IsWindowOpen()) return false;
  records::SetMemoTextFileName(fileName);
  if (!records::OpenMemoTextFile()) return false;
  std::vector<std::uint8_t> buffer(records::kMemoRecordBuffer);
  std::int16_t length = 0;
  bool deleted = false;
  if (records::GetMemoTextRecord(records::kGetEqual, number, length, buffer))
    deleted = records::DeleteMemoTextRecord();
  records::CloseMemoTextFile();
  return deleted;
}

}  // namespace helpwindow
