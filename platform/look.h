#pragma once

namespace zarvo {

// One font for both languages and a compact style, so that the fullest editor fits 1024 x 768.
// Call it once, before the first window.
void Apply_Look();

}  // namespace zarvo
