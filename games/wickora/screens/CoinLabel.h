#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace Wickora::Scripts::Screens {

// A coin balance label that follows every change of the balance while its screen lives.
class CoinLabel {
public:
    engine::Ref<engine::Text> label;
    void Subscribe();
    void Unsubscribe();
    void Refresh() const;

private:
    int listener_ = 0;
};

}  // namespace Wickora::Scripts::Screens
