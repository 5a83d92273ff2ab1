// Utils: the vocabulary the games teach (letters, number words, colours, shapes), the level tests, and
// small helpers shared by several games: shuffling, disabling buttons around a screen change, axis
// distances and the tablet test.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "GameColor.h"
#include "GameShape.h"
#include "platform/math.h"
#include "platform/random.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace platform {
class Button;
class Component;
class Log;
class SceneObject;
struct Device;
}  // namespace platform

class Utils {
public:
    // "A" … "Z" for 0 … 25.
    static std::string GetLetter(int index);
    // "One" … "Ten" for 0 … 9.
    static std::string GetNumberText(int index);
    static std::string GetColorText(GameColor color);
    // The GameShape enumerator name of `index` (0 … 7).
    static std::string GetShapeText(int index);
    // The display colour of the colour the shape is drawn in.
    static platform::Color GetShapeColor(GameShape gameShape);
    static platform::Color GetDisplayColor(GameColor color);
    static platform::Color GetHighlightDisplayColor(GameColor color);

    // Reorders `list` into one cycle through all positions (no element keeps its place when there are
    // two or more) and returns it: for each i, swaps i with a j drawn from [0, i).
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& list, platform::Random& random) {
        for (int i = 0; i < static_cast<int>(list.size()); ++i) {
            const int j = random.Range(0, i);
            std::swap(list[static_cast<std::size_t>(j)], list[static_cast<std::size_t>(i)]);
        }
        return list;
    }

    // Makes `buttons` non-interactable now and interactable again after `enableAfter` seconds of real
    // time, as a routine of `instance` (so it dies with it, leaving the buttons disabled).
    static void DisableAllButtons(platform::Component& instance,
                                  const std::vector<platform::Button*>& buttons, float enableAfter);
    // The routine behind DisableAllButtons. Buttons destroyed in between are skipped.
    static platform::Routine DisableThenEnable(std::vector<platform::Ref<platform::Button>> buttons,
                                               float enableAfter, platform::Log& log);

    // {|a.x − b.x|, |a.y − b.y|}.
    static std::array<float, 2> GetPositiveDistance(platform::Vec2 a, platform::Vec2 b);
    // The same for the world positions of two objects.
    static std::array<float, 2> GetPositiveDistance(const platform::SceneObject& a,
                                                    const platform::SceneObject& b);

    // True when the device model, lower-cased, contains "ipad".
    static bool IsIPad(const platform::Device& device);

    // Level tests on GameManager's state.
    static bool IsLevelNumberOne();
    static bool IsLevelShapeOne();
    static bool IsLevelColorOne();
    static bool IsLevelShapesTwo();
};
