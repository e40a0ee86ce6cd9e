// Random sequences of operations against a plain in-memory model of keys,
// duplicates and currency: every status and every record found must agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <tuple>

#include "engine_fixture.h"

namespace recordengine_test {
namespace {

// The model of QDKB.000 restricted to key 0 (number, unique) and key 1
// (date, duplicates in the order records came to their date).
struct ModelRecord {
  std::int32_t number;
  std::string date;
  // Rank among records of the same date. It is drawn anew only when the date changes, so a change
  // of number alone leaves the record where it stands on key 1.
  std::int64_t dateSeq;
};

struct Place {
  std::string value;  // sortable: number offset to unsigned, or the date
  std::int64_t seq;
  std::int32_t pos;
  // Compares the members in the order they are declared: value, then sequence, then position.
  // Moving a member would change the order of every walk in the model.
  auto operator<=>(const Place&) const = default;
};

class Model {
 public:
  std::map<std::int32_t, ModelRecord> records;  // by position
  // Deleting never lowers it, so a position is not given out twice; the engine is held to the same
  // rule by the comparison in Step.
  std::int32_t lastPos = 0;
  std::int64_t lastSeq = 0;
  // The place is a copy, not a reference into records, and so outlives the record. After a delete,
  // valid and deleted are both true: next and previous still work from there, while update and
  // delete are refused.
  struct {
    bool valid = false, deleted = false;
    int key = 0;
    Place place;
  } currency;

  // Shifting by 2^31 and padding to ten digits makes text order equal number order: -1 becomes
  // 2147483647 and 0 becomes 2147483648. Unshifted, the minus sign would spoil the comparison.
  static std::string NumberValue(std::int32_t n) {
    char text[16];
    std::snprintf(text, sizeof text, "%010lld", static_cast<long long>(n) + 2147483648LL);
    return text;
  }
  Place PlaceOf(std::int32_t pos, int key) const {
    const ModelRecord& r = records.at(pos);
    // Numbers are unique, so key 0 needs no sequence and uses 0 for all.
    return key == 0 ? Place{NumberValue(r.number), 0, pos} : Place{r.date, r.dateSeq, pos};
  }
  // Sorted afresh from the records on each call, so the model has no index of its own that could
  // fall out of step.
  std::vector<Place> Order(int key) const {
    std::vector<Place> places;
    for (const auto& [pos, r] : records) places.push_back(PlaceOf(pos, key));
    std::sort(places.begin(), places.end());
    return places;
  }
  // The record being updated may keep its own number, hence ownPos. An insert passes 0, which no
  // record has because positions start at 1.
  bool NumberTaken(std::int32_t number, std::int32_t ownPos) const {
    for (const auto& [pos, r] : records)
      if (r.number == number && pos != ownPos) return true;
    return false;
  }
  void SetCurrent(std::int32_t pos, int key) {
    currency.valid = true;
    currency.deleted = false;
    currency.key = key;
    // Reads the place out of records, so an insert or update must store the new values before it
    // calls this.
    currency.place = PlaceOf(pos, key);
  }
};

// The expected outcome: a status and, on success, the position found.
struct Outcome {
  std::int16_t status;
  // Stays 0 where there is no position to compare, as after a delete or a failure.
  std::int32_t pos = 0;
};

class ModelRun {
 public:
  explicit ModelRun(unsigned seed) : random_(seed) {}

  Handle kb;
  Model model;

  // Only 40 numbers, -10 to 29, so that inserts often hit a taken one and key order is tested
  // across zero.
  std::int32_t Number() { return static_cast<std::int32_t>(random_() % 40) - 10; }
  // Five dates over up to 40 records give long runs of duplicates on key 1.
  std::string Date() { return "2024010" + std::to_string(random_() % 5); }
  int Key() { return static_cast<int>(random_() % 2); }
  unsigned Pick(unsigned n) { return static_cast<unsigned>(random_() % n); }

  Outcome Insert(std::int32_t number, const std::string& date, int key) {
    // Returns before the counters move: a refused insert uses up no position or sequence and
    // leaves the currency alone.
    if (model.NumberTaken(number, 0)) return {re::kStatusDuplicateKey};
    std::int32_t pos = ++model.lastPos;
    model.records[pos] = {number, date, ++model.lastSeq};
    model.SetCurrent(pos, key);
    return {re::kStatusOk, pos};
  }
  Outcome Update(std::int32_t number, const std::string& date, int key) {
    // This check comes before the one for duplicates, so an update without a current record
    // reports positioning even if its number is taken.
    if (!model.currency.valid || model.currency.deleted) return {re::kStatusPositioning};
    std::int32_t pos = model.currency.place.pos;
    if (model.NumberTaken(number, pos)) return {re::kStatusDuplicateKey};
    ModelRecord& r = model.records[pos];
    // A record moved to another date goes behind those already there; writing the same date again
    // keeps its rank.
    if (r.date != date) r.dateSeq = ++model.lastSeq;
    r.number = number;
    r.date = date;
    // The place is taken again after the change, and under the key number of this call, which
    // later next and previous calls must then use.
    model.SetCurrent(pos, key);
    return {re::kStatusOk, pos};
  }
  Outcome Delete() {
    if (!model.currency.valid || model.currency.deleted) return {re::kStatusPositioning};
    model.records.erase(model.currency.place.pos);
    // Only the flag changes; the place and its key stay, so that Neighbour can go on from the gap.
    model.currency.deleted = true;
    return {re::kStatusOk};
  }
  Outcome Found(const std::vector<Place>& order, std::optional<std::size_t> index, int key,
                std::int16_t missing) {
    // A miss leaves the currency where it was, so a walk that ran into the end can still turn
    // back.
    if (!index || *index >= order.size()) return {missing};
    model.SetCurrent(order[*index].pos, key);
    return {re::kStatusOk, order[*index].pos};
  }
  Outcome Neighbour(int key, bool next) {
    if (!model.currency.valid) return {re::kStatusPositioning};
    if (key != model.currency.key) return {re::kStatusDifferentKeyNumber};
    std::vector<Place> order = model.Order(key);
    const Place& at = model.currency.place;
    if (next) {
      // Finds the first place beyond the current one, whether or not the current one still exists.
      // With B deleted from A, B, C, next gives C, and the lower bound below also lands on C, one
      // step after A.
      auto it = std::upper_bound(order.begin(), order.end(), at);
      return Found(order, static_cast<std::size_t>(it - order.begin()), key, re::kStatusEndOfFile);
    }
    auto it = std::lower_bound(order.begin(), order.end(), at);
    // Nothing lies before the first place; subtracting 1 from index 0 would wrap round.
    if (it == order.begin()) return {re::kStatusEndOfFile};
    return Found(order, static_cast<std::size_t>(it - order.begin() - 1), key, re::kStatusEndOfFile);
  }
  Outcome Seek(std::int16_t op, int key, const std::string& value) {
    std::vector<Place> order = model.Order(key);
    std::optional<std::size_t> index;
    for (std::size_t i = 0; i < order.size(); ++i) {
      const std::string& v = order[i].value;
      bool forward = (op == re::kOpGetEqual && v == value) || (op == re::kOpGetGreater && v > value) ||
                     (op == re::kOpGetGreaterOrEqual && v >= value);
      // Forward searches keep the first match, backward ones the last. Over the values 1, 1, 3,
      // greater-or-equal 1 gives index 0, less-or-equal 1 gives index 1, and less than 3 also
      // gives index 1.
      if (forward && !index) index = i;
      bool backward = (op == re::kOpGetLess && v < value) || (op == re::kOpGetLessOrEqual && v <= value);
      if (backward) index = i;
    }
    return Found(order, index, key, op == re::kOpGetEqual ? re::kStatusKeyNotFound : re::kStatusEndOfFile);
  }

  // One random step on both sides; false when they disagree.
  bool Step(std::string& what) {
    Bytes record;
    std::int16_t status = 0;
    Outcome expected{0};
    int key = Key();
    // Inserts and neighbour steps own two of the nine numbers each, the other operations one. The
    // 40 possible numbers cap the file at 40 records.
    switch (Pick(9)) {
      case 0:
      case 1: {
        std::int32_t number = Number();
        std::string date = Date();
        what = "insert " + std::to_string(number) + " " + date;
        expected = Insert(number, date, key);
        status = kb.Insert(CashRecord(number, date), key);
        break;
      }
      case 2: {
        // -999 lies outside the range of Number and marks an update that keeps the record's own
        // number, about half of them. With no current record it goes to the engine as it is, which
        // must refuse the update anyway.
        std::int32_t number = Pick(2) ? Number() : -999;
        std::string date = Date();
        if (number == -999 && model.currency.valid && !model.currency.deleted)
          number = model.records[model.currency.place.pos].number;
        what = "update " + std::to_string(number) + " " + date;
        expected = Update(number, date, key);
        status = kb.Update(CashRecord(number, date), key);
        break;
      }
      case 3:
        what = "delete";
        expected = Delete();
        status = kb.Delete(key);
        break;
      case 4:
      case 5: {
        bool next = Pick(2);
        // Mostly stays on the key of the currency, so that walks get somewhere; the rest keep the
        // drawn key and can provoke the different-key status.
        if (Pick(4) != 0) key = model.currency.key;
        what = std::string(next ? "next" : "previous") + " on " + std::to_string(key);
        expected = Neighbour(key, next);
        status = kb.Get(next ? re::kOpGetNext : re::kOpGetPrevious, key, Bytes(255), &record);
        break;
      }
      case 6: {
        bool first = Pick(2);
        what = std::string(first ? "first" : "last") + " on " + std::to_string(key);
        std::vector<Place> order = model.Order(key);
        // Handled apart because size() - 1 would wrap round on an empty order.
        expected = order.empty() ? Outcome{re::kStatusEndOfFile}
                                 : Found(order, first ? 0 : order.size() - 1, key, re::kStatusEndOfFile);
        status = kb.Get(first ? re::kOpGetFirst : re::kOpGetLast, key, Bytes(255), &record);
        break;
      }
      case 7: {
        static const std::int16_t ops[] = {re::kOpGetEqual, re::kOpGetGreater, re::kOpGetGreaterOrEqual,
                                           re::kOpGetLess, re::kOpGetLessOrEqual};
        std::int16_t op = ops[Pick(5)];
        std::int32_t number = Number();
        std::string date = Date();
        what = "seek " + std::to_string(op) + " on " + std::to_string(key);
        // Both sides seek the same value, each in its own form: sortable text for the model, four
        // bytes or eight characters for the engine.
        expected = Seek(op, key, key == 0 ? Model::NumberValue(number) : date);
        status = kb.Get(op, key, key == 0 ? I32Key(number) : NameKey(date, 8), &record);
        break;
      }
      default: {
        // Draws from 0 to lastPos + 1, which takes in deleted positions and one not yet given out.
        // With lastPos at 3 that is 0 to 4.
        std::int32_t pos = static_cast<std::int32_t>(Pick(static_cast<unsigned>(model.lastPos) + 2));
        what = "direct " + std::to_string(pos) + " on " + std::to_string(key);
        if (model.records.count(pos)) {
          model.SetCurrent(pos, key);
          expected = {re::kStatusOk, pos};
        } else {
          expected = {re::kStatusInvalidRecordAddress};
        }
        status = kb.Direct(pos, key, &record);
        break;
      }
    }
    if (status != expected.status) {
      what += ": status " + std::to_string(status) + ", expected " + std::to_string(expected.status);
      return false;
    }
    // The record found is identified by its position, asked for in a further call, and only where
    // the model names one.
    if (status == re::kStatusOk && expected.pos != 0 && kb.Position() != expected.pos) {
      what += ": position " + std::to_string(kb.Position()) + ", expected " + std::to_string(expected.pos);
      return false;
    }
    return true;
  }

 private:
  std::mt19937 random_;
};

TEST(Model, RandomOperationsAgreeWithTheModel) {
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    // A new directory for each seed, so that the file starts empty like the model and its
    // positions count from 1 again.
    TempDataDir dir;
    ASSERT_EQ(Create("QDKB.000", kCashBook), re::kStatusOk);
    ModelRun run(seed);
    ASSERT_EQ(run.kb.Open("QDKB.000"), re::kStatusOk);
    // Seeds 2 and 4 run all their steps inside one transaction, 1 and 3 without; the expected
    // results are the same.
    bool inTransaction = seed % 2 == 0;
    if (inTransaction) {
      ASSERT_EQ(Simple(re::kOpBeginTransaction), re::kStatusOk);
    }
    for (int step = 0; step < 1500; ++step) {
      std::string what;
      ASSERT_TRUE(run.Step(what)) << "step " << step << ": " << what;
    }
    if (inTransaction) {
      ASSERT_EQ(Simple(re::kOpEndTransaction), re::kStatusOk);
    }
    // Counted after the transaction has ended, so the total also covers what the commit kept.
    EXPECT_EQ(run.kb.Count(), static_cast<std::int32_t>(run.model.records.size()));
  }
}

}  // namespace
}  // namespace recordengine_test
