#pragma once
// What the screens may ask of the saved match records: the menu offers "Continue match" when an
// unfinished match can be continued (or says why it cannot), the campaign's continue leads to
// it, and the pause panel exports the record of the match being played. The app binds the one
// implementation (app/MatchSession.h); with nothing bound there is nothing to offer.

#include <string>

namespace mt {

class SavedMatches {
public:
    virtual ~SavedMatches() = default;

    // An unfinished match this game can continue.
    virtual bool CanContinue() = 0;
    // That match is a campaign match.
    virtual bool ContinueIsCampaign() = 0;
    // Why the unfinished match cannot be continued (another game version or content), for the
    // player; "" when it can or there is none. Such a record is kept until a new match starts.
    virtual std::string ContinueRefusal() = 0;
    // Continues it: the current scene gives way to the match, exactly as it was, between
    // frames (a button may ask for it in the middle of one).
    virtual void Continue() = 0;
    // Writes the record of the match being played to a file of its own; a line for the player
    // saying where it went, or why it could not be written.
    virtual std::string ExportCurrent() = 0;

    // The implementation bound in the current run, or null.
    static SavedMatches* Bound();
    // Binds one in the current run (null unbinds); it must outlive its binding.
    static void Bind(SavedMatches* saved);
};

}  // namespace mt
