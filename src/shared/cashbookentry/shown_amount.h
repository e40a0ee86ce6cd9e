// An amount read from a record, shown in a field of two decimals (net or
// gross) and read back at the save: when the user left it as shown, the
// stored amount is kept bit for bit, not its two-decimal form or a gross
// amount divided back. Used by every entry screen with an amount typed net
// or gross (cash book, incoming invoices).
//
//   ShownAmount shown(stored, rate, net);   // when the screen opens
//   field = shown.Shown();                  // the amount for the field
//   ...
//   stored = shown.NetToStore(field, rate, net);  // at the save
//
// A default ShownAmount (a new record) stores every typed amount converted.
#pragma once

#include "platform/real48/real48.h"

namespace cashbookentry {

using platform::real48::Real48;

class ShownAmount {
 public:
  ShownAmount() = default;
  // stored: the net amount of the record; shown gross at vatRate unless net.
  ShownAmount(const Real48& stored, const Real48& vatRate, bool net);

  // The amount for the field: stored, or its gross value.
  const Real48& Shown() const { return shown_; }
  // True when typed is the amount the field showed, at the same rate and in
  // the same mode: the user did not change it.
  bool Unchanged(const Real48& typed, const Real48& vatRate, bool net) const;
  // The net amount to store for typed: the stored amount when unchanged,
  // else typed (net) or typed divided back to net at vatRate (gross).
  Real48 NetToStore(const Real48& typed, const Real48& vatRate, bool net) const;

 private:
  bool known_ = false;
  Real48 stored_;
  Real48 shown_;
  double shownCents_ = 0;
  Real48 vatRate_;
  bool net_ = true;
};

}  // namespace cashbookentry
