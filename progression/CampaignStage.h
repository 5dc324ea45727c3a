#pragma once
// How the result step reaches the campaign set-up that sits beside it on the result screen's
// object: the campaign screen implements this, a layer above.

namespace mt {

// Writes the match set-up of the campaign map the profile holds as the next one.
class CampaignStage {
public:
    virtual ~CampaignStage() = default;
    // Prepares the map at the saved campaign index with the saved seats; false when the saved
    // campaign has no map left to play (it is complete) and nothing was written.
    virtual bool ContinueButton() = 0;
};

}  // namespace mt
