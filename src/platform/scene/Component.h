#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/Sequence.h"

class Binder;
class Object;

// A piece of behaviour on an `Object`. The engine calls its hooks; a template fills in what `Bind` lists.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Object& Owner() const { return *_owner; }

    // A disabled component counts as hidden although its object shows.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    // Defined beside `Object`, which an inert component asks.
    bool IsShown() const;

    // Runs the first step at once. The sequence ends, at its next wait, when this component is hidden; on a
    // hidden component it does not start. An inert component that runs one hears its object from then on.
    SequenceId Run(Sequence sequence);
    SequenceId RunAfter(float seconds, std::function<void()> action);
    static bool IsRunning(SequenceId id) { return SequenceRunner::IsRunning(id); }
    static void Stop(SequenceId id) { SequenceRunner::Stop(id); }
    void StopSequences();

    // Lists what a template may set, bind and call. An override calls its base class's first.
    virtual void Bind(Binder&) {}

protected:
    // For the components that cameras see, which their object lists apart.
    struct Seen {};
    explicit Component(Seen) : _isVisual(true) {}
    // For those that have no `OnShow`, `OnHide`, `Start`, `Update` or `LateUpdate` of their own, such as the
    // parts of a figure: showing and hiding their object passes them by, and they join no list of the frame.
    struct Inert {};
    Component(Seen, Inert)
        : _isVisual(true), _inert(true), _started(true), _hasUpdate(false), _hasLateUpdate(false) {}

    // Once, when the whole template is built and bound but still hidden; parents before children.
    virtual void OnCreate() {}
    // At the very moment the object shows or hides, also through an ancestor; parents before children.
    virtual void OnShow() {}
    virtual void OnHide() {}
    // Once, after everything around it is shown and before its first `Update`.
    virtual void Start() {}
    // The application quits while this is shown.
    virtual void OnQuit() {}
    // This object is kept across scenes, and the parent that it was under has been destroyed.
    virtual void OnOrphaned() {}

private:
    friend class Object;
    friend class ComponentRunner;

    // Every frame while shown. Most components override neither, and are not asked a second time.
    virtual void Update();
    virtual void LateUpdate();

    // What `IsShown` would say if this component heard its object.
    bool Shows() const;
    void FollowOwner();

    Object* _owner = nullptr;
    bool _isVisual = false;
    bool _inert = false;
    bool _enabled = true;
    bool _created = false;
    bool _shown = false;
    bool _started = false;
    bool _hasUpdate = true;
    bool _hasLateUpdate = true;
    bool _hasSequences = false;
};

// Calls the per-frame hooks of the shown components, in the order in which they were shown.
class ComponentRunner {
public:
    static void Update();
    static void LateUpdate();
    static void Quit();

private:
    static void StartNewcomers();
};
