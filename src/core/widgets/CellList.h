#pragma once

#include <string>
#include <vector>

#include "core/resources/ResourceManager.h"
#include "platform/scene/Handle.h"

// The cells of a list, taken from the pool of one template and given back together.
//
//     CellList<MailCellUI> _cells{"UI/MailCellUI"};
//
//     _cells.Clear();
//     for (const MailData& mail : mails) _cells.Add(*_root).Initialize(mail);
template <class Cell>
class CellList {
public:
    explicit CellList(std::string path) : _path(std::move(path)) {}

    // Puts one more after the other children of `parent`.
    Cell& Add(Object& parent) { return Add(parent, _path); }
    Cell& Add(Object& parent, std::string_view path) {
        Cell* cell = ResourceManager::Load<Cell>(path, &parent);
        _cells.emplace_back(cell);
        return *cell;
    }

    void Remove(Cell& cell) {
        std::erase(_cells, Handle<Cell>(&cell));
        ResourceManager::Release(&cell.Owner());
    }

    void Clear() {
        for (Cell* cell : All()) ResourceManager::Release(&cell->Owner());
        _cells.clear();
    }

    // In the order of adding, without any that a pool has taken back meanwhile. It is a copy, so a loop over
    // it may add and remove.
    std::vector<Cell*> All() const {
        std::vector<Cell*> cells;
        for (const Handle<Cell>& cell : _cells) {
            if (cell && cell->Owner().IsActiveSelf()) cells.push_back(cell.Get());
        }
        return cells;
    }

    size_t Size() const { return All().size(); }
    bool IsEmpty() const { return Size() == 0; }

private:
    std::string _path;
    std::vector<Handle<Cell>> _cells;
};
