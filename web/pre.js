// Runs before the game's main(), in the page and under node.
//
// The content and the font come with the .data file (/data, /fonts). In a page the profile's
// folder (/profile, where the game's XDG_DATA_HOME points) is kept in the browser's IndexedDB:
// read back before main() starts, and copied there after each save the game reports
// (platform/SavedFiles.cpp calls Module.mtSaved), one copy at a time.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  ENV['MARBLETRAIL_DATA'] = '/data';
  var inPage = typeof window === 'object' && typeof indexedDB === 'object';
  if (!inPage) return;
  FS.mkdir('/profile');
  ENV['XDG_DATA_HOME'] = '/profile';
  try {
    FS.mount(IDBFS, {}, '/profile');
  } catch (e) {
    console.warn('marbletrail: the profile is not kept (' + e + ')');
    return;
  }
  var copying = false;
  var again = false;
  function copy() {
    copying = true;
    FS.syncfs(false, function (err) {
      copying = false;
      if (err) console.warn('marbletrail: keeping the profile failed: ' + err);
      Module['mtSavedCount'] = (Module['mtSavedCount'] || 0) + 1;
      if (again) {
        again = false;
        copy();
      }
    });
  }
  Module['mtSaved'] = function () {
    if (copying) {
      again = true;
    } else {
      copy();
    }
  };
  Module['mtProfileCopying'] = function () {
    return copying || again;
  };
  addRunDependency('marbletrail-profile');
  FS.syncfs(true, function (err) {
    if (err) console.warn('marbletrail: the kept profile could not be read: ' + err);
    removeRunDependency('marbletrail-profile');
  });
});
