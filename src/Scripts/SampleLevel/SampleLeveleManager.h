// SampleLeveleManager: the template for a new mini-game manager; it has the lifecycle and no objects.
#pragma once

#include "UI/Level_UI_Controller.h"

class SampleLeveleManager : public Level_UI_Controller {
public:
    static constexpr int TOTAL_LEVELS = 5;
    int count = 0;  // rounds completed

    void OnGuideFinished() override;
    void Pause() override;
    void Resume() override;
    void NextLevel() override;
    void Menu() override;
    void ResetLevel(bool nextLevel) override;
    void ReloadThisLevel() override;

    platform::Routine StartSpawning();
    using Level_UI_Controller::SetProgress;
    // The sample's only report: half done.
    void SetProgress();
    void DestroyAllItems() {}
    void DisableAllItmes() {}
    void EnableAllItems() {}

protected:
    void Start() override;
    void Update() override;
};
