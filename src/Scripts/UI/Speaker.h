// Speaker: says spoken lines (vocabulary/spoken_lines.h) in the narration voice, part after part on one
// audio source, so the parts join as one line. It never speaks over the game's own narration (a clip of
// vocabulary::kNarrationClips playing on another source of the scene): a line waits while one plays and
// stops when one starts. While the sound is off it says nothing.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/routine.h"
#include "vocabulary/spoken_lines.h"

namespace platform {
class AudioSource;
}

class Speaker : public platform::Component {
public:
    platform::AudioSource* voice = nullptr;  // the source it speaks on; the one on its object by default

    // Says `line`, replacing a line being said.
    void Say(const vocabulary::SpokenLine& line);
    // Ends the line being said, if any.
    void Hush();
    // A line is being said or waits for the game's narration to end.
    bool IsSpeaking() const;
    // The text of the line being said; empty when none.
    const std::string& Saying() const { return _saying; }
    // The text of the last line begun, kept after it ends.
    const std::string& LastSaid() const { return _lastSaid; }

    void Inspect(platform::Inspector& inspector) const override;

protected:
    void Start() override;

private:
    platform::Routine Speak(vocabulary::SpokenLine line);
    bool NarrationPlaying() const;

    platform::RoutineId _speaking{};
    std::string _saying;
    std::string _lastSaid;
};
