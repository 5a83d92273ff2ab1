/*
 * Writes the static tap flag; Resume derives it from live_, which Won clears.
 */
#include "Balloons/BalloonRound.h"

#include "Balloons/Balloon.h"

void BalloonRound::Won() {
    live_ = false;
    Balloon::disabled = true;
}

void BalloonRound::Pause() const {
    Balloon::disabled = true;
}

void BalloonRound::Resume() const {
    Balloon::disabled = !live_;
}
