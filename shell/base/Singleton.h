#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Project::Scripts::Base {

// The creation rule of every shell singleton: the first instance stays and survives
// scene changes; a later copy (from a reload of the base scene) removes its object.
template <class T>
bool BecomeInstance(T* self, engine::Ref<T>& instance) {
    if (instance) {
        engine::Destroy(&self->gameObject());
        return false;
    }
    instance = engine::Ref<T>(self);
    engine::DontDestroyOnLoad(&self->gameObject());
    return true;
}

}  // namespace Project::Scripts::Base
