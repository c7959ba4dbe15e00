// The plain controls: label, panel, icon image, progress bar.
#pragma once

#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ProgressBar.h"
