/*
 * Supplies the text names of the nine alignments.
 */
#include "engine/ui/TextAlignmentNames.h"

#include <array>

namespace Engine {
namespace {

// Values run row by row, as row * 3 + column; Text.cpp takes the column back with % 3.
constexpr std::array<EnumName, 9> kTextAlignmentNames{{
    {0, "UpperLeft"},
    {1, "UpperCenter"},
    {2, "UpperRight"},
    {3, "MiddleLeft"},
    {4, "MiddleCenter"},
    {5, "MiddleRight"},
    {6, "LowerLeft"},
    {7, "LowerCenter"},
    {8, "LowerRight"},
}};

}  // namespace

std::span<const EnumName> EnumTraits<TextAlignment>::Names() {
    return kTextAlignmentNames;
}

}  // namespace Engine
