#pragma once

#include "support/engine/scratch_templates.h"
#include "support/flow/game_client.h"

namespace legions {

/// The features are not linked into these tests, so the town's screen, which is made of them, is a blank one.
class FeaturelessClient : public GameClient {
public:
    FeaturelessClient() { templates_.add("UIS_Town", "<UIScene/>"); }

private:
    ScratchTemplates templates_;
};

}  // namespace legions
