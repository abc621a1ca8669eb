#include "battle/field/Effects.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "core/resources/ObjectCache.h"
#include "core/resources/ResourceManager.h"
#include "core/sound/SoundManager.h"
#include "platform/base/Strings.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Time.h"

namespace {

// Returns what shows for a while to its pool. Hits come by the thousand, so rather than each in a sequence of
// its own they wait in a queue for each length of time, which keeps them in the order that they are due.
class Fading : public Component {
public:
    static void Add(Object* shown, float seconds) {
        if (!shown) return;
        static Fading& fading = FindOrCreateManager<Fading>("Fading");
        fading.QueueOf(seconds).push_back({Time::Now() + seconds, fading._count++, Time::Frame(), shown});
    }

private:
    struct Entry {
        double dueTime;
        uint64_t order;
        // Nothing shows for less than a frame.
        uint64_t frame;
        Handle<Object> shown;

        bool IsDue() const { return dueTime <= Time::Now() && frame != Time::Frame(); }
        std::pair<double, uint64_t> Key() const { return {dueTime, order}; }
    };
    struct Queue {
        float seconds;
        std::deque<Entry> entries;
    };

    std::deque<Entry>& QueueOf(float seconds) {
        const auto found = std::ranges::find(_queues, seconds, &Queue::seconds);
        return (found != _queues.end() ? *found : _queues.emplace_back(Queue{seconds, {}})).entries;
    }

    // The first that is due of all the queues' fronts, if any.
    std::deque<Entry>* Next() {
        std::deque<Entry>* next = nullptr;
        for (Queue& queue : _queues) {
            if (queue.entries.empty() || !queue.entries.front().IsDue()) continue;
            if (!next || queue.entries.front().Key() < next->front().Key()) next = &queue.entries;
        }
        return next;
    }

    void Update() override {
        while (std::deque<Entry>* next = Next()) {
            const Handle<Object> shown = next->front().shown;
            next->pop_front();
            ResourceManager::Release(shown.Get());
        }
    }

    std::vector<Queue> _queues;
    uint64_t _count = 0;
};

// Effects that are nothing but bursts of particles are all shown by one instance of their kind, which stays
// out of its pool: hits come by the thousand, and so cost neither a hand-out nor a return, and no memory that
// has gone cold since the pool last handed out that instance.
class Bursts {
public:
    // False for an effect of another kind, which the caller shows itself.
    static bool Show(std::string_view path, Vec3 position, float seconds) {
        static StringMap<Kind> kinds;
        auto found = kinds.find(path);
        if (found == kinds.end()) found = kinds.emplace(path, Kind{IsBurstOnly(path)}).first;
        Kind& kind = found->second;
        if (!kind.burstOnly) return false;

        Object* shown = kind.shown.GetShown();
        if (!shown) {
            // Stopped at once: its own burst, where it stands, is nothing that anybody asked for.
            shown = ResourceManager::Load(path);
            kind.shown = shown;
            kind.systems = shown->GetAllInChildren<ParticleSystem>();
            for (ParticleSystem* system : kind.systems) system->Stop();
        }
        for (ParticleSystem* system : kind.systems) system->BurstAt(position - shown->Position(), seconds);
        return true;
    }

private:
    struct Kind {
        bool burstOnly;
        Handle<Object> shown;
        std::vector<ParticleSystem*> systems;
    };

    static bool IsBurstOnly(std::string_view path) {
        Object* sample = ResourceManager::Load(path);
        if (!sample) return false;
        const std::vector<Component*> components = sample->GetAllInChildren<Component>();
        const bool hasParticles = !sample->GetAllInChildren<ParticleSystem>().empty();
        ResourceManager::Release(sample);
        return hasParticles && std::ranges::all_of(components, [](const Component* component) {
                   if (const auto* particles = dynamic_cast<const ParticleSystem*>(component))
                       return particles->IsBurstOnly();
                   return dynamic_cast<const ResourceCacheObject*>(component) != nullptr;
               });
    }
};

std::string PathOf(std::string_view name) {
    return std::string("Effect/").append(name);
}

}  // namespace

Object* Effects::Take(std::string_view name, Vec3 position) {
    return name.empty() ? nullptr : ResourceManager::Load(PathOf(name), nullptr, position);
}

void Effects::Show(std::string_view name, Vec3 position, float seconds) {
    if (!name.empty()) ShowObject(PathOf(name), position, seconds);
}

void Effects::ShowObject(std::string_view path, Vec3 position, float seconds) {
    if (!Bursts::Show(path, position, seconds))
        Fading::Add(ResourceManager::Load(path, nullptr, position), seconds);
}

void Effects::Play(std::string_view name, Vec3 position, float volume) {
    if (!name.empty()) SoundManager::PlayEffect(std::string("Sound/").append(name), position, volume);
}
