#pragma once
// Where saved files outlive the program. On the desktop a file is on disk once it is written; in
// the browser the files are in memory, and the page copies the folder it keeps (the profile's)
// to the browser's own storage when told that something was saved.

namespace mt::platform {

// Tells the page that files were saved (a transaction committed); copies follow shortly, one at
// a time. Nothing to do on the desktop.
void SavedFilesChanged();

}  // namespace mt::platform
