/*
 * Gives the shared sink its storage; it starts empty.
 */
#include "core/UserMessages.h"

namespace mt {

std::function<void(const std::string&)> UserMessages::sink;

}  // namespace mt
