#pragma once
// Proportional layout of both main windows and the ribbons' geometry,
// measured against the lesson window's client area.
#include <array>

namespace setor {

// W/left, H/top, W/width, H/height, kept in single precision.
struct LayoutEntry {
    std::array<float, 4> c{};
};

constexpr int LayoutEntryCount = 71;
constexpr int LayoutEntriesUsed = 22;
using LayoutTable = std::array<LayoutEntry, LayoutEntryCount>;

struct RibbonGeometry {
    float Bar1_Top = 0;
    float Bar0_Height = 0;
    float Bar1_Height = 0;
    float Vertical_Ticks = 0;
    float Vertical_Step = 0;
    float Bar2_Left = 0;
    float Bar2_Width = 0;
    float Bar3_Width = 0;
    float Horizontal_Ticks = 0;
    float Horizontal_Step = 0;
};

}  // namespace setor
