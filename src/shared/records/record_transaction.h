// A group of changes to several record files that happens as a whole or
// not at all. While it is open no status box waits for a key: a failure
// inside is kept, and shown only after the transaction has been aborted,
// so the files are never held locked while the user reads a message.
//
//   RecordTransaction t;
//   if (!t.Begun()) return false;           // the status box has been shown
//   if (!CashBookUnit().InsertRecord(entry)) return false;  // aborted, then shown
//   return t.Commit();
#pragma once

namespace records {

class RecordTransaction {
 public:
  RecordTransaction();
  // Aborts unless committed, then shows the first failure kept inside.
  // The box's key wait may throw (a test's key script that has run out), so
  // the destructor lets an exception through.
  ~RecordTransaction() noexcept(false);
  RecordTransaction(const RecordTransaction&) = delete;
  RecordTransaction& operator=(const RecordTransaction&) = delete;

  bool Begun() const { return open_; }
  // Ends the transaction; true when its changes are stored. A failed end
  // aborts and shows its status.
  bool Commit();

 private:
  bool open_ = false;
};

}  // namespace records
