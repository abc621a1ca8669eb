#pragma once

#include "platform/ui/Widget.h"

// The plain containers. They differ only in how they line up their children.

// One on top of the other, the last in front.
class Stack : public Widget {
public:
    Stack() : Widget(Flow::STACK) {}
};

class Column : public Widget {
public:
    Column() : Widget(Flow::COLUMN) {}
};

class Row : public Widget {
public:
    Row() : Widget(Flow::ROW) {}
};

// Rows of `columns` cells of equal width.
class Grid : public Widget {
public:
    Grid() : Widget(Flow::GRID) {}
};
