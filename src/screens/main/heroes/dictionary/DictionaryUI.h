#pragma once

#include "core/widgets/CellList.h"
#include "screens/common/FullScreenPopup.h"

class DictionaryCellUI;

// The catalogue of every kind of hero, owned or not.
class DictionaryUI : public FullScreenPopup {
public:
    void Bind(Binder& bind) override;

    void Initialize();
    void Clear();

private:
    Object* _root = nullptr;
    CellList<DictionaryCellUI> _cells{"UI/DictionaryCellUI"};
};
