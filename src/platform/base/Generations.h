#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>

// A memory of answers for a stream of questions that never ends, kept in two generations of at most
// `GENERATION` answers each: what nobody has asked for during a whole generation is forgotten. The owner may
// also start a generation early, so that a slow stream is forgotten in time too.
template <class Key, class Value, class Hash, size_t GENERATION>
class Generations {
public:
    // The answer to `key`; a value-initialised one, for the caller to fill in, when it is not known.
    Value& AnswerTo(const Key& key) {
        if (const auto found = _young.find(key); found != _young.end()) return found->second;

        auto remembered = _old.extract(key);
        if (_young.size() == GENERATION) StartGeneration();
        return remembered ? _young.insert(std::move(remembered)).position->second : _young[key];
    }

    void StartGeneration() { _old = std::exchange(_young, {}); }

private:
    std::unordered_map<Key, Value, Hash> _young, _old;
};
