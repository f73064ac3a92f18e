#pragma once

#include "host/ids.h"

namespace suiming {

class Store;

// Creates the global folders and the robot's, so that an owner who edits by hand finds them. One
// that cannot be created is passed over: every write tries again for its own.
void CreateDataFolders(Store& store, QQ robot);

}  // namespace suiming
