#pragma once

#include <string_view>
#include <vector>

#include "battle/field/Attachment.h"
#include "platform/render/Texture.h"

class Camera;
class Image;
class Text;
struct HeroData;

// What all reveals look like, the part <Reveal>: a hero who spins into view before rays in the colour of its
// grade, its name, fireworks that a camera of their own films, and the hint to tap. While any reveal shows,
// the field's interface is hidden.
class RevealView : public Component {
public:
    // Clears the view for this hero, who is not seen yet, and takes "Effect/" + `effect` for its fireworks.
    void Prepare(const HeroData& hero, std::string_view effect);
    // A part of the fireworks by its name; null when they have none such.
    Object* FindEffect(std::string_view name) const;
    void ShowEffect(std::string_view name, bool show) const;

    // Shows a picture until the hero appears.
    void ShowFilm(TexturePtr film);
    // The bare model; the hero with rays and name; and that with fireworks and a fanfare.
    void ShowModel();
    void ShowHero();
    void Celebrate();
    void ShowHint() { _help->SetActive(true); }

    void Bind(Binder& bind) override;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

    Sequence TurnModel();
    void RestModel();

    static inline int _shownCount = 0;

    Image* _img = nullptr;
    Text* _nameTxt = nullptr;
    Image* _element = nullptr;
    Object* _help = nullptr;
    std::vector<Object*> _withHero;
    std::vector<Object*> _backdrop;  // Normal, then by grade.
    Object* _effectRoot = nullptr;
    Camera* _effectCamera = nullptr;
    Image* _effectImg = nullptr;

    const HeroData* _hero = nullptr;
    Attachment _effect;
    // The hero's model while it is on show, and how it stood.
    Handle<Object> _model;
    Quat _restRotation;
};
