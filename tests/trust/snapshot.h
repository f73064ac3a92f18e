#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace suiming::trust {

// The bytes of every file in a data directory, by names such as "10001\指令系统\555555.ini".
using Snapshot = std::map<std::string, std::string>;

// suiming.ini, which the fixture keeps there too, is left out.
Snapshot TakeSnapshot(const TempFolder& data);

// Makes the folder, which now holds `current`, hold `wanted`.
void Restore(const TempFolder& data, const Snapshot& current, const Snapshot& wanted);

// The empty text for a missing file.
std::string_view BytesOf(const Snapshot& snapshot, const std::string& name);

// The names of the files whose bytes differ.
std::vector<std::string> ChangedFiles(const Snapshot& before, const Snapshot& after);

}  // namespace suiming::trust
