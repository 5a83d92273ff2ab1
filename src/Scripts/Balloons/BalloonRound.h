// BalloonRound: when a balloon game takes taps, on top of the shared `Balloon::disabled` flag. A round is
// live from its first balloon until it is won; once won, its balloons are on their way out and a tap on
// one would call it back onto the field. Pause turns tapping off; Resume turns it back on only while a
// round is live, so pausing during the praise or before the level-complete panel wakes no balloon.
// Each balloon manager keeps one and routes its round, pause and resume through it.
#pragma once

class BalloonRound {
public:
    // A balloon of the round is out (its Init has switched tapping on).
    void BalloonOut() { live_ = true; }
    // The round is won: tapping off until the next round's first balloon.
    void Won();
    // Tapping off while the game is paused.
    void Pause() const;
    // Tapping back on, only while a round is live.
    void Resume() const;

    bool Live() const { return live_; }

private:
    bool live_ = false;
};
