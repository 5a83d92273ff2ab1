#include "PausePanel.h"

#include "GameManager.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/image.h"

void PausePanel::Start() {
    soundBtn->GetComponent<platform::Button>()->AddListener([this] { ToggleMute(); });
    ShowSoundState();
}

void PausePanel::ToggleMute() {
    GameManager::ToggleMute(GetEngine().Audio());
    ShowSoundState();
}

void PausePanel::ShowSoundState() {
    soundBtn->GetComponent<platform::Image>()->sprite = GameManager::isMuted ? muteImg : unMutedImg;
}
