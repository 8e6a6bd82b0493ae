#pragma once

namespace tovalin {

struct Tab;

// Fills the toy and the decoration tabs of the facility list.
void BuildToyTabs(const Tab& toys, const Tab& decor);

}  // namespace tovalin
