#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// Finds objects the way automation names them: an object name, a control's
// handler name ("Class.Method[:arg]"), "text:CAPTION", or a path of these joined
// by '/' where "A/B" is a B anywhere below an A.
class Targets {
public:
    struct Result {
        GameObject* object = nullptr;       // the one match (active if any is active)
        std::vector<GameObject*> active;    // every active match
        std::vector<GameObject*> inactive;  // matches not active in the hierarchy
        std::string error;                  // set when nothing or more than one active object matches
    };
    static Result Resolve(const std::string& target);
    static bool Matches(const GameObject* obj, const std::string& segment);
    static std::vector<std::string> Split(const std::string& target);
    // The label text an object shows (its own Text, or the first Text below a control).
    static std::string CaptionOf(const GameObject* obj);
};

}  // namespace engine
