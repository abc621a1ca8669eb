/*
 * Both components end in Play, which hands the bound clip to SoundManager: one when the finger
 * comes down, the other also through a change listener that OnCreate adds.
 */
#include "core/sound/ClickSounds.h"

#include "core/sound/SoundManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Dropdown.h"

REGISTER_COMPONENT(UIButtonSound);
REGISTER_COMPONENT(UIDropdownSound);

void UIButtonSound::Bind(Binder& bind) {
    BIND_VALUE(_clip);
}

void UIButtonSound::Play() const {
    SoundManager::PlayEffect(_clip);
}

void UIButtonSound::OnPointerDown(Vec2) {
    const Button* button = Owner().Get<Button>();
    // With no Button on the object, every press clicks.
    if (!button || (button->IsEnabled() && button->IsInteractable())) Play();
}

void UIDropdownSound::OnCreate() {
    if (Dropdown* dropdown = Owner().Get<Dropdown>()) dropdown->AddChangeListener([this] { ValueChanged(); });
}
