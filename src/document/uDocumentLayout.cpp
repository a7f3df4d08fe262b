#include "uDocumentLayout.h"
