#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Something drawn on a canvas that can receive pointer hits.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    void AddDrawnState(DrawnState& d) const override;
};

class Image : public Graphic {
    PARLOR_COMPONENT(Image)
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    std::string sprite;  // picture name; empty draws a plain colour
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // 0 = left/bottom/top(radial) ; 1 = right/top
    bool fillClockwise = true;
    float fillAmount = 1;
    bool preserveAspect = false;
    float cornerRadius = 0;  // rounded corners for plain panels, canvas units
    void AddDrawnState(DrawnState& d) const override;

    nlohmann::json Describe() const override;
};

struct TextRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    bool hasColor = false;
    Color color;
};

class Text : public Graphic {
    PARLOR_COMPONENT(Text)
public:
    enum class Align { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
    std::string text;
    int fontSize = 48;
    bool bold = false;
    bool italic = false;
    bool richText = true;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 72;
    bool wrap = true;
    Align alignment = Align::MiddleCenter;
    bool caret = false;  // a text cursor drawn after the last character (a focused text field)
    Text() { raycastTarget = false; }
    void AddDrawnState(DrawnState& d) const override;

    // The text split into styled runs; markup tags are removed.
    std::vector<TextRun> Runs() const;
    // The visible characters without markup.
    std::string PlainText() const;
    static std::vector<TextRun> ParseRichText(const std::string& s, bool bold, bool italic);
    nlohmann::json Describe() const override;
};

}  // namespace engine
