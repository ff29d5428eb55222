#pragma once
// A page can be left while the browser still shows it (a navigation, a closed tab): no
// visibility change comes before it goes. The window is told it is hidden then, as it is when
// the page is hidden, so that the next frame's game pauses and saves.

namespace oil {

void TellWindowPageLeft();

}  // namespace oil
