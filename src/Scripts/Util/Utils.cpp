/*
 * Turns indices and enumerators into the words and colours of the vocabulary tables, and answers
 * small questions about geometry, the device and the level. Everything is static and keeps no
 * state of its own; the level tests read GameManager's static fields. The colour lookups meet in
 * Info, and a shape reaches its colour through GetDisplayColor. Only button disabling spans
 * several frames, as a routine.
 */
#include "Utils.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "GameManager.h"
#include "platform/button.h"
#include "platform/component.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "vocabulary/numbers.h"

using platform::Color;

namespace {

const vocabulary::ColorInfo& Info(GameColor color) {
    return vocabulary::kColors.at(static_cast<std::size_t>(color));
}

}  // namespace

// Counts up from 'A', so 2 gives "C". The index is not checked here; callers keep it within 0 to
// 25.
std::string Utils::GetLetter(int index) {
    return std::string(1, static_cast<char>('A' + index));
}

std::string Utils::GetNumberText(int index) {
    return std::string(vocabulary::kNumberWords.at(static_cast<std::size_t>(index)));
}

std::string Utils::GetColorText(GameColor color) {
    return std::string(Info(color).name);
}

std::string Utils::GetShapeText(int index) {
    return std::string(vocabulary::kShapes.at(static_cast<std::size_t>(index)).name);
}

Color Utils::GetShapeColor(GameShape gameShape) {
    return GetDisplayColor(vocabulary::kShapes.at(static_cast<std::size_t>(gameShape)).color);
}

// The display colour is stored as bytes and goes through FromBytes, while the highlight below is
// already floats and only gains an alpha of 1.
Color Utils::GetDisplayColor(GameColor color) {
    const vocabulary::ColorBytes display = Info(color).display;
    return Color::FromBytes(display.r, display.g, display.b);
}

Color Utils::GetHighlightDisplayColor(GameColor color) {
    const vocabulary::ColorFloats highlight = Info(color).highlight;
    return Color{highlight.r, highlight.g, highlight.b, 1};
}

void Utils::DisableAllButtons(platform::Component& instance, const std::vector<platform::Button*>& buttons,
                              float enableAfter) {
    // The raw pointers become Refs before the routine starts, so a button destroyed during the
    // wait can be recognised and skipped.
    std::vector<platform::Ref<platform::Button>> held(buttons.begin(), buttons.end());
    instance.StartRoutine(DisableThenEnable(std::move(held), enableAfter, instance.GetEngine().GetLog()));
}

// Takes the vector by value because the routine outlives the call that started it; a reference
// would dangle after the first co_await. Every surviving button ends up interactable, whatever its
// state was before. The logged counts are of the list, including buttons that are gone.
platform::Routine Utils::DisableThenEnable(std::vector<platform::Ref<platform::Button>> buttons,
                                           float enableAfter, platform::Log& log) {
    for (const auto& button : buttons) {
        if (button) button->interactable = false;
    }
    log.Debug("DISABLED : " + std::to_string(buttons.size()));
    co_await platform::WaitRealtime{enableAfter};
    for (const auto& button : buttons) {
        if (button) button->interactable = true;
    }
    log.Debug("ENABLED : " + std::to_string(buttons.size()));
}

std::array<float, 2> Utils::GetPositiveDistance(platform::Vec2 a, platform::Vec2 b) {
    return {std::fabs(a.x - b.x), std::fabs(a.y - b.y)};
}

std::array<float, 2> Utils::GetPositiveDistance(const platform::SceneObject& a,
                                                const platform::SceneObject& b) {
    return GetPositiveDistance(a.Position().XY(), b.Position().XY());
}

bool Utils::IsIPad(const platform::Device& device) {
    std::string model = device.model;
    // The lambda takes unsigned char because std::tolower is undefined for negative char values. A
    // model such as "iPad7,5" becomes "ipad7,5" and matches.
    std::transform(model.begin(), model.end(), model.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return model.find("ipad") != std::string::npos;
}

// Both the game and its sub-level must match; the three tests below follow the same pattern.
bool Utils::IsLevelNumberOne() {
    return GameManager::_level == GameManager::Level::NUMBERS && GameManager::_subLevel == 1;
}

bool Utils::IsLevelShapeOne() {
    return GameManager::_level == GameManager::Level::SHAPES && GameManager::_subLevel == 1;
}

bool Utils::IsLevelColorOne() {
    return GameManager::_level == GameManager::Level::COLORS && GameManager::_subLevel == 1;
}

bool Utils::IsLevelShapesTwo() {
    return GameManager::_level == GameManager::Level::SHAPES && GameManager::_subLevel == 2;
}
