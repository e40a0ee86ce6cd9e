#include "shared/entryform/entry_form.h"

#include <algorithm>

#include "shared/mask/mask.h"
#include "shared/records/entry_update.h"
#include "shared/tools/list_output.h"
#include "shared/tools/print_settings.h"
#include "shared/tools/question_box.h"

namespace entryform {

namespace key = mask::key;

namespace {

class FormRun {
 public:
  FormRun(const EntryForm& form, const EntryStart& start) : form_(form), start_(start) {}

  void Run() {
    mask::ShowMask(form_.mask);
    if (form_.bind) form_.bind();
    if (!Load()) return;
    if (form_.started) form_.started(start_.copy);
    field_ = form_.startField;
    for (;;) {
      if (form_.beforeShow) form_.beforeShow();
      mask::DisplayFields(0);
      if (Key()) return;
    }
  }

 private:
  // The start record: new, the copy the buffer holds, or the stored one.
  // False when the stored one has gone since the list was filled (the
  // status box has said so).
  bool Load() {
    if (start_.position == 0) {
      if (form_.startNew) return form_.startNew(start_.copy);
      if (!start_.copy && form_.prepareNew) form_.prepareNew();
      return true;
    }
    if (start_.recordRead || form_.unit().GetDirect(start_.position, form_.record())) return true;
    start_.position = 0;
    return false;
  }

  // One key; true when the screen ends.
  bool Key() {
    const std::int16_t edited = field_;
    mask::KeyCode k = mask::EditFields(field_);
    mask::ReadFields(0);
    if (form_.afterRead) form_.afterRead();
    if (k == key::kEnter && edited == form_.lastField) k = key::kF2;
    bool ends = false;
    if (form_.ownKey && form_.ownKey(k, edited, field_, ends)) return ends;
    switch (k) {
      case key::kEsc: return true;
      case key::kF1: mask::ShowMask(form_.helpMask); break;
      case key::kF2:
      case key::kCtrlEnter: return Save();
      case key::kF5: PrintScreenArea(form_.hardcopy, form_.listOutputName()); break;
      case key::kF8: return form_.deletes && Delete();
      case key::kUp: field_ = std::max<std::int16_t>(1, static_cast<std::int16_t>(edited - 1)); break;
      case key::kDown:
      case key::kEnter: field_ = std::min(form_.lastField, static_cast<std::int16_t>(edited + 1)); break;
      default: break;
    }
    return false;
  }

  // The first failed check sends the cursor to its field.
  bool Checked() {
    for (const Check& check : form_.checks) {
      if (check.ok()) continue;
      if (form_.showFault)
        form_.showFault(check.field);
      else
        mask::Beep(0);
      field_ = check.field;
      return false;
    }
    return true;
  }

  // True when the screen ends: the record was stored, or it has gone since
  // the screen read it. A refused write has shown the status box.
  bool Save() {
    if (!Checked()) return false;
    if (form_.beforeSave) form_.beforeSave();
    const records::EntryUpdate written =
        form_.store ? form_.store(start_.position) : StoreRecord(form_, start_.position);
    if (!records::EndsEntry(written)) return false;
    if (start_.row > 0 && start_.position != 0 && start_.refillRow) start_.refillRow(start_.row);
    return true;
  }

  // F8 on a stored record, asked first. The unit's current record is the
  // one the screen read (or last wrote itself): it is deleted as it stands,
  // so the engine refuses with 80 when another program has changed it
  // meanwhile, and the screen's read stays the basis of a later save. A
  // failed delete has shown its status box; the screen stays, or ends when
  // the record has gone (unless the form stays then).
  bool Delete() {
    if (start_.position == 0 || start_.copy || !tools::AskYesNo(mask::kDeleteQuestionMask, 'J')) return false;
    records::RecordFileUnit& unit = form_.unit();
    if (form_.remove ? form_.remove(start_.position) : unit.DeleteCurrentRecord()) return Gone();
    return !form_.staysWhenGone && records::RecordGone(unit) && Gone();
  }

  bool Gone() {
    start_.position = 0;
    return true;
  }

  const EntryForm& form_;
  const EntryStart& start_;
  std::int16_t field_ = 1;
};

}  // namespace

void RunEntryForm(const EntryForm& form, const EntryStart& start) { FormRun(form, start).Run(); }

records::EntryUpdate StoreRecord(const EntryForm& form, std::int32_t& position) {
  records::RecordFileUnit& unit = form.unit();
  if (position != 0) return records::UpdateAsRead(unit, form.record(), position);
  if (!unit.InsertRecord(form.record())) return records::EntryUpdate::kRefused;
  position = unit.GetPosition();
  return records::EntryUpdate::kWritten;
}

void PrintScreenArea(const HardcopyArea& area, std::string& listOutputName) {
  const std::int16_t margin = area.oneBlankMargin ? std::int16_t{1} : tools::LeftMargin();
  tools::HardcopyScreenArea(3, margin, area.row1, area.row2, area.column1, area.column2, mask::kOutputPromptMask,
                            mask::kOutputErrorMask, listOutputName, tools::PrinterInitString(),
                            tools::PageEndString());
}

}  // namespace entryform
