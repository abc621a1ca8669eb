/*
 * Keeps an obstacle on the navigation list while it is shown, and derives its footprint.
 */
#include "platform/navigation/Obstacle.h"

#include "platform/navigation/Navigation.h"
#include "platform/template/Binder.h"

REGISTER_COMPONENT(Obstacle);

void Obstacle::Bind(Binder& bind) {
    BIND_VALUE(_width);
    BIND_VALUE(_depth);
}

void Obstacle::SetSize(float width, float depth) {
    _width = width;
    _depth = depth;
}

RoundedBox Obstacle::Footprint() const {
    // Halves the sizes, since RoundedBox measures from its centre. A width of 2.4 reaches 1.2 each
    // way.
    return {Owner().Position().Flat(), {_width / 2, 0, _depth / 2}};
}

void Obstacle::OnShow() {
    Navigation::_obstacles.Add(*this);
}

void Obstacle::OnHide() {
    Navigation::_obstacles.Remove(*this);
}
