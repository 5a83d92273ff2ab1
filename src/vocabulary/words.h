// The words of the word-spelling game and the pictures that show them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace vocabulary {

// Every word picture lives here, picture k (in natural name order) showing word index k; its name is
// "k_" followed by what it shows.
inline constexpr std::string_view kWordPicturesPath = "Sprites/words/word_objects";
// Pictures and word narration rows both run over indices 0 … 31; 18, 24 and 29 belong to no word.
inline constexpr int kWordPictureCount = 32;

struct Word {
    int index;               // the word's picture and narration row
    std::string_view title;  // the word in capitals, as it is spelled
};

// The 29 words, in the game's list order.
inline constexpr std::array<Word, 29> kWords{{
    {0, "DOG"},   {1, "JAGUAR"},   {2, "MOON"},      {3, "CLOUD"},     {4, "STAR"},      {5, "KOALA"},
    {6, "SUN"},   {7, "CRESCENT"}, {8, "LION"},      {9, "CAT"},       {10, "GIFT"},     {11, "BEE"},
    {12, "TREE"}, {13, "SNOWMAN"}, {14, "DEER"},     {15, "SOCK"},     {16, "STARFISH"}, {17, "APPLE"},
    {19, "ANT"},  {20, "ZEBRA"},   {21, "KETTLE"},   {22, "ELEPHANT"}, {23, "MONKEY"},   {25, "GLASS"},
    {26, "JAR"},  {27, "BASKET"},  {28, "MUSHROOM"}, {30, "FISH"},     {31, "CARROT"},
}};

// The title of the word at picture index `index`, or nothing for an index no word uses.
constexpr std::optional<std::string_view> WordAt(int index) {
    for (const Word& word : kWords) {
        if (word.index == index) return word.title;
    }
    return std::nullopt;
}

}  // namespace vocabulary
