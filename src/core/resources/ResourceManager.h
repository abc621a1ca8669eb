#pragma once

#include <string_view>

#include "platform/math/Color.h"
#include "platform/scene/Object.h"

struct Sprite;

// Hands out the instances of templates from one pool for each, and takes them back: nothing that the game
// places in a scene is ever destroyed. A reused instance is placed afresh; everything else about it is as its
// last user left it.
class ResourceManager : public Component {
public:
    static constexpr Color NORMAL_COLOR = Color::WHITE;
    static constexpr Color RARE_COLOR = Color::FromBytes(254, 231, 0);
    static constexpr Color HERO_COLOR = Color::FromBytes(244, 67, 54);
    static constexpr Color LEGEND_COLOR = Color::FromBytes(255, 0, 255);
    static constexpr Color BLAZE_COLOR = Color::FromBytes(255, 53, 0);
    static constexpr Color FROST_COLOR = Color::FromBytes(0, 210, 255);
    static constexpr Color BOLT_COLOR = Color::FromBytes(255, 171, 0);
    static constexpr Color CURRENT_COLOR = Color::FromBytes(254, 231, 0);
    static constexpr Color UPGRADE_COLOR = Color::FromBytes(255, 214, 0);
    static constexpr Color DEATH_COLOR = Color::WHITE.WithAlpha(0.4f);
    static constexpr Color ALIVE_COLOR = Color::WHITE;

    // The colour of a hero's grade, by its data level.
    static constexpr Color GradeColor(int level) {
        return level == 11   ? RARE_COLOR
               : level == 12 ? HERO_COLOR
               : level == 13 ? LEGEND_COLOR
                             : NORMAL_COLOR;
    }

    static void Initialize();

    // A shown instance under `parent`, at scale 1 with no rotation; null when there is no such template.
    static Object* Load(std::string_view path, Object* parent = nullptr, Vec3 pos = {});

    // The same, giving the instance's component.
    template <class T>
    requires std::derived_from<T, Component>
    static T* Load(std::string_view path, Object* parent = nullptr, Vec3 pos = {}) {
        Object* instance = Load(path, parent, pos);
        return instance ? instance->Get<T>() : nullptr;
    }

    // A plain asset, shared and kept; null when there is none.
    template <class T>
    requires(!std::derived_from<T, Component>) static auto Load(std::string_view path) {
        return T::Load(path);
    }

    static const Sprite* LoadSprite(std::string_view path);

    // Gives the pool of `path` room for `count` instances at once; an unknown template is ignored.
    static void Reserve(std::string_view path, size_t count);

    // Null, and an instance that is already back, are ignored.
    static void Release(Object* obj);
    // After `time` seconds of game time, unless the instance has been handed out again by then.
    static void ReleaseAtTime(Object* obj, float time);
    // The same, but its particles stop now and play out.
    static void ReleaseParticleAtTime(Object* obj, float time);
    // Takes back every instance of every pool, shown or not, and leaves their parents as they are.
    static void ReleaseAll();

private:
    static inline ResourceManager* _instance = nullptr;
};
