#pragma once

#include "platform/scene/Object.h"

class SceneBuilder;

// A component that cameras see. It is asked only while a picture is being made, so it costs nothing in a
// game that nobody draws.
//
// Motion that is only for the eye is applied in `Pose` and taken back in `Rest`. The rules of the game never
// see it, which is why they come out the same whether or not anything is drawn.
class Visual : public Component {
protected:
    Visual() : Component(Seen{}) {}
    explicit Visual(Inert) : Component(Seen{}, Inert{}) {}

private:
    friend class SceneBuilder;

    // Before this object and its descendants are drawn, and after.
    virtual void Pose() {}
    virtual void Rest() {}

    virtual void Draw(SceneBuilder&) {}
    virtual bool ShowsChildren(const SceneBuilder&) const { return true; }
};
