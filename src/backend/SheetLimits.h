#pragma once

#include "base/cloud/RecordCheck.h"

namespace tovalin {

// What the balance sheets of this build bound in a cloud record, as the game reads them from its
// packed tables. The build writes it from the sheets themselves.
const TableLimits& SheetLimits();

}  // namespace tovalin
