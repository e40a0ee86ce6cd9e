// Super-journals: the file SQLite writes beside the main database while a
// commit spans several record files. A process killed in the middle of such
// a commit can leave one behind after its files have been recovered; they
// are removed when the engine opens the data directory again.
#pragma once

#include <chrono>
#include <filesystem>

namespace platform::recordengine {

// How old a super-journal must be before it may count as stale: a commit
// in progress writes its super-journal before its journals name it.
inline constexpr std::chrono::seconds kSuperJournalGrace{60};

// Removes the super-journals of the main database `mainPath` (its name
// followed by "-mj") that are older than the grace and that no journal
// they list still names at its end.
void RemoveStaleSuperJournals(const std::filesystem::path& mainPath);

}  // namespace platform::recordengine
