/*
 * Reads the encrypted tables into the records and indexes that DataManager serves. Load hands Read
 * a table name and a row reader; Read decodes and parses the table and passes its rows to the
 * reader one by one. A DataError from a reader ends that row and not the table, and failures are
 * collected through Report. Heroes, energy drinks and the forge have their own readers because
 * their rows feed several indexes or nested maps.
 */
#include "core/data/GameTables.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/data/TableRow.h"
#include "core/files/GameSecurity.h"
#include "platform/Resources.h"
#include "platform/base/Log.h"

namespace {

// A row that throws here does so before its record reaches any container.
template <class Record>
Record ReadRecord(const TableRow& row) {
    Record record;
    record.SetData(row);
    return record;
}

// The tables differ in what a repeated key means. Each of these makes the row reader for one meaning.

template <class Record>
auto Appending(std::vector<Record>& records) {
    return [&records](const TableRow& row) { records.push_back(ReadRecord<Record>(row)); };
}

template <class Map, class KeyField>
auto Replacing(Map& records, KeyField key) {
    return [&records, key](const TableRow& row) {
        const auto record = ReadRecord<typename Map::mapped_type>(row);
        // insert_or_assign lets the later row win, where emplace would keep the first.
        records.insert_or_assign(record.*key, record);
    };
}

template <class Map, class KeyField>
auto RefusingRepeats(Map& records, KeyField key) {
    return [&records, key](const TableRow& row) {
        const auto record = ReadRecord<typename Map::mapped_type>(row);
        // emplace leaves the earlier record untouched and reports false; the throw makes Read log
        // this row and go on.
        if (!records.emplace(record.*key, record).second) throw DataError("an earlier row has the same key");
    };
}

// Keeps a list in table order: an item takes the place of an earlier one with its key, or goes last.
template <class Item, class KeyField>
void PutInOrder(std::vector<Item>& items, const Item& item, KeyField key) {
    // std::invoke takes the key from an item or from a pointer to one, so this serves the products
    // and the hero lists alike. With keys A and B in the list, a second A takes the first place
    // and B stays second.
    const auto earlier = std::ranges::find(items, std::invoke(key, item), key);
    if (earlier == items.end()) {
        items.push_back(item);
    } else {
        *earlier = item;
    }
}

template <class Product>
auto ReplacingInOrder(std::vector<Product>& products) {
    return
        [&products](const TableRow& row) { PutInOrder(products, ReadRecord<Product>(row), &Product::_id); };
}

}  // namespace

void GameTables::Load() {
    Read("weapon", Replacing(_weaponDic, &WeaponData::_id));
    Read("hero", [this](const TableRow& row) { AddHero(row); });
    Read("zombie", Replacing(_zombieDic, &ZombieData::_id));
    Read("upgrade", Replacing(_upgradeDic, &UpgradeData::_type));
    Read("energy", [this](const TableRow& row) { AddEnergy(row); });
    LoadForge();
    Read("shop", Appending(_shopList));
    Read("shop_default", ReplacingInOrder(_shopDefaultData));
    Read("shop_package", ReplacingInOrder(_shopPackageData));
    Read("shop_starter", ReplacingInOrder(_shopStatereData));
    Read("level", Replacing(_levelRewardData, &LevelRewardData::_id));
    Read("daily", RefusingRepeats(_dailyData, &DailyData::_mission));
    Read("achievement", RefusingRepeats(_achievementData, &AchievementData::_mission));
    Read("boss", RefusingRepeats(_bossData, &BossData::_level));
    Read("pattern", RefusingRepeats(_patternData, &PatternData::_pattern));
    Read("boss_pattern", RefusingRepeats(_bossPatternData, &PatternData::_pattern));
    // DataManager::GetPercent searches these rows backwards, so their order in the file matters.
    Read("pattern_count", Appending(_patternCount));
    Read("barrier", RefusingRepeats(_barrierData, &BarrierData::_type));
    Read("tutorial", RefusingRepeats(_tutorialData, &TutorialData::_mission));
    Read("attendance", RefusingRepeats(_attendanceData, &AttendanceData::_day));
    Read("preview", RefusingRepeats(_previewData, &PreviewData::_id));
    Read("etc", RefusingRepeats(_etcData, &EtcData::_name));
}

bool GameTables::Read(const std::string& table, const RowReader& readRow) {
    const auto container = Resources::Read("EncryData/" + table, ".txt");
    if (!container) {
        Report(table, "Error Data : " + table);
        return false;
    }
    const auto decoded = GameSecurity::Decoder().Converter(*container);
    if (decoded._error) {
        Report(table, "encryption data failure : " + table);
        return false;
    }
    pugi::xml_document document;
    if (const auto parsed = document.load_string(decoded._text.c_str()); !parsed) {
        Report(table, fmt::format("table {}: {}", table, parsed.description()));
        return false;
    }

    // Counts refused rows too, so the number in a message is the row's place in the table, from 1.
    int number = 0;
    for (const TableRow& row : TableRow(document.document_element()).Children()) {
        ++number;
        try {
            readRow(row);
        } catch (const DataError& error) {
            Report(table, fmt::format("table {}, row {}: {}", table, number, error.what()));
        }
    }
    // Also true when rows were refused, so LoadForge goes on to its next file after a bad row.
    return true;
}

void GameTables::Report(const std::string& table, std::string error) {
    Log::Error("{}", error);
    _errors.push_back(std::move(error));
    // Tables are read one after another, so comparing with the last name is enough to list each
    // once.
    if (_skippedTables.empty() || _skippedTables.back() != table) _skippedTables.push_back(table);
}

void GameTables::AddHero(const TableRow& row) {
    const HeroData* hero = &_heroRows.emplace_back(ReadRecord<HeroData>(row));
    _heroDic[hero->_id] = hero;
    PutInOrder(_heroList, hero, &HeroData::_id);

    if (hero->IsSpecial() || hero->IsNormalSpecial()) {
        _specialHeroList.push_back(hero);
    } else {
        // Normal heroes are keyed by level, so one level holds one hero and the later row wins.
        _normalHeroDic[hero->_level] = hero;
        PutInOrder(_normalHeroList, hero, &HeroData::_level);
    }
    if (hero->_level == HeroData::RARE_LEVEL) _rareHeroList.push_back(hero);
    if (hero->_level == HeroData::HERO_LEVEL) _heroHeroList.push_back(hero);
    if (hero->_level == HeroData::LEGEND_LEVEL) _legendHeroList.push_back(hero);
}

void GameTables::AddEnergy(const TableRow& row) {
    const auto upgrade = row.Enum<UPGRADE_TYPE>("upgrade");
    std::map<int, EnergyData> byStar;
    for (const TableRow& drink : row.Children()) byStar[drink.Int("star")].SetData(upgrade, drink);
    // Stored only when every drink has been read, so a bad one leaves the upgrade's earlier entry,
    // if any, as it was.
    _energyDic[upgrade] = std::move(byStar);
}

void GameTables::LoadForge() {
    const auto forgeOf = [this](const TableRow& row) -> ForgeData& {
        const FORGE_TYPE type = DataManager::GetForgeType(row);
        // The first file to name a type creates its entry; later files add to it.
        _forgeDic[type]._type = type;
        return _forgeDic[type];
    };
    const auto readDefault = [&](const TableRow& row) { forgeOf(row)._defaultValue = row.Float("value"); };
    const auto readTrack = [&](MONEY_TYPE track) {
        // track is copied because it is a parameter of the outer lambda and is gone when the
        // reader runs.
        return [&, track](const TableRow& row) { forgeOf(row)._data[track].SetData(row); };
    };

    // The three files are one table, so the first that fails ends it.
    if (!Read("forge_default", readDefault)) return;
    if (!Read("forge_flask", readTrack(MONEY_TYPE::FLASK))) return;
    Read("forge_gem", readTrack(MONEY_TYPE::GEM));
}
