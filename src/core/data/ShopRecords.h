#pragma once

#include <cstdint>
#include <string>

#include "core/Enums.h"

class TableRow;

// What every row of the shop has: an id and a price. A price in money is in whole dollars.
struct ShopProduct {
    std::string _id;
    COST_TYPE _costType = COST_TYPE::COIN;
    int _cost = 0;

    // The label of a price in money: a cost of 5 reads "USD 4.99".
    std::string GetDisplayCost() const;

    void SetData(const TableRow& row);
};

// A bundle of one currency.
struct ShopData : ShopProduct {
    MONEY_TYPE _type = MONEY_TYPE::COIN;
    int _origin = 0;
    int _bonus = 0;
    std::string _tid;  // product id

    void SetData(const TableRow& row);
};

// A pack of heroes.
struct ShopDefaultData : ShopProduct {
    std::string _heroID;
    int _count = 0;
    std::string _bonusID;
    int _bonusCount = 0;

    void SetData(const TableRow& row);
};

// A package: something at once, and a delivery on each of the days that follow.
struct ShopPackageData : ShopProduct {
    int _gem = 0;
    int _dailyGem = 0;
    int64_t _auto = 0;   // seconds of auto play
    int _dailyAuto = 0;  // the same, each day
    int _create = 0;     // extra refills each day
    int _day = 0;
    int64_t _fast = 0;
    std::string _tid;  // product id

    void SetData(const TableRow& row);
};

// A starter pack or a time pack.
struct ShopStarterData : ShopProduct {
    STARTER_TYPE _type = STARTER_TYPE::NORMAL;
    int _index = 0;
    int _coin = 0;
    int _gem = 0;
    int _normal = 0;   // copies of "normal_10"
    int _special = 0;  // copies of "normal_special"
    std::string _tid;  // product id

    void SetData(const TableRow& row);
};
