// Seamless loops: the loop is a whole number of bars and every step is a whole number of frames, so the
// score's grid lands exactly on samples. Each note is rendered in full and whatever rings past the loop's
// end is added at its start, as it would sound on the second time round; the room echo is run over the
// loop twice and only the second pass kept, so the echo of the end is already ringing at the start.
#include "music_loops.h"

#include <cmath>
#include <numbers>
#include <span>
#include <stdexcept>
#include <string_view>

#include "instruments.h"
#include "reverb.h"
#include "score.h"
#include "synth.h"

namespace bake::audio {

namespace {

constexpr double kMusicPeakDbfs = -6.0;  // under the effects and the narration that play over it
constexpr double kReverbWet = 0.3;
constexpr int kPadLowest = 55;   // G3: the pad's root sits in the octave above
constexpr int kBassLowest = 40;  // E2

using Instrument = std::vector<float> (*)(double hz, double seconds);

// Everything a loop is made of. Accompaniment patterns have one character per step of a bar: an
// arpeggio digit picks a chord tone (0-2 root, third, fifth; 3-5 the same an octave up), a bass 'R' plays
// the root and '5' the fifth; '.' rests.
struct Song {
    const char* name;
    int stepFrames;  // one step is an eighth note
    int stepsPerBar;
    std::uint32_t seed;  // for the small, fixed variations of touch
    std::string_view chords;
    std::string_view melody;
    Instrument melodyVoice;
    float melodyGain;
    std::string_view arpeggio;
    Instrument arpeggioVoice;
    int arpeggioLowest;  // lowest MIDI note the arpeggio's root may take
    float arpeggioGain;
    std::string_view bass;
};

// A music-box waltz in C major, 3/4 at 100 beats a minute: 16 bars, 28.8 s.
constexpr Song kMenuSong{
    .name = "music_menu",
    .stepFrames = 14400,
    .stepsPerBar = 6,
    .seed = 101,
    .chords = "C Am F G  C Am Dm G  F G Em Am  Dm G C G7",
    .melody =
        "E5 - G5 - C6 -   C6 - A5 - E5 -   F5 - A5 - C6 -   B5 - - - G5 - "
        "E5 - G5 - C6 D6  E6 - C6 - A5 -   F5 - A5 - D6 -   D6 - - - . . "
        "C6 - A5 - F5 A5  B5 - G5 - D5 G5  B5 - G5 - E5 G5  C6 - - - A5 - "
        "A5 - F5 - D6 -   D6 - B5 - G5 -   G5 - E5 - C6 -   D6 - - - B5 - ",
    .melodyVoice = MusicBoxNote,
    .melodyGain = 0.5f,
    .arpeggio = "023432",
    .arpeggioVoice = MarimbaNote,
    .arpeggioLowest = 55,
    .arpeggioGain = 0.22f,
    .bass = "R.....",
};

// A calm marimba tune in G major, 4/4 at 90 beats a minute: 12 bars, 32 s.
constexpr Song kLevelSong{
    .name = "music_level",
    .stepFrames = 16000,
    .stepsPerBar = 8,
    .seed = 202,
    .chords = "G Em C D  G Bm C D  Em C Am D",
    .melody =
        "D4 - G4 - B4 - A4 G4   E4 - - - G4 - B4 -   C5 - B4 - A4 - G4 -   A4 - - - F#4 - D4 - "
        "D4 - G4 - B4 - D5 -    D5 - B4 - F#4 - B4 - C5 - E5 - D5 - C5 -   A4 - - - - - . . "
        "G4 - B4 - E5 - D5 -    C5 - G4 - E4 - G4 -  A4 - C5 - B4 - A4 -   F#4 - A4 - - - . . ",
    .melodyVoice = MarimbaNote,
    .melodyGain = 0.6f,
    .arpeggio = "02345432",
    .arpeggioVoice = MusicBoxNote,
    .arpeggioLowest = 67,
    .arpeggioGain = 0.1f,
    .bass = "R...5...",
};

// Sums panned mono notes into a stereo loop; a note that runs past the end goes on from the start.
class LoopMixer {
public:
    explicit LoopMixer(std::size_t frames) : _stereo(2 * frames, 0.0f) {}

    // Adds `note` × `gain` at frame `at`, panned from -1 (left) to 1 (right) with constant power.
    void Place(std::span<const float> note, std::size_t at, float gain, float pan) {
        const double angle = (pan + 1) * std::numbers::pi / 4;
        const auto left = static_cast<float>(gain * std::cos(angle));
        const auto right = static_cast<float>(gain * std::sin(angle));
        const std::size_t frames = _stereo.size() / 2;
        for (std::size_t i = 0; i < note.size(); ++i) {
            const std::size_t frame = (at + i) % frames;
            _stereo[2 * frame] += left * note[i];
            _stereo[2 * frame + 1] += right * note[i];
        }
    }

    std::vector<float>& Stereo() { return _stereo; }

private:
    std::vector<float> _stereo;
};

// The lowest MIDI note of pitch class `pitchClass` at or above `lowest`.
int PlaceAbove(int pitchClass, int lowest) {
    return lowest + ((pitchClass - lowest) % 12 + 12) % 12;
}

void AddRoomEcho(std::vector<float>& stereo) {
    Reverb room(0.6, 0.5);
    std::vector<float> wet(stereo.size(), 0.0f);
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < stereo.size(); i += 2) {
            const auto [left, right] = room.Process(0.5f * (stereo[i] + stereo[i + 1]));
            wet[i] = left;
            wet[i + 1] = right;
        }
    }
    for (std::size_t i = 0; i < stereo.size(); ++i) stereo[i] += static_cast<float>(kReverbWet) * wet[i];
}

AudioClip RenderSong(const Song& song) {
    const std::vector<Chord> chords = ParseChords(song.chords);
    const std::vector<ScoreNote> melody = ParseMelody(song.melody);
    const int loopSteps = static_cast<int>(chords.size()) * song.stepsPerBar;
    if (melody.empty() || melody.back().step + melody.back().steps > loopSteps) {
        throw std::invalid_argument(std::string(song.name) + ": melody longer than its chords");
    }
    const double stepSeconds = static_cast<double>(song.stepFrames) / kSampleRate;
    const auto stepFrame = [&](int step) {
        return static_cast<std::size_t>(step) * static_cast<std::size_t>(song.stepFrames);
    };

    LoopMixer mixer(stepFrame(loopSteps));
    Noise touch(song.seed);
    const auto velocity = [&touch] { return static_cast<float>(0.88 + 0.12 * touch.NextUnit()); };

    for (const ScoreNote& note : melody) {
        const double seconds = note.steps * stepSeconds + 0.8;
        mixer.Place(song.melodyVoice(MidiToHz(note.midi), seconds), stepFrame(note.step),
                    song.melodyGain * velocity(), 0.15f);
    }

    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        const Chord& chord = chords[bar];
        const int barStep = static_cast<int>(bar) * song.stepsPerBar;

        // A soft pad holds the chord through the bar and fades out under the next one.
        const int padRoot = PlaceAbove(chord.rootPitchClass, kPadLowest);
        for (std::size_t k = 0; k < chord.intervals.size(); ++k) {
            const float pan =
                -0.4f + 0.8f * static_cast<float>(k) / static_cast<float>(chord.intervals.size() - 1);
            mixer.Place(PadNote(MidiToHz(padRoot + chord.intervals[k]), song.stepsPerBar * stepSeconds + 1.0),
                        stepFrame(barStep), 0.14f, pan);
        }

        const int arpRoot = PlaceAbove(chord.rootPitchClass, song.arpeggioLowest);
        const int arpTones[] = {
            arpRoot,      arpRoot + chord.intervals[1],      arpRoot + chord.intervals[2],
            arpRoot + 12, arpRoot + 12 + chord.intervals[1], arpRoot + 12 + chord.intervals[2]};
        const int bassRoot = PlaceAbove(chord.rootPitchClass, kBassLowest);
        for (int s = 0; s < song.stepsPerBar; ++s) {
            const auto index = static_cast<std::size_t>(s) % song.arpeggio.size();
            const char arp = song.arpeggio[index];
            if (arp >= '0' && arp <= '5') {
                mixer.Place(song.arpeggioVoice(MidiToHz(arpTones[arp - '0']), stepSeconds + 0.6),
                            stepFrame(barStep + s), song.arpeggioGain * velocity(), -0.3f);
            }
            const char bass = song.bass[static_cast<std::size_t>(s) % song.bass.size()];
            if (bass == 'R' || bass == '5') {
                const int midi = bassRoot + (bass == '5' ? 7 : 0);
                mixer.Place(BassNote(MidiToHz(midi), 2 * stepSeconds + 0.5), stepFrame(barStep + s),
                            0.35f * velocity(), 0.0f);
            }
        }
    }

    std::vector<float>& stereo = mixer.Stereo();
    AddRoomEcho(stereo);
    NormalizePeak(stereo, kMusicPeakDbfs);
    return AudioClip{.name = song.name, .channels = 2, .samples = std::move(stereo), .spokenSpans = {}};
}

}  // namespace

std::vector<AudioClip> MakeMusicLoops() {
    return {RenderSong(kMenuSong), RenderSong(kLevelSong)};
}

}  // namespace bake::audio
