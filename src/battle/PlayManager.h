#pragma once

#include <vector>

#include "core/Enums.h"
#include "platform/base/EnumNames.h"
#include "platform/math/Vector.h"
#include "platform/scene/Handle.h"

class Hero;
struct HeroData;

// One entry of a list of heroes to sort: a kind, its copies at one star, and the kind's upgrade level.
struct SortHeroData {
    const HeroData* _data = nullptr;
    int _star = 0;
    int _count = 0;
    int _level = 0;
};

// The state of play that outlives a scene, the formulas for a hero's stats, and the finger that drags one
// hero onto another. Nothing here is saved.
class PlayManager : public Component {
public:
    static void Initialize();

    // A stage or a boss fight runs: waves come, units act and projectiles fly.
    static bool GetStageStart() { return _stageStart; }
    static void SetStageStart(bool value) { _stageStart = value; }
    // The login has completed.
    static bool GetServerStart() { return _serverStart; }
    static void SetServerStart(bool value) { _serverStart = value; }
    // Quitting writes the local save.
    static bool GetAutoSave() { return _autoSave; }
    static void SetAutoSave(bool value) { _autoSave = value; }
    // The power-saving screen shows.
    static bool GetPowerSave() { return _powerSave; }
    static void SetPowerSave(bool value) { _powerSave = value; }
    // A full-screen reveal hides the field's interface.
    static bool GetMergeUION() { return _mergeUION; }
    static void SetMergeUION(bool value) { _mergeUION = value; }

    // From entering a boss fight until the play scene has opened again.
    static bool GetBossScene() { return _bossScene; }
    static void SetBossScene(bool value) { _bossScene = value; }
    static ATTRIBUTE_TYPE GetBossAttribute() { return _bossAttribute; }
    static void SetBossAttribute(ATTRIBUTE_TYPE value) { _bossAttribute = value; }
    static int GetBossLevel() { return _bossLevel; }
    static void SetBossLevel(int value) { _bossLevel = value; }
    // Heroes and zombies act during a stage, and in the boss scene even once the fight is decided.
    static bool AreUnitsActing() { return _stageStart || _bossScene; }

    // The speed factor of fast mode, which is higher when it was bought for money.
    static float GetFastSpeed();

    // The treasure boxes shown since the game started, plus one.
    static int GetTresureCount() { return _tresureCount; }
    static void SetTresureCount(int value) { _tresureCount = value; }
    // Stage starts since the last box, and how many bring the next.
    static int GetTresureStageCount() { return _tresureStageCount; }
    static void SetTresureStageCount(int value) { _tresureStageCount = value; }
    static int GetTresureGetStage() { return _tresureGetStage; }
    static void SetTresureGetStage(int value) { _tresureGetStage = value; }
    // Stage starts that the last box has been waiting through.
    static int GetTresureRemainStage() { return _tresureRemainStage; }
    static void SetTresureRemainStage(int value) { _tresureRemainStage = value; }

    // Buffs and stats: field/HeroFormulas.cpp

    // Works out the buffs anew from the collection and the energy drinks.
    static void SetBuffValue();
    // In percent: all that heroes of an element get, and the drinks' share of it.
    static float GetBuffValue(ATTRIBUTE_TYPE attribute, UPGRADE_TYPE type) {
        return _buffDic[attribute][type];
    }
    static float GetEnergyDrinkBuff(ATTRIBUTE_TYPE attribute, UPGRADE_TYPE type) {
        return _energyBuffDic[attribute][type];
    }

    // A kind's stats at a star, with the player's upgrades and buffs.
    static float HeroHp(const HeroData* data, int star);
    static float HeroPower(const HeroData* data, int star);
    static float HeroDPS(const HeroData* data, int star);
    static float HeroDefence(const HeroData* data, int star);
    static float HeroCritical(const HeroData* data, int star);
    static float HeroCriticalDamage(const HeroData* data, int star);
    static float HeroAttributeDamage(const HeroData* data, int star);
    static float HeroIgnoreDefence(const HeroData* data, int star);
    // The combat power: one number to compare heroes by.
    static int HeroAPower(const HeroData* data, int star);

    // The coins that the kind's next level-up costs.
    static int LevelCoin(const HeroData* data);
    // The same from a given level. The level-ups that the tutorial asks for are free.
    static int LevelCoin(const HeroData* data, int level);

    // Entries that tie keep their order.
    static std::vector<SortHeroData>& SortList(std::vector<SortHeroData>& list, SORT_TYPE type);

private:
    using BuffTable = EnumArray<ATTRIBUTE_TYPE, EnumArray<UPGRADE_TYPE, float>>;

    void Start() override { SetBuffValue(); }
    void Update() override { CheckInput(); }

    // Drag and drop: field/FieldInput.cpp
    void CheckInput();
    void TouchDown(Vec2 pos);
    void TouchMove(Vec2 pos);
    void TouchUp(Vec2 pos);
    void Deselect();
    // The twin that a release at `pos` would merge the hero in hand with, or null.
    Hero* GetDropTarget(Vec2 pos) const;
    void MarkDropTarget(Hero* target);

    Handle<Hero> _selectHero;
    // Wears the stronger of the twins' marks.
    Handle<Hero> _dropTarget;
    bool _isDragging = false;

    static inline bool _stageStart = false;
    static inline bool _serverStart = false;
    static inline bool _autoSave = true;
    static inline bool _powerSave = false;
    static inline bool _mergeUION = false;
    static inline bool _bossScene = false;
    static inline ATTRIBUTE_TYPE _bossAttribute = ATTRIBUTE_TYPE::NORMAL;
    static inline int _bossLevel = 0;
    static inline int _tresureCount = 1;
    static inline int _tresureStageCount = 0;
    static inline int _tresureGetStage = 0;
    static inline int _tresureRemainStage = 0;
    static inline BuffTable _buffDic;
    static inline BuffTable _energyBuffDic;
};
