#pragma once

class QWidget;

// Moves a window, frame and all, back into its screen's available area where it runs over an
// edge; never resizes it. One larger than the area keeps its top left corner in the area.
void KeepOnScreen(QWidget& window);
