#include "platform/SavedFiles.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace mt::platform {

void SavedFilesChanged() {
#ifdef __EMSCRIPTEN__
    // web/pre.js keeps the profile's folder in IndexedDB (absent under node: nothing to keep).
    MAIN_THREAD_ASYNC_EM_ASM({
        if (Module.mtSaved) Module.mtSaved();
    });
#endif
}

}  // namespace mt::platform
