#include "uContentsModel.h"
