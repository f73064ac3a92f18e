#pragma once

#include <string>
#include <vector>

#include "trust/snapshot.h"

// What a message did to the files, found without the product's own parser.
namespace suiming::trust {

// A line that is new, changed or gone.
struct Change {
  // File, section and key with "#" for each number, as in "#\违规检测\#.ini[警告次数]#". A header
  // has no key, and an entry of a list no section.
  std::string shape;
  std::string value;  // Of one that is gone or changed, the old one.
  bool isNewName = false;
};

std::vector<Change> ChangesBetween(const Snapshot& before, const Snapshot& after);

// Whether it is something that the plugin notes down by itself, as opposed to a setting.
bool IsRecord(const Change& change);

}  // namespace suiming::trust
