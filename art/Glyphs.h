#pragma once
#include <string_view>

#include "art/Canvas.h"

namespace art {

// Round-stroke digits for board numbers and badges; other characters are skipped.
struct NumberStyle {
    Paint fill = Rgba{1, 1, 1, 1};
    float stroke = 0.14f;      // stroke width as a share of the height
    Rgba outline{0, 0, 0, 0};  // drawn under the fill when its alpha is above zero
    float outlineWidth = 0.08f;  // extra width on each side, share of the height
};

void DrawNumber(Canvas& c, std::string_view digits, Vec centre, float height, const NumberStyle& style);
// Width the digits take at `height`, for layout.
float NumberWidth(std::string_view digits, float height);

}  // namespace art
