#include "uQuickSearch.h"
