// What each interface component contributes to the digest of the drawn frame:
// exactly the fields the renderers read.
#include "engine/core/Redraw.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {

void Graphic::AddDrawnState(DrawnState& d) const { d.Add(color); }

void Image::AddDrawnState(DrawnState& d) const {
    Graphic::AddDrawnState(d);
    d.Add(sprite);
    d.Add(static_cast<int>(type));
    d.Add(static_cast<int>(fillMethod));
    d.Add(fillOrigin);
    d.Add(fillClockwise);
    d.Add(fillAmount);
    d.Add(preserveAspect);
    d.Add(cornerRadius);
}

void Text::AddDrawnState(DrawnState& d) const {
    Graphic::AddDrawnState(d);
    d.Add(text);
    d.Add(fontSize);
    d.Add(bold);
    d.Add(italic);
    d.Add(richText);
    d.Add(bestFit);
    d.Add(minSize);
    d.Add(maxSize);
    d.Add(wrap);
    d.Add(static_cast<int>(alignment));
}

void Canvas::AddDrawnState(DrawnState& d) const { d.Add(sortingOrder); }

void CanvasGroup::AddDrawnState(DrawnState& d) const {
    d.Add(alpha);
    d.Add(interactable);
}

void Selectable::AddDrawnState(DrawnState& d) const {
    d.Add(interactable);
    d.Add(pressed_);
}

}  // namespace engine
