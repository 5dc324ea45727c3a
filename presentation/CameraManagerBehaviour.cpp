#include "presentation/CameraManagerBehaviour.h"

namespace mt {

void CameraManagerBehaviour::SetCameraType(CameraType cameraType) { _cameraType = cameraType; }

}  // namespace mt
