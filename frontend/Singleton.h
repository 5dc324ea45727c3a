#pragma once
// Keeps one object alive across scene loads until the match is about to start: the loading
// scene and the end of a storyline remove it.

#include "platform/Component.h"

namespace mt {

// The first copy created stays as the instance; copies in later scenes remove themselves.
class Singleton : public platform::Component {
public:
    // The live persistent component, or null when none is alive.
    static Singleton* Instance() { return instance(); }

    // Claims the single live place and survives scene loads, or removes this copy.
    void onCreate() override;
    // Gives the place up when the live copy goes.
    void onDestroy() override;
    // Kept objects can be freed without their destroy hook (engine shutdown); this covers that.
    ~Singleton() override;

    // Destroys the live instance's object, if there is one (the loading scene calls this).
    static void DestroyInstance();

private:
    // The live place, kept in the run.
    static Singleton*& instance();
};

}  // namespace mt
