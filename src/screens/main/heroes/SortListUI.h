#pragma once

#include "platform/scene/Object.h"

// Fills the drop-down on its object with the orders of a hero list, so that its value is a `SORT_TYPE`. In a
// template it is the part <SortDropdown change="..."/>.
class SortListUI : public Component {
private:
    void OnShow() override;
};
