/*
 * Turns the game's start, end and typed events into named analytics events with text parameters.
 */
#include "state/services/PlatformEngineAnalytics.h"

#include "platform/services/Analytics.h"

void PlatformEngineAnalytics::GameStart() {
    Analytics::Get().LogEvent("game_start", {});
}

void PlatformEngineAnalytics::GameEnd() {
    Analytics::Get().LogEvent("game_over", {});
}

void PlatformEngineAnalytics::Event(ANALYTICS_TYPE type, const std::string& id) {
    Analytics& analytics = Analytics::Get();
    // Shared by the buy and upgrade cases; the amount is always 1, so each call stands for one
    // item.
    const Analytics::Parameters item = {
        {"currency", "soft"}, {"context", "item"}, {"amount", "1"}, {"item", id}};
    switch (type) {
        case ANALYTICS_TYPE::FIRST: analytics.LogEvent("first_interaction", {{"action", id}}); break;
        // Here id is the event's name, while the AD case does not use it.
        case ANALYTICS_TYPE::CUSTOM: analytics.LogEvent(id, {}); break;
        case ANALYTICS_TYPE::AD:
            analytics.LogEvent("ad_start", {{"rewarded", "true"}, {"network", "own"}});
            break;
        case ANALYTICS_TYPE::ITEM_BUY: analytics.LogEvent("item_acquired", item); break;
        case ANALYTICS_TYPE::ITEM_UPGRADE: analytics.LogEvent("item_spent", item); break;
    }
}
