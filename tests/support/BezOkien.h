#pragma once

// Included first into every test of a layer without widgets: the layer and
// everything it links must build without Qt Widgets.
#ifdef QT_WIDGETS_LIB
#error "A layer test links Qt Widgets: the layer or a library it links depends on windows"
#endif
