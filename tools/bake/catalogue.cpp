// The catalogue of every sprite: resource paths and names as the game's scenes and managers load them.
#include "catalogue.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/natural_order.h"
#include "vocabulary/animals.h"
#include "vocabulary/fruits.h"
#include "vocabulary/puzzles.h"
#include "vocabulary/shapes.h"
#include "vocabulary/words.h"

namespace bake {

namespace {

// Builds one flat list of sprite entries, each pairing a resource path and a name with a closure
// that draws the sprite later. The constexpr tables hold the data, and Catalogue() walks them
// together with the vocabulary's own lists, so tables matched by index must keep the vocabulary's
// order. No sprite is drawn while the list is built: drawing starts when a caller runs an entry's
// make with a Context. The closures hold what they need by value, and those of one puzzle share a
// single cut sheet, made on first use under a once_flag. A last sort by path and natural name sets
// the order callers see.
struct Picture {
    const char* name;
    // A single code point, so an emoji that is a sequence of several cannot be entered here.
    char32_t emoji;
    const char* shows;
};

// What a picture shows, drawn from one emoji (0: a vector recipe instead).
struct Art {
    char32_t emoji;
    const char* shows;
};

// Word pictures in word-index order; a picture no word uses has its own name (`spare`). A picture
// drawn from a vector recipe has no emoji.
struct WordPicture {
    // Null where a word uses the picture. Catalogue() reads it only when WordAt() gives no word
    // for the index, so a picture without a word must have one.
    const char* spare;
    Art art;
    // When set, it is called instead of EmojiSticker and the emoji is ignored. A row whose emoji
    // is 0 therefore needs a recipe.
    Sprite (*recipe)() = nullptr;
};
// The row number is the picture's index k, and the word comes from the vocabulary by that same
// index. Moving a row therefore leaves the file names of used words as they are but puts another
// picture under them. The array's type fixes its length, yet a list with too few rows would still
// compile, with the rest zeroed.
constexpr std::array<WordPicture, vocabulary::kWordPictureCount> kWordPictures{{
    {nullptr, {0x1F415, "a dog"}},
    {nullptr,
     {0, "a jaguar's head: golden coat, plain black ring rosettes with a spot (vector recipe)"},
     Jaguar},
    {nullptr, {0x1F315, "a full moon"}},
    {nullptr, {0x2601, "a cloud"}},
    {nullptr, {0x2B50, "a star"}},
    {nullptr, {0x1F428, "a koala"}},
    {nullptr, {0x2600, "the sun"}},
    {nullptr, {0x1F319, "a crescent moon"}},
    {nullptr, {0x1F981, "a lion"}},
    {nullptr, {0x1F408, "a cat"}},
    {nullptr, {0x1F381, "a gift"}},
    {nullptr, {0x1F41D, "a bee"}},
    {nullptr, {0x1F333, "a tree"}},
    {nullptr, {0x26C4, "a snowman"}},
    {nullptr, {0x1F98C, "a deer"}},
    {nullptr, {0x1F9E6, "socks"}},
    {nullptr, {0, "a starfish (vector recipe)"}, Starfish},
    {nullptr, {0x1F34E, "an apple"}},
    {"ball", {0x26BD, "a ball (no word uses it)"}},
    {nullptr, {0x1F41C, "an ant"}},
    {nullptr, {0x1F993, "a zebra"}},
    {nullptr, {0, "a red stovetop kettle with its spout and handle (vector recipe)"}, Kettle},
    {nullptr, {0x1F418, "an elephant"}},
    {nullptr, {0x1F412, "a monkey"}},
    {"kite", {0x1FA81, "a kite (no word uses it)"}},
    {nullptr, {0, "an empty clear drinking glass (vector recipe)"}, EmptyGlass},
    {nullptr, {0x1FAD9, "a jar"}},
    {nullptr, {0x1F9FA, "a basket"}},
    {nullptr, {0x1F344, "a mushroom"}},
    {"hat", {0x1F452, "a sun hat (no word uses it)"}},
    {nullptr, {0x1F41F, "a fish"}},
    {nullptr, {0x1F955, "a carrot"}},
}};

// Five rounds of five: fruits, pets, vehicles, toys, sweets (the pairs game takes them five at a time).
constexpr std::array<Picture, 25> kSimilar{{
    {"0_apple", 0x1F34E, "an apple"},
    {"1_banana", 0x1F34C, "a banana"},
    {"2_grapes", 0x1F347, "grapes"},
    {"3_strawberry", 0x1F353, "a strawberry"},
    {"4_watermelon", 0x1F349, "a watermelon slice"},
    {"5_dog", 0x1F436, "a dog's face"},
    {"6_cat", 0x1F431, "a cat's face"},
    {"7_rabbit", 0x1F430, "a rabbit's face"},
    {"8_bear", 0x1F43B, "a bear's face"},
    {"9_panda", 0x1F43C, "a panda's face"},
    {"10_car", 0x1F697, "a red car"},
    {"11_bus", 0x1F68C, "a bus"},
    {"12_rocket", 0x1F680, "a rocket"},
    {"13_bicycle", 0x1F6B2, "a bicycle"},
    {"14_sailboat", 0x26F5, "a sailboat"},
    {"15_ball", 0x26BD, "a football"},
    {"16_teddy", 0x1F9F8, "a teddy bear"},
    {"17_kite", 0x1FA81, "a kite"},
    {"18_balloon", 0x1F388, "a balloon"},
    {"19_drum", 0x1F941, "a drum"},
    {"20_icecream", 0x1F366, "an ice cream"},
    {"21_doughnut", 0x1F369, "a doughnut"},
    {"22_cookie", 0x1F36A, "a cookie"},
    {"23_cupcake", 0x1F9C1, "a cupcake"},
    {"24_lollipop", 0x1F36D, "a lollipop"},
}};

// The colour does two jobs: its lower-case name ends the resource path, and its art colour gives
// the hue the pictures are drawn in.
struct ColorSet {
    GameColor color;
    std::array<Picture, 3> pictures;
};

// Names count from 1 within a set and need to be unique only there, because the colour is part of
// the path: 1_apple stands under both green and red.
constexpr std::array<ColorSet, 7> kColorSets{{
    {GameColor::BLUE,
     {{{"1_cap", 0x1F9E2, "a blue cap"},
       {"2_jeans", 0x1F456, "blue jeans"},
       {"3_car", 0x1F699, "a blue car"}}}},
    {GameColor::GREEN,
     {{{"1_apple", 0x1F34F, "a green apple"},
       {"2_frog", 0x1F438, "a green frog"},
       {"3_dinosaur", 0x1F996, "a green dinosaur"}}}},
    {GameColor::PINK,
     {{{"1_blossom", 0x1F338, "a pink blossom"},
       {"2_pig", 0x1F437, "a pink pig"},
       {"3_flamingo", 0x1F9A9, "a pink flamingo"}}}},
    {GameColor::PURPLE,
     {{{"1_grapes", 0x1F347, "purple grapes"},
       {"2_eggplant", 0x1F346, "an eggplant"},
       {"3_umbrella", 0x2602, "a purple umbrella"}}}},
    {GameColor::RED,
     {{{"1_apple", 0x1F34E, "a red apple"},
       {"2_strawberry", 0x1F353, "a strawberry"},
       {"3_firetruck", 0x1F692, "a red fire engine"}}}},
    {GameColor::YELLOW,
     {{{"1_banana", 0x1F34C, "a banana"},
       {"2_chick", 0x1F425, "a yellow chick"},
       {"3_star", 0x2B50, "a yellow star"}}}},
    {GameColor::ORANGE,
     {{{"1_orange", 0x1F34A, "an orange"}, {"2_carrot", 0x1F955, "a carrot"}, {"3_fox", 0x1F98A, "a fox"}}}},
}};

// One picture per fruit kind, in the vocabulary's fruit order.
constexpr std::array<Art, vocabulary::kFruits.size()> kFruitArt{{
    {0x1F34E, "an apple"},
    {0x1F34C, "a banana"},
    {0x1F352, "cherries"},
    {0x1F347, "grapes"},
    {0x1F34B, "a lemon"},
    {0x1F34A, "an orange"},
    {0x1F351, "a peach"},
    {0x1F350, "a pear"},
    {0x1F353, "a strawberry"},
}};

// Counting icon objects: index k shows k + 1 of them.
constexpr std::array<Picture, 10> kCounting{{
    {"1", 0x1F34E, "1 apple"},
    {"2", 0x1F425, "2 chicks"},
    {"3", 0x1F388, "3 balloons"},
    {"4", 0x1F338, "4 blossoms"},
    {"5", 0x2B50, "5 stars"},
    {"6", 0x1F41F, "6 fish"},
    {"7", 0x1F353, "7 strawberries"},
    {"8", 0x1F41E, "8 ladybirds"},
    {"9", 0x1F36A, "9 cookies"},
    {"10", 0x1F438, "10 frogs"},
}};

// Where the font has only one picture of the animal, its code point stands twice, so the lookup by
// v % 2 needs no special case.
struct AnimalArt {
    std::array<char32_t, 2> emoji;  // face and whole body where the font has both
    const char* shows;
};

// Find the animals: each kind holds piecesCount distinct pictures (plain, with a balloon, crowned,
// tilted with a flower, with a bow; face and body where the font has both), in AnimalType order after
// the fillers.
constexpr std::array<AnimalArt, vocabulary::kAnimals.size() - 1> kAnimalArt{{
    {{0x1F98A, 0x1F98A}, "a fox"},
    {{0x1F992, 0x1F992}, "a giraffe"},
    {{0x1F434, 0x1F40E}, "a horse"},
    {{0x1F428, 0x1F428}, "a koala"},
    {{0x1F981, 0x1F981}, "a lion"},
    {{0x1F99D, 0x1F99D}, "a raccoon"},
    {{0x1F42F, 0x1F405}, "a tiger"},
    {{0x1F993, 0x1F993}, "a zebra"},
}};

// Fillers are animals that are none of the kinds to find.
constexpr std::array<Art, 5> kFillerArt{{
    {0x1F438, "a frog"},
    {0x1F427, "a penguin"},
    {0x1F418, "an elephant"},
    {0x1F422, "a turtle"},
    {0x1F437, "a pig"},
}};
// Catalogue() makes as many filler sprites as this table has rows, while the vocabulary states its
// own count in piecesCount. A difference stops the build here. The check reads kAnimals[0], so the
// filler kind has to stay first.
static_assert(kFillerArt.size() == static_cast<std::size_t>(vocabulary::kAnimals[0].piecesCount),
              "one picture per filler");

// The picture of each puzzle, in the vocabulary's play order: its animal and its sky.
struct PuzzleArt {
    char32_t animal;
    // Lightened by 0.45 before the picture is drawn, so the sky comes out paler than the palette
    // colour named here.
    GameColor sky;
};
// Matched to kPuzzles by index alone. A puzzle moved in the vocabulary must move here too, or its
// title and path go with another animal's picture.
constexpr std::array<PuzzleArt, vocabulary::kPuzzles.size()> kPuzzleArt{{
    {0x1F422, GameColor::BLUE},
    {0x1F426, GameColor::YELLOW},
    {0x1F41D, GameColor::PINK},
    {0x1F412, GameColor::GREEN},
    {0x1F992, GameColor::BLUE},
    {0x1F998, GameColor::ORANGE},
    {0x1F42B, GameColor::YELLOW},
    {0x1F408, GameColor::PURPLE},
    {0x1F410, GameColor::GREEN},
    {0x1F404, GameColor::BLUE},
}};

// For art drawn by name rather than from an emoji. The name is the sprite's file name and also the
// key handed to the drawing function, so a new name needs a drawing behind it.
struct Named {
    const char* name;
    const char* shows;
};

// Each row gives two sprites, the bare white icon and a round button carrying it, under the same
// name in two paths.
constexpr std::array<Named, 12> kIcons{{
    {"play", "a play triangle"},
    {"pause", "two pause bars"},
    {"resume", "a bar and a play triangle"},
    {"home", "a house"},
    {"replay", "a round arrow"},
    {"next", "an arrow to the right"},
    {"sound_on", "a speaker with waves"},
    {"sound_off", "a speaker with a cross"},
    {"yes", "a tick"},
    {"cancel", "a cross"},
    {"back", "an arrow to the left"},
    {"exit", "an arrow out of a door"},
}};

// Picks the colour of a round button from its icon: green to go on, orange to pause or start over,
// red to refuse or leave, purple for sound. A name not listed falls through to blue, which for the
// present table means home and back, so a new icon gets a blue button until it is added here.
GameColor ButtonColor(std::string_view icon) {
    if (icon == "play" || icon == "resume" || icon == "next" || icon == "yes") return GameColor::GREEN;
    if (icon == "pause" || icon == "replay") return GameColor::ORANGE;
    if (icon == "cancel" || icon == "exit") return GameColor::RED;
    if (icon == "sound_on" || icon == "sound_off") return GameColor::PURPLE;
    return GameColor::BLUE;
}

// Background() draws these from their names, except plain, which Catalogue() fills on the spot.
constexpr std::array<Named, 21> kBackgrounds{{
    {"menu", "the menu: sky, sun, clouds and green hills"},
    {"logo", "the start-up logo: warm yellow rays"},
    {"loading", "the loading screen: purple and pink rays"},
    {"scene_2", "scene 2, letters: warm peach wall with a floor"},
    {"scene_2_numbers", "scene 2, numbers: light blue wall with a floor"},
    {"scene_2_shapes", "scene 2, shapes: light green wall with a floor"},
    {"scene_3", "scene 3, letter balloons: blue sky, sun, clouds, hills"},
    {"scene_3_shapes", "scene 3, find shapes: lilac sky, sun, clouds, hills"},
    {"scene_4", "scene 4, bubble pop: under water, sand and sea grass"},
    {"scene_5", "scene 5, counting: soft yellow wall with a floor"},
    {"scene_5_colors", "scene 5, colours: soft pink wall with a floor"},
    {"scene_6", "scene 6, fruit basket: sky and a green meadow"},
    {"scene_7", "scene 7, balloon pop: open sky with many clouds"},
    {"scene_8", "scene 8, item sorting: warm room with a wooden floor"},
    {"scene_9", "scene 9, connecting shapes: blue-lilac sky and hills"},
    {"scene_10", "scene 10, jigsaw: cream room with a wooden floor"},
    {"scene_11", "scene 11, find the animals: savanna sky and yellow-green hills"},
    {"scene_12", "scene 12, words: fresh green wall with a floor"},
    {"scene_13", "scene 13, similar objects: lilac sky with clouds"},
    {"sample", "the sample level: quiet grey-blue sky and hills"},
    {"plain", "a plain white square (tint it for flat colour)"},
}};

// The names go into the file names unchanged, capitals and spelling included, so whatever loads a
// tile has to spell it exactly as here.
constexpr std::array<Named, 8> kCategories{{
    {"LETTERS", "red tile with A B C"},
    {"NUMBERS", "blue tile with 1 2 3"},
    {"SHAPES", "green tile with a star, a circle and a triangle"},
    {"COLORS", "purple tile with a paint palette"},
    {"SIMILLAR_OBJECTS", "plain orange tile (the menu shows the game's picture on it)"},
    {"ANIMALS", "plain yellow tile (the menu shows the game's picture on it)"},
    {"PUZZLE", "plain pink tile (the menu shows the game's picture on it)"},
    {"WORDS", "plain teal tile (the menu shows the game's picture on it)"},
}};

// Scene 2 snaps a letter 0.15 right of and below its outline's centre and shows both at scale 1.12, so
// a letter outline is drawn that far (in its own units) right of and below its pivot: under the letter.
constexpr double kLetterLanding = 0.15 / 1.12;

// Cuts the slot from the same 1.8 text mask as the solid letter, so the two match in size, and
// then moves only the pivot. The landing offset is about 0.134 units; kPpu turns it into pixels
// and the image size into a fraction. At 100 pixels per unit, for example, it is 13.4 pixels, and
// on an image 300 pixels wide pivotX becomes about 0.455.
Sprite LetterOutline(Context& ctx, const std::string& letter) {
    Sprite outline{OutlineSlot(TextMask(ctx, letter, 1.8))};
    // A pivot left of the centre leaves more of the image to its right. The vertical pivot counts
    // from the bottom up, so lowering the image takes a plus where the horizontal move takes a
    // minus.
    outline.pivotX = 0.5 - kLetterLanding * kPpu / outline.image.Width();
    outline.pivotY = 0.5 + kLetterLanding * kPpu / outline.image.Height();
    return outline;
}

std::string Lower(std::string s) {
    // std::tolower is defined only for values that fit an unsigned char (or EOF). Taking the
    // character as unsigned char keeps a negative char from reaching it.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

// Adds the entries group by group; the sort at the end decides their final order, so a new group
// can go anywhere. The closures run after this function has returned, possibly on several threads,
// so they must capture copies: a reference to a local or a loop variable would dangle by then.
std::vector<Entry> Catalogue() {
    std::vector<Entry> all;
    // Takes its arguments by value and moves them into the entry. Leaving out the reader makes the
    // sprite one the game loads.
    auto add = [&](std::string path, std::string name, std::string shows,
                   std::function<Sprite(Context&)> make, Reader reader = Reader::Game) {
        all.push_back({std::move(path), std::move(name), std::move(shows), std::move(make), reader});
    };

    // Letters and numbers: solid pieces, outlines, and smaller pictures for balloons and bubbles.
    for (int i = 0; i < 26; ++i) {
        const std::string letter(1, static_cast<char>('A' + i));
        // The piece and its outline both start from the letter's mask at 1.8, which is what makes
        // them fit; change one size and the other must follow. The picture for balloons is the
        // same letter in the same colour at half that size.
        add("Sprites/letters/solid", letter, "the letter " + letter + ", solid piece",
            [=](Context& c) { return Sprite{SolidPiece(TextMask(c, letter, 1.8), ItemColor(i))}; });
        add("Sprites/letters/outline", letter, "the outline the solid " + letter + " fits into",
            [=](Context& c) { return LetterOutline(c, letter); });
        add("Sprites/pictures/letters", letter, "the letter " + letter + " for balloons and bubbles",
            [=](Context& c) { return Sprite{SolidPiece(TextMask(c, letter, 0.9), ItemColor(i))}; });
    }
    for (int n = 1; n <= 10; ++n) {
        const std::string num = std::to_string(n);
        // The shift by 2 starts the numbers further along the item colours than the letters: 1
        // takes ItemColor(3), the colour of the letter D. The numeral below uses the same shift,
        // so a number keeps its colour in both sizes.
        add("Sprites/numbers/solid", num, "the number " + num + ", solid piece",
            [=](Context& c) { return Sprite{SolidPiece(TextMask(c, num, 1.8), ItemColor(n + 2))}; });
        // Unlike a letter's outline, this one keeps the default pivot of a Sprite.
        add("Sprites/numbers/outline", num, "the outline the solid " + num + " fits into",
            [=](Context& c) { return Sprite{OutlineSlot(TextMask(c, num, 1.8))}; });
        add("Sprites/numerals", num, "the numeral " + num + " for baskets and panels",
            [=](Context& c) { return Sprite{SolidPiece(TextMask(c, num, 0.8), ItemColor(n + 2))}; });
        // The rows count from 0 and the numbers from 1, so the number 3 reads row 2, the balloons.
        const Picture& icon = kCounting[static_cast<std::size_t>(n - 1)];
        // icon is a reference, but [=] copies the Picture it refers to, so the closure holds its
        // own row.
        add("Sprites/counting/icons", num, icon.shows,
            [=](Context& c) { return CountingIcon(c, icon.emoji, n, 1.7); });
    }
    for (const vocabulary::ShapeInfo& shape : vocabulary::kShapes) {
        const std::string s(shape.name);
        const Color fill = Display(shape.color);
        // A rectangle is made at 2.5 units and the other shapes at 2.0. Piece and outline take the
        // same value so that they fit, and the balloon picture takes half of it: 1.25 or 1.0.
        const double units = shape.shape == vocabulary::GameShape::RECTANGLE ? 2.5 : 2.0;
        add("Sprites/shapes/solid", s, Lower(s) + ", solid piece in its GetShapeColor colour",
            [=](Context&) { return Sprite{SolidPiece(ShapeMask(s, units), fill)}; });
        add("Sprites/shapes/outline", s, "the outline the solid " + Lower(s) + " fits into",
            [=](Context&) { return Sprite{OutlineSlot(ShapeMask(s, units))}; });
        add("Sprites/pictures/shapes", s, Lower(s) + " for balloons",
            [=](Context&) { return Sprite{SolidPiece(ShapeMask(s, units * 0.5), fill)}; });
    }

    // Balloons and bubbles.
    for (int i = 0; i < kColorCount; ++i) {
        const GameColor g = ColorAt(i);
        add("Sprites/balloons/color", ColorName(g),
            Lower(ColorName(g)) + " balloon (pivot: the body's centre)",
            [=](Context&) { return Balloon(ArtColor(g), 1.6); });
        add("Sprites/kids", ColorName(g), "a waving child dressed in " + Lower(ColorName(g)),
            [=](Context&) { return Kid(ArtColor(g)); });
        add("Sprites/counting/colors", ColorName(g), "a " + Lower(ColorName(g)) + " paint splash",
            [=](Context&) { return PaintSplash(ArtColor(g)); });
        // Uses the Display colour where the three sprites above use ArtColor. The wide_ prefix
        // keeps these names apart from the round buttons, which go into the same path further
        // down.
        add("Sprites/ui/buttons", "wide_" + ColorName(g), "a wide " + Lower(ColorName(g)) + " caption button",
            [=](Context&) { return WideButton(Display(g)); });
    }
    add("Sprites/balloons/picture", "letter", "a large pale sky-blue balloon that carries a letter",
        [](Context&) {
            return Balloon(Color{196, 228, 255, 255}, 1.9);
        });
    add("Sprites/balloons/picture", "shape", "a large pale cream balloon that carries a shape", [](Context&) {
        return Balloon(Color{255, 240, 190, 255}, 1.9);
    });
    add("Sprites/bubbles", "bubble", "a soap bubble (translucent)", [](Context&) { return Bubble(); });
    add("Sprites/bubbles", "pop", "droplets of a popped bubble", [](Context&) { return BubblePop(); });

    // Picture sets the managers load by resource path.
    for (int k = 0; k < vocabulary::kWordPictureCount; ++k) {
        const WordPicture& p = kWordPictures[static_cast<std::size_t>(k)];
        const std::optional<std::string_view> word = vocabulary::WordAt(k);
        // The spare name may be read only in the branch without a word: it is null for pictures
        // that words use, and a std::string must not be built from a null pointer.
        const std::string subject = word ? Lower(std::string(*word)) : p.spare;
        const Art art = p.art;
        const auto recipe = p.recipe;
        // The index in front of the name keeps the files in index order once they are sorted
        // naturally. Index 18, with no word and the spare name ball, becomes 18_ball.
        add(std::string(vocabulary::kWordPicturesPath), std::to_string(k) + "_" + subject, art.shows,
            [art, recipe](Context& c) { return recipe ? recipe() : EmojiSticker(c, art.emoji, 2.4); });
    }
    add("Sprites/words", "slot", "a letter slot: white, with a slate rim and a base line",
        [](Context&) { return LetterSlot(); });
    // The sort at the end keeps the rounds of five together, because it compares the leading
    // numbers as numbers. Plain string order would put 10_car before 2_grapes and mix vehicles
    // into the fruits.
    for (const Picture& p : kSimilar)
        add("Sprites/simillar_objects/Main", p.name, p.shows,
            [p](Context& c) { return EmojiSticker(c, p.emoji, 1.5); });
    for (const ColorSet& set : kColorSets)
        for (const Picture& p : set.pictures)
            add("Sprites/" + Lower(ColorName(set.color)), p.name, p.shows,
                [p, hue = HueOf(ArtColor(set.color))](Context& c) {
                    // The hue was worked out when the entry was added, so the closure carries just
                    // the picture and the hue and does not refer back to its set.
                    return EmojiStickerInHue(c, p.emoji, hue, 1.5);
                });
    for (const vocabulary::AnimalKind& kind : vocabulary::kAnimals) {
        const std::string path = std::string(vocabulary::kAnimalsPath) + std::string(kind.spritePath);
        // Fillers show a different animal in each sprite, while a kind to find shows one animal in
        // several variants. The continue also keeps fillers away from the lookup below, where a
        // type of 0 would wrap round to a huge index.
        if (kind.filler) {
            for (std::size_t v = 0; v < kFillerArt.size(); ++v) {
                const Art art = kFillerArt[v];
                add(path, std::to_string(v + 1), art.shows,
                    [art](Context& c) { return EmojiSticker(c, art.emoji, 1.5); });
            }
            continue;
        }
        // Type 1 reads row 0, the fox, and type 8 reads row 7, the zebra. The rows have to follow
        // the order of the enum values.
        const AnimalArt& animal = kAnimalArt[static_cast<std::size_t>(kind.type) - 1];
        for (int v = 0; v < kind.piecesCount; ++v) {
            // Describes what AnimalVariant draws for each v, so the two must change together.
            // There are five endings and v runs up to piecesCount - 1, so a kind to find can have
            // at most five pieces before this array needs another.
            static const char* kVariant[] = {"", ", mirrored, with a balloon", " with a crown",
                                             ", tilted, with a flower", ", mirrored, with a bow"};
            // Where the font has a face and a whole body, odd variants show the body.
            const char32_t cp = animal.emoji[static_cast<std::size_t>(v % 2)];
            // Names count from 1 while v counts from 0, so the whole-body pictures, v = 1 and v =
            // 3, are the sprites named 2 and 4.
            add(path, std::to_string(v + 1), std::string(animal.shows) + kVariant[v],
                [cp, v](Context& c) { return AnimalVariant(c, cp, v, 1.5); });
        }
    }
    for (std::size_t i = 0; i < vocabulary::kPuzzles.size(); ++i) {
        const vocabulary::Puzzle& def = vocabulary::kPuzzles[i];
        const PuzzleArt art = kPuzzleArt[i];
        const std::string path = std::string(vocabulary::kPuzzlesPath) + std::string(def.spritePath);
        // The seven sprites of a sheet come from one cut, made once by whichever worker needs it first.
        struct Cut {
            std::once_flag once;
            // Written only inside call_once and read only after it has returned, so the readers
            // need no lock of their own.
            PuzzleSheet sheet;
        };
        // A once_flag can be neither copied nor moved, while a closure kept in a std::function
        // must be copyable. Behind a shared_ptr, each copy of the closure points to the same flag
        // and sheet, which live until the last entry of this puzzle is gone.
        auto cut = std::make_shared<Cut>();
        std::vector<std::pair<double, double>> spots;
        // The order is kept, so spot k belongs to piece k.
        for (const vocabulary::BoardPoint& spot : def.finalPos) spots.emplace_back(spot.x, spot.y);
        // Picks one sprite of the sheet by number: 0 and up are the pieces, -1 the board, -2 the
        // whole picture and -3 the animal alone. Whichever is asked for first, the whole sheet is
        // made, and later calls return copies from it.
        auto piece = [art, spots, cut](Context& c, int k) {
            // Workers that want the same sheet wait here until it is finished. If the drawing
            // throws, the flag stays unset and the next caller tries again. Each puzzle has its
            // own flag, so different sheets can be cut at the same time.
            std::call_once(cut->once, [&] {
                const PuzzleArtwork artwork =
                    PuzzlePicture(c, art.animal, Display(art.sky).Lighter(0.45f), spots);
                cut->sheet = CutPuzzle(artwork.picture, spots);
                // Must come after the cut, because assigning the result of CutPuzzle replaces the
                // whole sheet and would wipe out an animal stored earlier.
                cut->sheet.animal = {artwork.animal};
            });
            // Tested first because the next line takes every negative number other than -1 for the
            // whole picture.
            if (k == -3) return cut->sheet.animal;
            if (k < 0) return k == -1 ? cut->sheet.base : cut->sheet.picture;
            // The index is not checked against the vector, so the cut must yield at least
            // piecesCount pieces.
            return cut->sheet.pieces[static_cast<std::size_t>(k)];
        };
        const std::string title = "a " + Lower(std::string(def.title));
        add(path, "base", "the board: frame, " + title + " faint, and the cut lines",
            [piece](Context& c) { return piece(c, -1); });
        // The game shows the picture only as its pieces; the whole picture and the animal alone are what
        // the cut is checked against.
        add(
            path, "picture", "the whole picture of " + title + " (what the pieces rebuild)",
            [piece](Context& c) { return piece(c, -2); }, Reader::BakeChecks);
        add(
            path, "animal", "the animal alone where it lies in the picture (each piece must show part of it)",
            [piece](Context& c) { return piece(c, -3); }, Reader::BakeChecks);
        // These entries share the one cut. Their names count from 1 and the pieces from 0, so the
        // sprite named 1 is pieces[0].
        for (int k = 0; k < def.piecesCount; ++k)
            add(path, std::to_string(k + 1),
                "piece " + std::to_string(k + 1) + " of " + title + " (pivot: its finalPos)",
                [piece, k](Context& c) { return piece(c, k); });
    }

    // Fruit basket, counting panels, sorting.
    for (std::size_t i = 0; i < vocabulary::kFruits.size(); ++i) {
        const Art art = kFruitArt[i];
        add(std::string(vocabulary::kFruitsPath), std::string(vocabulary::kFruits[i]), art.shows,
            [art](Context& c) { return EmojiSticker(c, art.emoji, 1.0); });
    }
    add("Sprites/scene", "tree", "the fruit tree (place at (-4.6, 0.1): canopy over all fruit slots)",
        [](Context&) { return Tree(); });
    add("Sprites/scene", "basket", "a wicker basket with a white label (pivot: the label's centre)",
        [](Context&) { return Basket(); });
    add("Sprites/counting/panel", "box", "a closed pink gift box with a question mark",
        [](Context& c) { return CountingBox(c); });
    add("Sprites/counting/panel", "frame", "the white card behind a revealed number",
        [](Context&) { return CountingFrame(); });
    add("Sprites/counting/panel", "caption", "caption background (orange rim)",
        [](Context&) { return Caption(Display(GameColor::ORANGE)); });
    add("Sprites/counting/panel", "color_caption", "caption background of the colour variant (slate rim)",
        [](Context&) { return Caption(kSlate); });
    add("Sprites/counting/panel", "color_icon", "a white paint drop (the game tints it)",
        [](Context&) { return PaintDrop(); });
    add("Sprites/sorting", "slot", "a white bin (the game tints it with the slot's colour)",
        [](Context&) { return SortingSlot(); });

    // Interface.
    for (const Named& icon : kIcons) {
        // Both closures get their own copy of this string, which they draw by and are named by.
        const std::string name = icon.name;
        add("Sprites/ui/icons", name, std::string("white icon: ") + icon.shows,
            [name](Context&) { return Icon(name); });
        add("Sprites/ui/buttons", name, std::string("round button: ") + icon.shows,
            [name](Context&) { return RoundButton(name, Display(ButtonColor(name))); });
    }
    add("Sprites/ui/stars", "full", "a gold star", [](Context&) { return Star(true); });
    add("Sprites/ui/stars", "empty", "a pale star not yet won", [](Context&) { return Star(false); });
    add("Sprites/ui/panels", "panel", "the large cream panel (level complete, pause)",
        [](Context&) { return Panel(8.4, 6.0, kCream, Display(GameColor::ORANGE)); });
    add("Sprites/ui/panels", "guide", "the guide panel (pale blue)", [](Context&) {
        return Panel(8.4, 5.4, Color{236, 246, 255, 255}, Display(GameColor::BLUE));
    });
    add("Sprites/ui/panels", "dialog", "the confirmation dialog (cream, pink rim)",
        [](Context&) { return Panel(6.6, 4.2, kCream, Display(GameColor::PINK)); });
    add("Sprites/ui/panels", "find", "the card naming the animals to find (cream, yellow rim)",
        [](Context&) { return Panel(3.6, 1.6, kCream, Display(GameColor::YELLOW), false); });
    add("Sprites/ui/panels", "banner", "a red ribbon for titles and praise",
        [](Context&) { return Banner(); });
    add("Sprites/ui/panels", "dim", "a dark translucent square (stretch it over the screen)",
        [](Context&) { return Dim(); });
    add("Sprites/ui/progress", "track", "the progress bar's track", [](Context&) { return ProgressTrack(); });
    add("Sprites/ui/progress", "fill", "the progress bar's green fill",
        [](Context&) { return ProgressFill(); });
    add("Sprites/ui/cards", "card", "a white card (similar objects)",
        [](Context&) { return Card(kWhite, Display(GameColor::ORANGE).Lighter(0.3f), 1.9); });
    add("Sprites/ui/cards", "back", "the back of a card: blue with stars",
        [](Context&) { return CardBack(); });
    add("Sprites/ui/cards", "cell", "a white cell of the animal grid",
        [](Context&) { return Card(kWhite, Display(GameColor::BLUE).Lighter(0.45f), 1.75); });
    add("Sprites/ui/cards", "tile", "a pale panel for the target picture", [](Context&) {
        return Card(Color{255, 252, 240, 255}, Display(GameColor::YELLOW), 1.75);
    });
    add("Sprites/ui", "hand", "the guide's pointing hand (pivot: the fingertip)",
        [](Context& c) { return Hand(c); });
    // kind points to a string literal, which lasts as long as the program, so capturing the
    // pointer is enough.
    for (const char* kind : {"spark", "star", "heart", "confetti", "ring"})
        add("Sprites/effects", kind, std::string("white particle: ") + kind,
            [kind](Context&) { return Effect(kind); });
    add("Sprites/effects", "star_rimmed", "white particle: a star with a dark rim (the star burst)",
        [](Context&) { return Effect("star_rimmed"); });

    // Menu, logo, backgrounds.
    for (const Named& cat : kCategories) {
        const std::string name = cat.name;
        add("Sprites/menu/categories", name, cat.shows, [name](Context& c) { return CategoryTile(c, name); });
    }
    for (const MenuGame& game : MenuGames()) {
        // Copied into a string, so the closure does not depend on how long the list from
        // MenuGames() lives.
        const std::string name(game.name);
        add("Sprites/menu/games", name, std::string(game.shows),
            [name](Context& c) { return MenuGamePicture(c, name); });
    }
    // Text i describes what Slide(c, i) draws. The loop below counts to four on its own, so a new
    // slide means changing both.
    static const char* kSlides[] = {"letters on three balloons", "a lion, a giraffe and a zebra",
                                    "a star, a heart, a circle and a triangle", "1 2 3 with apples to count"};
    for (int i = 0; i < 4; ++i)
        add("Sprites/menu/slides", std::to_string(i + 1), kSlides[i],
            [i](Context& c) { return Slide(c, i); });
    // Indexes the literal for one character at a time: i = 0 gives letter_1, the P, and i = 7
    // gives letter_8, the m.
    for (int i = 0; i < 8; ++i)
        add("Sprites/logo", "letter_" + std::to_string(i + 1),
            std::string("letter ") + "Playroom"[i] +
                " of the logo, in its place: all eight at one point spell the word",
            [i](Context& c) { return LogoLetter(c, i); });
    add("Sprites/logo", "logo", "the word Playroom in the palette colours",
        [](Context& c) { return LogoWord(c); });
    add("Sprites/logo", "rays", "white rays fading out (behind the logo)",
        [](Context&) { return LogoRays(); });
    // The same drawing as the star under Sprites/effects, baked a second time under the logo's
    // path.
    add("Sprites/logo", "sparkle", "a white star sparkle", [](Context&) { return Effect("star"); });
    for (const Named& bg : kBackgrounds) {
        const std::string name = bg.name;
        add("Sprites/backgrounds", name, bg.shows, [name](Context&) {
            // A flat colour loses nothing when stretched, so 16 by 16 pixels are enough here. The
            // sprite gets kBackgroundPpu and a centred pivot explicitly.
            if (name == "plain") {
                Image img(16, 16);
                for (Rgba& p : img.Pixels()) p = kWhite.Premultiplied();
                return Sprite{img, 0.5, 0.5, kBackgroundPpu};
            }
            return Background(name);
        });
    }

    // Sorting by path first puts the entries of one path side by side, which the contact sheet
    // relies on to print one band per path. Within a path, numbers run 1, 2, 10 rather than 1, 10,
    // 2. Entries that compare equal keep the order they were added in.
    std::stable_sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) {
        if (a.path != b.path) return a.path < b.path;
        return platform::NaturalLess(a.name, b.name);
    });
    return all;
}

}  // namespace bake
