#include "Utils.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "GameManager.h"
#include "platform/button.h"
#include "platform/component.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene_object.h"

using platform::Color;

namespace {

constexpr std::array<std::string_view, 10> kNumberTexts = {"One", "Two",   "Three", "Four", "Five",
                                                           "Six", "Seven", "Eight", "Nine", "Ten"};
constexpr std::array<std::string_view, 7> kColorTexts = {"BLUE", "GREEN",  "PINK",  "PURPLE",
                                                         "RED",  "YELLOW", "ORANGE"};
constexpr std::array<std::string_view, 8> kShapeTexts = {"CIRCLE",    "CRESCENT", "HEART", "PENTAGON",
                                                         "RECTANGLE", "SQUARE",   "STAR",  "TRIANGLE"};

// Each component is exactly the 8-bit value ÷ 255 in single precision.
constexpr std::array<Color, 7> kDisplayColors = {
    Color::FromBytes(35, 119, 226), Color::FromBytes(59, 173, 54), Color::FromBytes(231, 43, 138),
    Color::FromBytes(133, 18, 223), Color::FromBytes(232, 17, 33), Color::FromBytes(251, 227, 10),
    Color::FromBytes(244, 61, 9),
};
constexpr std::array<Color, 7> kHighlightColors = {
    Color{0.0122f, 0.0134f, 0.8679f, 1},   Color{0.226f, 0.349f, 0.181f, 1},
    Color{0.9528f, 0.3011f, 0.836f, 1},    Color{0.4683f, 0.292f, 0.6886f, 1},
    Color{0.8773f, 0.0041f, 0.0691f, 1},   Color{0.9495f, 0.9528f, 0.056f, 1},
    Color{0.99609375f, 0.64453125f, 0, 1},
};
constexpr std::array<GameColor, 8> kShapeColors = {
    GameColor::RED,    GameColor::ORANGE, GameColor::PINK,   GameColor::BLUE,
    GameColor::PURPLE, GameColor::BLUE,   GameColor::ORANGE, GameColor::GREEN,
};

std::size_t At(GameColor color) {
    return static_cast<std::size_t>(color);
}

}  // namespace

std::string Utils::GetLetter(int index) {
    return std::string(1, static_cast<char>('A' + index));
}

std::string Utils::GetNumberText(int index) {
    return std::string(kNumberTexts.at(static_cast<std::size_t>(index)));
}

std::string Utils::GetColorText(GameColor color) {
    return std::string(kColorTexts.at(At(color)));
}

std::string Utils::GetShapeText(int index) {
    return std::string(kShapeTexts.at(static_cast<std::size_t>(index)));
}

Color Utils::GetShapeColor(GameShape gameShape) {
    return GetDisplayColor(kShapeColors.at(static_cast<std::size_t>(gameShape)));
}

Color Utils::GetDisplayColor(GameColor color) {
    return kDisplayColors.at(At(color));
}

Color Utils::GetHighlightDisplayColor(GameColor color) {
    return kHighlightColors.at(At(color));
}

void Utils::DisableAllButtons(platform::Component& instance, const std::vector<platform::Button*>& buttons,
                              float enableAfter) {
    std::vector<platform::Ref<platform::Button>> held(buttons.begin(), buttons.end());
    instance.StartRoutine(DisableThenEnable(std::move(held), enableAfter, instance.GetEngine().GetLog()));
}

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
    std::transform(model.begin(), model.end(), model.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return model.find("ipad") != std::string::npos;
}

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
