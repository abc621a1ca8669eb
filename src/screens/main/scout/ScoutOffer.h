#pragma once

#include <functional>

class Button;
class Object;
class Text;
struct HeroData;

// The rules of one of the two recruitment slots, which the screen and its result popup both play by. An offer
// has two free tries, then one after an advert; each failure makes every later try a point likelier.
class ScoutOffer {
public:
    static constexpr int MAX_FREE_SCOUT = 2;

    explicit ScoutOffer(int index) : _index(index) {}

    const HeroData& Hero() const;
    bool IsComplete() const;
    // In percent.
    int Chance(bool doubled) const;

    // Gets the player a try, through an advert if need be, and calls back when there is one to make.
    void RequestTry(std::function<void(bool afterAdvert)> granted) const;
    // Spends the try. True when the hero was won.
    bool Try(bool doubled) const;
    // Asks, takes the gems, and calls back once the hero is won.
    void RequestPurchase(std::function<void()> won) const;
    void Complete() const;

    void ShowTries(Button& freeButton, Text& freeText, Object& advertButton) const;

private:
    void Win() const;

    int _index;
};
