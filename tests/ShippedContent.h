#pragma once
// The shipped content, loaded once for the whole test program.

#include "content/ContentLoader.h"

namespace mt::test {

inline const content::GameContent& ShippedContent() {
    static const content::GameContent content = content::LoadContent(MT_TEST_DATA_DIR);
    return content;
}

}  // namespace mt::test
