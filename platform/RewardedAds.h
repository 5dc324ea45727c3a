#pragma once
// A rewarded-advertising service: an advert the viewer may choose to watch for a reward.

#include <functional>

namespace mt::platform {

class RewardedAds {
public:
    // Called once the advert has closed; `completed` is true when it was watched to the end.
    using Completion = std::function<void(bool completed)>;

    virtual ~RewardedAds() = default;
    // True when an advert is loaded and could be shown now.
    virtual bool advertAvailable() const = 0;
    // Shows the advert; `done` runs after it closes, or at once with false when none can be shown.
    virtual void showAdvert(Completion done) = 0;
};

// This game shows no adverts: the local service never has one, so no offer is ever made.
class LocalRewardedAds : public RewardedAds {
public:
    bool advertAvailable() const override { return false; }
    void showAdvert(Completion done) override {
        if (done) done(false);
    }
};

}  // namespace mt::platform
