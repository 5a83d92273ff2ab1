// Building blocks for scene authoring: canvases, images, texts, buttons, progress bars and panels that
// pop in and out, all in canvas units (1080 high; see platform/canvas.h).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/math.h"
#include "platform/rect_transform.h"

namespace platform {
class Animator;
class AudioSource;
class Button;
class Engine;
class Image;
class SceneObject;
class Slider;
class Text;
struct Sprite;
}  // namespace platform

namespace content {

// The game's text colours.
inline constexpr platform::Color kInk = platform::Color::FromBytes(60, 48, 90);
inline constexpr platform::Color kPaper = platform::Color::FromBytes(255, 255, 255);

// A root object carrying a Canvas.
platform::SceneObject& UiCanvas(platform::Engine& engine, std::string name = "Canvas");
// An empty UI element placed by `rect` under `parent`.
platform::SceneObject& UiElement(platform::SceneObject& parent, std::string name,
                                 const platform::RectDef& rect);
// An element showing `sprite` (a plain `tint` rectangle when null).
platform::Image& UiImage(platform::SceneObject& parent, std::string name, const platform::RectDef& rect,
                         const platform::Sprite* sprite, platform::Color tint = platform::kWhite);
// A text element.
platform::Text& UiText(platform::SceneObject& parent, std::string name, const platform::RectDef& rect,
                       std::string text, float size, platform::Color color = kInk);
// A text over a darker copy of itself a few units down and right that follows whatever the text shows,
// so a light colour (yellow) still reads on a white label. The copy is named `name` + " Shadow".
platform::Text& UiShadowedText(platform::SceneObject& parent, const std::string& name,
                               const platform::RectDef& rect, float size);
// A button with a picture and, if `label` is not empty, a caption over it; `onClick` runs on every click.
// Every button of the game plays the click sound of `clicks` (may be null).
platform::Button& UiButton(platform::SceneObject& parent, std::string name, const platform::RectDef& rect,
                           const platform::Sprite* sprite, std::function<void()> onClick,
                           platform::AudioSource* clicks, std::string label = "", float labelSize = 56);
// The guide's pointing hand with its fingertip at `fingertip` (canvas units from `parent`'s centre).
platform::Image& UiGuideHand(platform::Engine& engine, platform::SceneObject& parent,
                             platform::Vec2 fingertip);
// A progress bar: a track and a fill that grows from the left; a display only, it takes no presses,
// so a piece under it stays pressable where it shows.
platform::Slider& UiProgressBar(platform::Engine& engine, platform::SceneObject& parent, std::string name,
                                const platform::RectDef& rect);
// Gives `panel` the "show" / "hide" pop animations; it starts hidden (scale 0) when `startHidden`.
platform::Animator& PopPanel(platform::SceneObject& panel, bool startHidden = true);
// Gives `element` "show" / "hide" fades; it starts transparent when `startHidden`.
platform::Animator& FadePanel(platform::SceneObject& element, bool startHidden = true);
// The full-screen loading screen, inactive until a scene change starts; it blocks every press.
platform::SceneObject& UiLoadingPanel(platform::Engine& engine, platform::SceneObject& canvas);
// An object with an audio source for button clicks and other interface sounds.
platform::AudioSource& UiSounds(platform::Engine& engine);

}  // namespace content
