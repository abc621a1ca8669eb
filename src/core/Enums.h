#pragma once

// The game's shared vocabulary. Saves store these numbers and the tables and text keys spell these
// names, so a member is never renumbered or renamed.

// An element. BLAZE beats BOLT, BOLT beats FROST, FROST beats BLAZE.
enum class ATTRIBUTE_TYPE { NORMAL, BLAZE, FROST, BOLT };

// A stat that reinforcement, buffs and energy drinks can raise.
enum class UPGRADE_TYPE { POWER, HP, CRITICAL, DEFENCE, CRITICAL_DAMAGE, ATTRIBUTE_DAMAGE, IGNORE_DEFENCE };

// A fighting value of a unit.
enum class STATS {
    HP,
    POWER,
    RELOAD,
    DEFENCE,
    CRITICAL,
    CRITICAL_DAMAGE,
    ATTRIBUTE_DAMAGE,
    IGNORE_DEFENCE,
    COUNT
};

// The grade of a special hero: data level 11, 12 or 13.
enum class RARE_TYPE { RARE, HERO, LEGEND };

// A hero's role.
enum class HERO_ATT_TYPE { NORMAL = 1, ATTACK, SUPPORT };

// A balance that the player holds.
enum class MONEY_TYPE { COIN, GEM, FLASK, ENERGY, WEAPON_PARTS, SPECIAL_WEAPON_PARTS, SOUL_STONE };

// What a shop product is priced in.
enum class COST_TYPE { COIN, GEM, WEAPON_PARTS, SPECIAL_WEAPON_PARTS, MONEY };

// The kind of a reward in popups, mail, attendance and the tutorial.
enum class REWARD_LIST {
    GOLD,
    GEM,
    FLASK,
    DNA,
    SWP,
    WP,
    REINFORCE_DRINK,
    ENERGY_DRINK,
    BOSS_TICKET,
    SCOUT_TICKET,
    HERO,
    AUTO_PLAY,
    RANDOM_RARE,
    RANDOM_HERO,
    RANDOM_LEGEND,
    FAST,
    REFILL
};

// The tutorial's steps, in the order they are played.
enum class TUTORIAL_LIST {
    LEVEL_1_MERGE = 1,
    CREATE_HERO,
    LEVEL_2_MERGE,
    LEVEL_3_MERGE,
    LEVEL_4_MERGE,
    SCOUT_UI_CLICK,
    FORGE_UPGRADE,
    LEVEL_5_MERGE,
    LEVEL_6_MERGE,
    LEVEL_7_MERGE,
    LEVEL_8_UPGRADE,
    LEVEL_8_MERGE,
    LEVEL_9_MERGE,
    LEVEL_10_MERGE,
    SPECIAL_UPGRADE,
    STAGE_CLEAR,
    RESET_STAGE,
    DAILY_BOSS_CLEAR,
    ENERGY_DRINK_UPGRADE,
    FINAL_REWARD,
    COMPLETE
};

enum class FORGE_TYPE {
    NORMAL_SLOT,
    SPECIAL_SLOT,
    DASH_MAX,
    DASH_COOLTIME,
    DASH_STAGE,
    REFILL_TIME,
    REFILL_MAX,
    MERGE_PLUS,
    HIGH_CREATE,
    AUTO_REFILL,
    AUTO_MERGE,
    START_STAGE,
    OFFLINE_SPEED,
    OFFLINE_EFFICIENCY
};

enum class BARRIER_TYPE { BARRICADE, SOLID_BARRICADE, SAND, CONCRETE, FREEZING, TESLA };

enum class WEAPON_TYPE {
    MELEE,
    RANGE,
    SPEAR,
    SINGLE,
    BURST,
    GRENADE,
    SHOTGUN,
    HEAL,
    SPRAY,
    DROP,
    CHAIN,
    MINIGUN,
    MULTIPLE,
    REGION
};

// The order of a hero list: by grade, combat power, upgrade level or copies. UPPER is descending.
enum class SORT_TYPE {
    RARE_UPPER,
    RARE_LOWER,
    POWER_UPPER,
    POWER_LOWER,
    LEVEL_UPPER,
    LEVEL_LOWER,
    GET_UPPER,
    GET_LOWER
};

// The kind of an account. CUSTOM is a guest.
enum class LOGIN_TYPE { CUSTOM, IOS, ANDROID, FACEBOOK };

enum class DAILY_MISSION { REFILL, MERGE, BOSS, RESET };

enum class ACHIEVEMENT {
    REFILL,
    MERGE,
    SPECIAL_MERGE,
    NORMAL_STAGE,
    BLAZE_STAGE,
    FROST_STAGE,
    BOLT_STAGE,
    DASH_STAGE,
    NORMAL_BOSS,
    BLAZE_BOSS,
    FROST_BOSS,
    BOLT_BOSS,
    SPECIAL_LEVELUP,
    SPECIAL_LEVEL
};

// A timed item, and how the player came by it.
enum class TIMER_ITEM { AUTO_PLAY, FAST };
enum class TIMER_ITEM_TYPE { AD, GEM, IAP };

// A starter pack (NORMAL) or a time pack.
enum class STARTER_TYPE { NORMAL, TIME };

// The field team (NORMAL) or the boss team.
enum class TEAM_CHANGE_TYPE { NORMAL, BOSS };

enum class UNIT_STATUS { NORMAL, ATTACK, DAMAGE, DIE };
enum class UNIT_TEAM { HERO, ZOMBIE };
enum class BOSS_PARTTERN { MOVE, THROW, JUMP, LANDING, MELEE_ATTACK, MELEE_MOVE, DEATH };
