// Every Qt Widgets header starts by including this one. orlimo_core finds
// this copy first, so a widget header in the core library stops the build.
#error "orlimo_core holds no widgets: move this code to src/gui/"
