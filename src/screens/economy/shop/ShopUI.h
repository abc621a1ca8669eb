#pragma once

#include "core/widgets/CellList.h"
#include "screens/common/FullScreenPopup.h"
#include "screens/economy/shop/ShopLegendUI.h"

class ScrollView;
class Text;
class Toggle;
class Widget;

// The shop, with its tabs of packages, hero packs and currency. Its cells stand in its template, each with
// the id of its row; only the legend offers come and go.
class ShopUI : public TapEndingPopup<FullScreenPopup> {
public:
    void Bind(Binder& bind) override;

    void PackTab();
    void DefaultTab();
    void MoneyTab();
    // The package tab, scrolled past its offers to the packages.
    void StartRectEnd();
    // Returns the legend offers' cells to their pool.
    void Clear() { _cells.Clear(); }
    void ShopPolicyURL();

    // A product priced in money: Checkout.cpp

    // Grants and saves it, then calls back with true. For an unknown product it shows a message instead.
    static void PurchaseProcess(const std::string& productID, const PopupCallback& callback);
    // Shows what was granted.
    static void PurchaseFinish(const std::string& productID);

    // One day's goods of a package that still runs: DailyDeliveries.cpp

    static void DailyRewardGemBox();
    static void DailyRewardBigBox();
    static void DailyRewardAutoBox();
    static void DailyRewardHeroBox();
    static void DailyRewardFast();

private:
    void OnOpened() override;
    void Update() override;

    void ShowTab(const Object& tab);
    void ShowTimeLeft();

    Object* _packageObj = nullptr;
    Object* _defaultObj = nullptr;
    Object* _moneyObj = nullptr;
    std::array<Toggle*, 3> _tabs{};

    ScrollView* _startRect = nullptr;
    Object* _starterPack = nullptr;
    Object* _timePack = nullptr;
    Object* _legendPack = nullptr;
    Widget* _packages = nullptr;
    Object* _adPassObj = nullptr;
    Text* _timeTxt = nullptr;
    Object* _legendRoot = nullptr;
    Object* _shopPolicy = nullptr;

    CellList<ShopLegendUI> _cells{"UI/ShopLegendUI"};
};
