#include "ui/winlayer/dialog.h"
