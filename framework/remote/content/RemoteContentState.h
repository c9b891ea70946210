#pragma once
#include "engine/core/Component.h"

namespace VQX::RemoteContent {

// Describes the remote-content module (which is no component) for automation's `state RemoteContent`.
class RemoteContentState : public engine::Component {
    PARLOR_COMPONENT(RemoteContent)
public:
    nlohmann::json Describe() const override;
};

}  // namespace VQX::RemoteContent
