/*
 * Hooks the sound button up at start and keeps its picture in step with GameManager::isMuted,
 * which is read afresh after each tap instead of being copied here.
 */
#include "PausePanel.h"

#include "GameManager.h"
#include "platform/button.h"
#include "platform/component_fields.h"
#include "platform/engine.h"
#include "platform/image.h"

void PausePanel::Start() {
    soundBtn->GetComponent<platform::Button>()->AddListener([this] { ToggleMute(); });
    // The game may already be muted when the panel starts, so the picture is set before the first
    // tap.
    ShowSoundState();
}

void PausePanel::ToggleMute() {
    GameManager::ToggleMute(GetEngine().Audio());
    ShowSoundState();
}

void PausePanel::ShowSoundState() {
    soundBtn->GetComponent<platform::Image>()->sprite = GameManager::isMuted ? muteImg : unMutedImg;
}

void PausePanel::Inspect(platform::Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("soundBtn", soundBtn);
    inspector.Field("muteImg", muteImg);
    inspector.Field("unMutedImg", unMutedImg);
}
