#pragma once

#include <functional>
#include <string>

#include "core/Callbacks.h"
#include "core/data/ShopRecords.h"

class Text;

// What the shop's families of products have in common.

// The whole purchase of a product priced in money. No payment is taken: unless the setting "store" is
// "sandbox", which approves the purchase at once, the player is told that nothing is sold.
void BuyProduct(const std::string& productID);

// Asks "shop_ask", naming what is bought and its price, and calls back on yes.
void ConfirmPurchase(const std::string& what, const std::string& price, std::function<void()> confirmed);
// A price that is not in money, with its currency: "50 gems".
std::string PriceWords(COST_TYPE costType, int cost);
// False, with a message, while the field and the queue hold too many heroes to sell more.
bool HasRoomForHeroes();
MONEY_TYPE CurrencyOf(const ShopProduct& product);
void QueueHeroes(const std::string& id, int count);

// Writes both saves. Reward lines are gathered only in `saved`: while the backend answers, auto play may open
// a treasure box, which empties them.
void SaveGrant(std::function<void()> saved);
// The same for a product priced in money, whose overlay stays up until its result is shown.
void SaveProductGrant(PopupCallback callback);
// A reward line, unless there are no such heroes to show.
void AddHeroReward(const std::string& id, int count);

std::string PriceText(const ShopProduct& product);
// Writes the time that a product still runs, or hides the text's line once it has ended.
void ShowRemainingTime(Text& text, int64_t seconds);
