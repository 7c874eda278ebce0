#include "app/shared_state.h"

namespace kvt {

DrawingData& shared() {
  static DrawingData data;
  return data;
}

void resetShared() {
  shared() = DrawingData{};
}

}  // namespace kvt
