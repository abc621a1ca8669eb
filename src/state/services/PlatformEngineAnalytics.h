#pragma once

#include <string>

enum class ANALYTICS_TYPE { FIRST, CUSTOM, AD, ITEM_BUY, ITEM_UPGRADE };

// The standard analytics events that every game has: sessions, first touches, adverts and items.
class PlatformEngineAnalytics {
public:
    void GameStart();
    void GameEnd();
    void Event(ANALYTICS_TYPE type, const std::string& id);
};
