#pragma once
// One program giving way to another in a given folder: the launcher to the
// lesson or the setup window.
#include <QString>

namespace setor {

enum class HandOverResult { Started, FolderRefused, ProgramRefused };

// Starts program with folder as its current folder. On Unix it takes this
// process's place, so a desktop sees one program, and returns only on
// failure; on Windows it is a process of its own and Started comes back.
// On failure systemReason holds the system's words, when it gave any.
HandOverResult handOver(const QString& program, const QString& folder, QString* systemReason);

}  // namespace setor
